/*
 * Copies the main camera's rotation onto the object through `rotationMask`. Both per-frame
 * callbacks lead to `Mimic`, and `isLateUpdate` picks which one acts.
 */
#include "camera/followers/MimicCameraRotation.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace holms
{
void MimicCameraRotation::Update()
{
    if (!isLateUpdate)
        Mimic();
}

void MimicCameraRotation::LateUpdate()
{
    if (isLateUpdate)
        Mimic();
}

void MimicCameraRotation::Mimic()
{
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera)
        return;
    GetTransform()->SetRotation(AxisMask::Mask(rotationMask, camera->GetTransform()->GetRotation()));
}

}  // namespace holms
