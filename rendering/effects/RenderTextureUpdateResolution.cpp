#include "rendering/effects/RenderTextureUpdateResolution.h"

#include <string>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"

namespace holms
{
void RenderTextureUpdateResolution::Start()
{
    engine::Camera* camera = renderCamera.Get();
    auto* texture = camera ? dynamic_cast<engine::RenderTexture*>(camera->targetTexture.Get()) : nullptr;
    if (!texture)
    {
        engine::LogError("RenderTextureUpdateResolution: the render camera has no render texture to size",
                         this);
        return;
    }
    const int width = static_cast<int>(static_cast<float>(engine::Screen::GetWidth()) * resolutionScale);
    const int height = static_cast<int>(static_cast<float>(engine::Screen::GetHeight()) * resolutionScale);
    texture->SetSize(width, height);
    engine::LogMessage("New Resolution: " + std::to_string(width) + "," + std::to_string(height), this);
}

}  // namespace holms
