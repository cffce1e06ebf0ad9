/*
 * Copies the target camera's projection mode and the one size that mode uses, so the other size
 * keeps its old value. Nothing changes unless both cameras exist.
 */
#include "camera/followers/MimicCameraSettings.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace holms
{
void MimicCameraSettings::LateUpdate()
{
    const engine::Camera* from = target.Get();
    engine::Camera* own = GetGameObject()->GetComponent<engine::Camera>();
    if (!from || !own)
        return;
    own->orthographic = from->orthographic;
    if (own->orthographic)
        own->orthographicSize = from->orthographicSize;
    else
        own->fieldOfView = from->fieldOfView;
    if (!ignoreClip)
    {
        own->nearClipPlane = from->nearClipPlane;
        own->farClipPlane = from->farClipPlane;
    }
}

}  // namespace holms
