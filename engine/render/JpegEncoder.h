#pragma once

#include <cstdint>
#include <vector>

namespace engine
{
/// The engine's image encoding, on libjpeg-turbo: baseline JPEG (sequential DCT, Huffman coded, 8-bit
/// YCbCr without chroma subsampling, the standard's example tables scaled by the quality). No file is
/// involved.
class JpegEncoder
{
public:
    /// The quality images are encoded at when none is asked for.
    static constexpr int kDefaultQuality = 75;

    /// The JFIF file bytes of an image of `width` × `height` pixels given as 8-bit RGB, three bytes a
    /// pixel, rows from the top. `quality` is clamped to 1..100. Empty for a size that is not positive,
    /// larger than JPEG allows (65535) or that does not match the pixels.
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgb, int width, int height,
                                       int quality = kDefaultQuality);
};

}  // namespace engine
