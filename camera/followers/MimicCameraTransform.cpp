/*
 * Moves the object to the main camera's position, in the normal or the late update as
 * `isLateUpdate` says. The object's own position fills the axes left out of `posMask`.
 */
#include "camera/followers/MimicCameraTransform.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace holms
{
void MimicCameraTransform::Update()
{
    if (!isLateUpdate)
        Mimic();
}

void MimicCameraTransform::LateUpdate()
{
    if (isLateUpdate)
        Mimic();
}

void MimicCameraTransform::Mimic()
{
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera)
        return;
    engine::Transform* own = GetTransform();
    own->SetPosition(AxisMask::Mask(posMask, camera->GetTransform()->GetPosition(), own->GetPosition()));
}

}  // namespace holms
