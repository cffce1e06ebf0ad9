/*
 * Keeps a buffer of 8-bit channels that can be filled from the active render target and turned
 * into a JPEG. The constructor sizes the buffer, ReadPixels writes converted colours into it, and
 * EncodeToJPG hands its rows to the encoder. Both find a pixel at (y * width + x) * bytes per
 * pixel with row 0 at the bottom, so size and format must stay as they were at construction.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/JpegEncoder.h"
#include "engine/render/RenderTexture.h"

namespace engine
{
namespace
{
uint8_t ToByte(float channel)
{
    // Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and so 128. The clamp
    // keeps channels outside 0..1 from wrapping in the byte.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int textureWidth, int textureHeight, Format textureFormat)
    : Texture("Texture2D", std::max(0, textureWidth), std::max(0, textureHeight)), format(textureFormat)
{
    // Filled in the body because data is declared before format: in the initialiser list
    // GetBytesPerPixel would read a format not yet set. A 2 by 2 RGB24 texture gets 12 bytes.
    data.assign(static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight()) *
                    static_cast<size_t>(GetBytesPerPixel()),
                0);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY)
{
    const RenderTexture* target = RenderTexture::GetActive();
    if (!target || !target->HasPixels())
        LogWarning("ReadPixels: nothing is drawn on the screen headless; black pixels are read");
    // Rounds down for negative origins too: -0.5 becomes -1, where a plain cast would give 0.
    const int left = static_cast<int>(std::floor(source.x));
    const int bottom = static_cast<int>(std::floor(source.y));
    const int columns = static_cast<int>(source.width);
    const int rows = static_cast<int>(source.height);
    const size_t bytes = static_cast<size_t>(GetBytesPerPixel());
    for (int row = 0; row < rows; ++row)
    {
        const int y = destY + row;
        const int sourceY = bottom + row;
        if (y < 0 || y >= GetHeight())
            continue;
        for (int column = 0; column < columns; ++column)
        {
            const int x = destX + column;
            const int sourceX = left + column;
            if (x < 0 || x >= GetWidth())
                continue;
            Color pixel(0.0f, 0.0f, 0.0f, 1.0f);
            if (target && target->HasPixels() && sourceX >= 0 && sourceX < target->GetWidth() &&
                sourceY >= 0 && sourceY < target->GetHeight())
                pixel = target->GetPixel(sourceX, sourceY);
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(GetWidth()) + static_cast<size_t>(x)) * bytes;
            data[at] = ToByte(pixel.r);
            data[at + 1] = ToByte(pixel.g);
            data[at + 2] = ToByte(pixel.b);
            if (bytes == 4)
                data[at + 3] = ToByte(pixel.a);
        }
    }
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    // The encoder takes RGB rows from the top.
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight()) * 3);
    const size_t bytes = static_cast<size_t>(GetBytesPerPixel());
    for (int y = GetHeight() - 1; y >= 0; --y)
    {
        for (int x = 0; x < GetWidth(); ++x)
        {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(GetWidth()) + static_cast<size_t>(x)) * bytes;
            // Takes the three colour bytes only, so the alpha of an RGBA32 pixel is dropped.
            rgb.insert(rgb.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + 3));
        }
    }
    return JpegEncoder::Encode(rgb, GetWidth(), GetHeight(), quality);
}

}  // namespace engine
