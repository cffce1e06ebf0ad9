/*
 * Copies a camera's pose once per call. Since world scale goes into local scale, a parent scaled
 * by 2 doubles the result.
 */
#include "camera/followers/CopySceneCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace holms
{
void CopySceneCamera::TrackCamera(const engine::Camera* camera)
{
    if (!IsActiveAndEnabled() || !camera)
        return;
    const engine::Transform* from = camera->GetTransform();
    engine::Transform* own = GetTransform();
    own->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
    own->SetLocalScale(from->GetLossyScale());
}

}  // namespace holms
