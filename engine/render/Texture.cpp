/*
 * Converts a texture between its stored form, rows of hex digits, and colours in memory, and
 * samples those colours. After loading, `OnAfterDeserialize` has `ReadStoredRows` parse the rows
 * and empties the texture if that fails; before saving, `OnBeforeSerialize` writes them again from
 * the pixels. Pixels lie row by row, so texel (x, y) is at `y * width + x`, and the sampling
 * relies on `width` and `height` matching the pixel count.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/log/LogFormat.h"
#include "engine/text/Hex.h"

namespace engine
{
namespace
{
// Two hex digits for each of red, green, blue and alpha, in that order.
constexpr size_t kDigitsPerPixel = 8;
}  // namespace

void Texture::OnAfterDeserialize()
{
    const std::string problem = ReadStoredRows();
    // The rows are needed only while loading or saving, so they are dropped whether or not they
    // could be read.
    storedRows.clear();
    if (problem.empty())
        return;
    LogErrorFormat("Texture {0}: {1}; it is left empty",
                   GetResourcePath().empty() ? GetName() : GetResourcePath(), problem);
    // Pixels and size go together, so that no size is left without texels behind it.
    pixels.clear();
    width = 0;
    height = 0;
}

// Returns what is wrong with the rows, or empty text on success.
std::string Texture::ReadStoredRows()
{
    // Checked first, as the casts to `size_t` below need sizes that are not negative.
    if (width < 1 || height < 1 || width > kMaxContentSize || height > kMaxContentSize)
        return Format("{0} x {1} is not a texture size (1 to {2} texels a side)", width, height,
                      kMaxContentSize);
    if (storedRows.size() != static_cast<size_t>(height))
        return Format("{0} rows of pixels for a height of {1}", storedRows.size(), height);
    // A width of 2 needs 16 digits.
    const size_t rowDigits = static_cast<size_t>(width) * kDigitsPerPixel;
    std::vector<Color> texels;
    texels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t row = 0; row < storedRows.size(); ++row)
    {
        const std::string& digits = storedRows[row];
        if (digits.size() != rowDigits)
            return Format("row {0} has {1} hex digits where a width of {2} needs {3}", row, digits.size(),
                          width, rowDigits);
        for (size_t at = 0; at < digits.size(); at += kDigitsPerPixel)
        {
            uint8_t channels[4] = {};
            for (size_t c = 0; c < 4; ++c)
            {
                const int high = HexDigitValue(digits[at + 2 * c]);
                const int low = HexDigitValue(digits[at + 2 * c + 1]);
                if (high < 0 || low < 0)
                    return Format("row {0}, pixel {1} is not hex digits: \"{2}\"", row, at / kDigitsPerPixel,
                                  digits.substr(at, kDigitsPerPixel));
                // "7F" gives 7 * 16 + 15 = 127.
                channels[c] = static_cast<uint8_t>(high * 16 + low);
            }
            texels.push_back(ToColor(Color32(channels[0], channels[1], channels[2], channels[3])));
        }
    }
    // Reached only once every row has parsed, so a bad row never leaves half a picture in
    // `pixels`.
    pixels = std::move(texels);
    return {};
}

void Texture::OnBeforeSerialize()
{
    storedRows.clear();
    if (pixels.empty())
        return;
    for (int y = 0; y < height; ++y)
    {
        std::string row;
        row.reserve(static_cast<size_t>(width) * kDigitsPerPixel);
        for (int x = 0; x < width; ++x)
        {
            // Stored channels are single bytes, so finer colour steps do not survive a save.
            const Color32 bytes = ToColor32(GetPixel(x, y));
            for (const uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a})
                AppendHexByte(row, channel, HexCase::Upper);
        }
        storedRows.push_back(std::move(row));
    }
}
void Texture::SetPixels(int textureWidth, int textureHeight, std::vector<Color> texels)
{
    // A 2 x 3 texture takes exactly 6 texels. The sides are widened before multiplying, so the
    // product is not limited to the range of int.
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
    // Places outside the picture read the nearest edge texel: x = -1 reads column 0.
    return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
}

Color Texture::GetPixelBilinear(float u, float v) const
{
    if (pixels.empty())
        return Color();
    // Clamping keeps NaN as it is, and its floor is no int: such a place samples the first texel.
    if (std::isnan(u))
        u = 0.0f;
    if (std::isnan(v))
        v = 0.0f;
    const auto at = [this](int x, int y) {
        return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1) * width +
                                          std::clamp(x, 0, width - 1))];
    };
    // Texel centres lie at half steps, hence the 0.5. With a width of 4, u = 0.5 gives x = 1.5,
    // halfway between columns 1 and 2. At u = 0, x is -0.5 and the left column becomes -1, which
    // `at` clamps to 0, so the edge colour comes out unblended.
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width) - 0.5f;
    const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f;
    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    // Blends along x in two neighbouring rows, then between those rows by `fy`.
    const Color bottom = LerpUnclamped(at(ix, iy), at(ix + 1, iy), fx);
    const Color top = LerpUnclamped(at(ix, iy + 1), at(ix + 1, iy + 1), fx);
    return LerpUnclamped(bottom, top, fy);
}

}  // namespace engine
