/*
 * Orients an object from the camera's rotation alone, so objects anywhere on screen with the same
 * settings end up parallel. It runs late in the frame, after ordinary updates have had their
 * chance to move the camera.
 */
#include "camera/followers/CameraFacing.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace holms
{
void CameraFacing::LateUpdate()
{
    const engine::Camera* camera = referenceCamera ? referenceCamera.Get() : engine::Camera::GetMain();
    if (!camera)
        return;
    const engine::Quaternion rotation = camera->GetTransform()->GetRotation();
    engine::Transform* own = GetTransform();
    // For an unrotated camera this is (0, 0, -1), or (0, 0, 1) when reversed.
    const engine::Vector3 facing = rotation * engine::Vector3(0.0f, 0.0f, reverseFace ? 1.0f : -1.0f);
    // The target is one unit from the object itself, which makes its position cancel out and
    // leaves only the direction.
    own->LookAt(own->GetPosition() + facing, rotation * GetAxis(axis));
}

engine::Vector3 CameraFacing::GetAxis(Axis refAxis)
{
    switch (refAxis)
    {
        case Axis::down:
            return engine::Vector3(0.0f, -1.0f, 0.0f);
        case Axis::left:
            return engine::Vector3(-1.0f, 0.0f, 0.0f);
        case Axis::right:
            return engine::Vector3(1.0f, 0.0f, 0.0f);
        case Axis::forward:
            return engine::Vector3(0.0f, 0.0f, 1.0f);
        case Axis::back:
            return engine::Vector3(0.0f, 0.0f, -1.0f);
        case Axis::up:
        default:
            return engine::Vector3(0.0f, 1.0f, 0.0f);
    }
}

}  // namespace holms
