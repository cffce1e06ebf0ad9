#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/log/LogFormat.h"

namespace engine
{
void Texture::SetPixels(int textureWidth, int textureHeight, std::vector<Color> texels)
{
    ENGINE_FAIL_IF(
        textureWidth < 1 || textureHeight < 1 ||
            texels.size() != static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight),
        , "Texture: {0} pixels do not fill {1} x {2}", texels.size(), textureWidth, textureHeight);
    width = textureWidth;
    height = textureHeight;
    pixels = std::move(texels);
}

Color Texture::GetPixel(int x, int y) const
{
    if (pixels.empty())
        return Color();
    return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
}

Color Texture::GetPixelBilinear(float u, float v) const
{
    if (pixels.empty())
        return Color();
    const auto at = [this](int x, int y) {
        return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1) * width +
                                          std::clamp(x, 0, width - 1))];
    };
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width) - 0.5f;
    const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f;
    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    const Color bottom = LerpUnclamped(at(ix, iy), at(ix + 1, iy), fx);
    const Color top = LerpUnclamped(at(ix, iy + 1), at(ix + 1, iy + 1), fx);
    return LerpUnclamped(bottom, top, fy);
}

}  // namespace engine
