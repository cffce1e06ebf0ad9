#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine
{
/// A texture with 8-bit pixels the game can read back, fill from the active render target and encode.
/// Rows are stored from the bottom.
class Texture2D : public Texture
{
public:
    enum class Format
    {
        RGB24,
        RGBA32,
    };

    /// Black (and transparent, with alpha) pixels.
    Texture2D(int textureWidth, int textureHeight, Format textureFormat = Format::RGBA32);

    /// Copies the rectangle `source` (pixels from the bottom-left) of the active render target
    /// (`RenderTexture::GetActive`) to (destX, destY) of this texture; what lies outside either is not
    /// copied. Without an active target, or one without pixels, the screen is read: nothing is drawn
    /// there headless, so the pixels read are black, with a logged warning.
    void ReadPixels(const Rect& source, int destX, int destY);
    /// Uploads the pixels; counted headless.
    void Apply() { ++applyCount; }
    int GetApplyCount() const { return applyCount; }

    Format GetFormat() const { return format; }
    /// Bytes per pixel: 3 for RGB24, 4 for RGBA32.
    int GetBytesPerPixel() const { return format == Format::RGB24 ? 3 : 4; }
    const std::vector<uint8_t>& GetRawTextureData() const { return data; }

    /// The pixels as a JPEG file's bytes at `quality` (1..100; the engine's default when not given).
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

private:
    std::vector<uint8_t> data;
    Format format = Format::RGBA32;
    int applyCount = 0;
};

}  // namespace engine
