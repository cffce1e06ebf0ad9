/*
 * Fits a camera's render texture to the screen once, at start; later changes to the screen or to
 * the scale are not followed.
 */
#include "rendering/effects/RenderTextureUpdateResolution.h"

#include <algorithm>
#include <string>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"

namespace holms
{
void RenderTextureUpdateResolution::Start()
{
    engine::Camera* camera = renderCamera.Get();
    // The cast gives null for a target that is another kind of texture, so that case is reported
    // like a missing one.
    auto* texture = camera ? dynamic_cast<engine::RenderTexture*>(camera->targetTexture.Get()) : nullptr;
    if (!texture)
    {
        engine::LogError("RenderTextureUpdateResolution: the render camera has no render texture to size",
                         this);
        return;
    }
    // Held here too (a scale set in play never went through a file); NaN gives 0.
    const float scale = std::clamp(resolutionScale, 0.0f, kMaxResolutionScale);
    // A screen 1125 wide at scale 0.5 gives 562.5, which becomes 562.
    const int width = engine::Mathf::ToInt(static_cast<float>(engine::Screen::GetWidth()) * scale);
    const int height = engine::Mathf::ToInt(static_cast<float>(engine::Screen::GetHeight()) * scale);
    texture->SetSize(width, height);
    engine::LogMessage("New Resolution: " + std::to_string(width) + "," + std::to_string(height), this);
}

}  // namespace holms
