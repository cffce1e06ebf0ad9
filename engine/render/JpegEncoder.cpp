/*
 * Compresses RGB pixels to JPEG bytes in memory through the TurboJPEG API and copies the result
 * into a vector. Failures give an empty vector; those from the library are also logged, while a
 * bad size is not.
 */
#include "engine/render/JpegEncoder.h"

#include <algorithm>
#include <memory>
#include <string>

#include <turbojpeg.h>

#include "engine/log/Log.h"

namespace engine
{
namespace
{
struct HandleCloser
{
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct BufferFree
{
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};
}  // namespace

std::vector<uint8_t> JpegEncoder::Encode(const std::vector<uint8_t>& rgb, int width, int height, int quality)
{
    // The range tests come first, so the casts below see only positive values. A 2 by 2 image
    // needs exactly 12 bytes.
    if (width < 1 || height < 1 || width > 65535 || height > 65535 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return {};
    quality = std::clamp(quality, 1, 100);
    const std::unique_ptr<void, HandleCloser> compressor(tjInitCompress());
    if (!compressor)
    {
        LogError("JPEG encoding could not start: no compressor");
        return {};
    }
    // Starting from null and 0 leaves the allocation to the library, which is why tjFree has to
    // release it.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Sequential (baseline) Huffman coding, every component at full resolution: the photo keeps its
    // colour edges as sharp as its brightness.
    const int result = tjCompress2(compressor.get(), rgb.data(), width, 0, height, TJPF_RGB, &bytes, &size,
                                   TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    // Takes ownership before the result is checked, so the failure path frees the buffer too.
    const std::unique_ptr<unsigned char, BufferFree> owned(bytes);
    if (result != 0 || !bytes)
    {
        LogError(std::string("JPEG encoding failed: ") + tjGetErrorStr2(compressor.get()));
        return {};
    }
    return std::vector<uint8_t>(bytes, bytes + size);
}

}  // namespace engine
