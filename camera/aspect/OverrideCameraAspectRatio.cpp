/*
 * Picks an aspect by type and writes it to the camera found at start. Doing so in every LateUpdate
 * lets the camera follow a resized screen or an exchanged target texture. Without a camera on the
 * object it does nothing.
 */
#include "camera/aspect/OverrideCameraAspectRatio.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"

namespace holms
{
void OverrideCameraAspectRatio::Start()
{
    cam = GetGameObject()->GetComponent<engine::Camera>();
}

void OverrideCameraAspectRatio::LateUpdate()
{
    engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    const float screenAspect =
        static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
    float aspect = screenAspect;
    const engine::Texture* texture = camera->targetTexture.Get();
    // A missing or empty texture matches neither branch, so the aspect stays at the screen's value
    // set above.
    if (type == OverrideAspectRatio::TextureAspect && texture && texture->GetWidth() > 0 &&
        texture->GetHeight() > 0)
        aspect = static_cast<float>(texture->GetWidth()) / static_cast<float>(texture->GetHeight());
    else if (type == OverrideAspectRatio::Custom)
        aspect = customAspect.x / customAspect.y;
    // An authored size with a zero side would give the camera no shape: it keeps the screen's.
    camera->SetAspect(aspect > 0.0f && std::isfinite(aspect) ? aspect : screenAspect);
    if (overrideFOV)
        camera->fieldOfView = fov;
}

}  // namespace holms
