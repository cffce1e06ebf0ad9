/*
 * Aims the object at the main camera's position after flattening that position into the plane
 * through the object across the up axis. `isLateUpdate` picks the callback that does the work.
 */
#include "camera/followers/MimicCameraRotationOnlyYLocalSpace.h"

#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"

namespace holms
{
void MimicCameraRotationOnlyYLocalSpace::Update()
{
    if (!isLateUpdate)
        Mimic();
}

void MimicCameraRotationOnlyYLocalSpace::LateUpdate()
{
    if (isLateUpdate)
        Mimic();
}

void MimicCameraRotationOnlyYLocalSpace::Mimic()
{
    if (!_camera)
        _camera.Reset(engine::Camera::GetMain());
    const engine::Camera* camera = _camera.Get();
    if (!camera)
        return;
    engine::Transform* own = GetTransform();
    const engine::Transform* parent = own->GetParent();
    const engine::Vector3 up = parent ? parent->GetUp() : engine::Vector3(0.0f, 1.0f, 0.0f);
    const engine::Vector3 cameraPosition = camera->GetTransform()->GetPosition();
    // The camera's position brought into the plane through the object across the parent's up axis.
    const engine::Vector3 point = cameraPosition - up * engine::Dot(up, cameraPosition - own->GetPosition());
    // With up (0, 1, 0), the object at height 1 and the camera at (3, 5, 4), the point is (3, 1,
    // 4), so the object turns without tilting.
    own->LookAt(point, up);
}

}  // namespace holms
