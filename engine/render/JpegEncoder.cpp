#include "engine/render/JpegEncoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
// Annex K.1 tables, in natural (row-major) order.
constexpr std::array<int, 64> kLuminanceQuant{
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
constexpr std::array<int, 64> kChrominanceQuant{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Position in natural order of the i-th coefficient in zig-zag order.
constexpr std::array<int, 64> kZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                      12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                      35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                      58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Annex K.3 Huffman tables: code counts per length 1..16, then the values.
constexpr std::array<uint8_t, 16> kDcLuminanceCounts{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<uint8_t, 12> kDcValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<uint8_t, 16> kDcChrominanceCounts{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr std::array<uint8_t, 16> kAcLuminanceCounts{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr std::array<uint8_t, 162> kAcLuminanceValues{
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22,
    0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33,
    0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34,
    0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55,
    0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76,
    0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5,
    0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4,
    0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr std::array<uint8_t, 16> kAcChrominanceCounts{0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr std::array<uint8_t, 162> kAcChrominanceValues{
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
    0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62,
    0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29,
    0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54,
    0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75,
    0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94,
    0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3,
    0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2,
    0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

struct Code
{
    uint16_t bits = 0;
    uint8_t length = 0;
};

/// The canonical codes of a table (annex C), by value.
std::array<Code, 256> BuildCodes(const uint8_t* counts, const uint8_t* values)
{
    std::array<Code, 256> codes{};
    uint16_t code = 0;
    size_t k = 0;
    for (int length = 1; length <= 16; ++length)
    {
        for (int i = 0; i < counts[length - 1]; ++i)
            codes[values[k++]] = Code{code++, static_cast<uint8_t>(length)};
        code = static_cast<uint16_t>(code << 1);
    }
    return codes;
}

std::array<int, 64> ScaledTable(const std::array<int, 64>& base, int quality)
{
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::array<int, 64> table{};
    for (size_t i = 0; i < 64; ++i)
        table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    return table;
}

class BitWriter
{
public:
    explicit BitWriter(std::vector<uint8_t>& target) : out(target) {}

    void Write(uint32_t bits, int length)
    {
        for (int i = length - 1; i >= 0; --i)
        {
            accumulator = static_cast<uint8_t>((accumulator << 1) | ((bits >> i) & 1u));
            if (++count == 8)
                Flush();
        }
    }
    void Write(const Code& code) { Write(code.bits, code.length); }
    /// Pads the last byte with ones, as the format asks.
    void Finish()
    {
        while (count != 0)
            Write(1, 1);
    }

private:
    void Flush()
    {
        out.push_back(accumulator);
        // A 0xFF in the coded data is followed by a 0 so it is not read as a marker.
        if (accumulator == 0xFF)
            out.push_back(0);
        accumulator = 0;
        count = 0;
    }

    std::vector<uint8_t>& out;
    uint8_t accumulator = 0;
    int count = 0;
};

void PutMarker(std::vector<uint8_t>& out, uint8_t marker)
{
    out.push_back(0xFF);
    out.push_back(marker);
}

void PutWord(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

void PutHuffmanTable(std::vector<uint8_t>& out, uint8_t id, const uint8_t* counts, const uint8_t* values,
                     size_t valueCount)
{
    out.push_back(id);
    out.insert(out.end(), counts, counts + 16);
    out.insert(out.end(), values, values + valueCount);
}

/// The number of bits of the value's magnitude, and the bits the format writes for it.
std::pair<int, uint32_t> Magnitude(int value)
{
    const int absolute = std::abs(value);
    int size = 0;
    while ((absolute >> size) != 0)
        ++size;
    const uint32_t bits =
        value >= 0 ? static_cast<uint32_t>(value) : static_cast<uint32_t>(value + (1 << size) - 1);
    return {size, bits};
}

struct Component
{
    const std::array<int, 64>* quant;
    const std::array<Code, 256>* dc;
    const std::array<Code, 256>* ac;
    int previousDc = 0;
};

void EncodeBlock(BitWriter& writer, const std::array<float, 64>& samples, Component& component)
{
    // The forward DCT of annex A.3.3, directly.
    static const std::array<float, 64> cosines = []
    {
        std::array<float, 64> table{};
        for (int x = 0; x < 8; ++x)
            for (int u = 0; u < 8; ++u)
                table[static_cast<size_t>(x * 8 + u)] =
                    static_cast<float>(std::cos((2.0 * x + 1.0) * u * std::numbers::pi / 16.0));
        return table;
    }();
    std::array<int, 64> quantised{};
    for (int v = 0; v < 8; ++v)
    {
        for (int u = 0; u < 8; ++u)
        {
            float sum = 0.0f;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    sum += samples[static_cast<size_t>(y * 8 + x)] * cosines[static_cast<size_t>(x * 8 + u)] *
                           cosines[static_cast<size_t>(y * 8 + v)];
            const float cu = u == 0 ? std::numbers::sqrt2_v<float> / 2.0f : 1.0f;
            const float cv = v == 0 ? std::numbers::sqrt2_v<float> / 2.0f : 1.0f;
            const float coefficient = 0.25f * cu * cv * sum;
            const size_t at = static_cast<size_t>(v * 8 + u);
            quantised[at] =
                static_cast<int>(std::lround(coefficient / static_cast<float>((*component.quant)[at])));
        }
    }
    const int dc = quantised[0];
    const auto [dcSize, dcBits] = Magnitude(dc - component.previousDc);
    component.previousDc = dc;
    writer.Write((*component.dc)[static_cast<size_t>(dcSize)]);
    writer.Write(dcBits, dcSize);
    int run = 0;
    for (size_t i = 1; i < 64; ++i)
    {
        const int value = quantised[static_cast<size_t>(kZigZag[i])];
        if (value == 0)
        {
            ++run;
            continue;
        }
        for (; run > 15; run -= 16)
            writer.Write((*component.ac)[0xF0]);  // sixteen zeros
        const auto [size, bits] = Magnitude(value);
        writer.Write((*component.ac)[static_cast<size_t>((run << 4) | size)]);
        writer.Write(bits, size);
        run = 0;
    }
    if (run > 0)
        writer.Write((*component.ac)[0x00]);  // end of block
}
}  // namespace

std::vector<uint8_t> JpegEncoder::Encode(const std::vector<uint8_t>& rgb, int width, int height, int quality)
{
    if (width < 1 || height < 1 || width > 65535 || height > 65535 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return {};
    quality = std::clamp(quality, 1, 100);
    const std::array<int, 64> luminance = ScaledTable(kLuminanceQuant, quality);
    const std::array<int, 64> chrominance = ScaledTable(kChrominanceQuant, quality);
    static const std::array<Code, 256> dcLuminance = BuildCodes(kDcLuminanceCounts.data(), kDcValues.data());
    static const std::array<Code, 256> dcChrominance =
        BuildCodes(kDcChrominanceCounts.data(), kDcValues.data());
    static const std::array<Code, 256> acLuminance =
        BuildCodes(kAcLuminanceCounts.data(), kAcLuminanceValues.data());
    static const std::array<Code, 256> acChrominance =
        BuildCodes(kAcChrominanceCounts.data(), kAcChrominanceValues.data());

    std::vector<uint8_t> out;
    PutMarker(out, 0xD8);  // start of image
    PutMarker(out, 0xE0);  // JFIF 1.01, no density
    PutWord(out, 16);
    for (uint8_t byte : {'J', 'F', 'I', 'F', '\0'})
        out.push_back(byte);
    for (uint8_t byte : {1, 1, 0, 0, 1, 0, 1, 0, 0})
        out.push_back(byte);
    PutMarker(out, 0xDB);  // both quantisation tables, zig-zag order
    PutWord(out, 2 + 2 * 65);
    for (uint8_t id = 0; id < 2; ++id)
    {
        out.push_back(id);
        const std::array<int, 64>& table = id == 0 ? luminance : chrominance;
        for (size_t i = 0; i < 64; ++i)
            out.push_back(static_cast<uint8_t>(table[static_cast<size_t>(kZigZag[i])]));
    }
    PutMarker(out, 0xC0);  // baseline frame: three components, no subsampling
    PutWord(out, 8 + 3 * 3);
    out.push_back(8);
    PutWord(out, height);
    PutWord(out, width);
    out.push_back(3);
    for (uint8_t id = 1; id <= 3; ++id)
    {
        out.push_back(id);
        out.push_back(0x11);
        out.push_back(id == 1 ? 0 : 1);
    }
    PutMarker(out, 0xC4);  // the four Huffman tables
    PutWord(out, 2 + 4 * 17 + 2 * 12 + 2 * 162);
    PutHuffmanTable(out, 0x00, kDcLuminanceCounts.data(), kDcValues.data(), kDcValues.size());
    PutHuffmanTable(out, 0x10, kAcLuminanceCounts.data(), kAcLuminanceValues.data(),
                    kAcLuminanceValues.size());
    PutHuffmanTable(out, 0x01, kDcChrominanceCounts.data(), kDcValues.data(), kDcValues.size());
    PutHuffmanTable(out, 0x11, kAcChrominanceCounts.data(), kAcChrominanceValues.data(),
                    kAcChrominanceValues.size());
    PutMarker(out, 0xDA);  // the scan
    PutWord(out, 6 + 2 * 3);
    out.push_back(3);
    for (uint8_t id = 1; id <= 3; ++id)
    {
        out.push_back(id);
        out.push_back(id == 1 ? 0x00 : 0x11);
    }
    out.push_back(0);
    out.push_back(63);
    out.push_back(0);

    std::array<Component, 3> components{Component{&luminance, &dcLuminance, &acLuminance},
                                        Component{&chrominance, &dcChrominance, &acChrominance},
                                        Component{&chrominance, &dcChrominance, &acChrominance}};
    BitWriter writer(out);
    std::array<std::array<float, 64>, 3> blocks{};
    for (int blockY = 0; blockY < height; blockY += 8)
    {
        for (int blockX = 0; blockX < width; blockX += 8)
        {
            for (int y = 0; y < 8; ++y)
            {
                for (int x = 0; x < 8; ++x)
                {
                    // Edge blocks repeat the last row and column.
                    const size_t pixel =
                        (static_cast<size_t>(std::min(blockY + y, height - 1)) * static_cast<size_t>(width) +
                         static_cast<size_t>(std::min(blockX + x, width - 1))) *
                        3;
                    const float r = rgb[pixel];
                    const float g = rgb[pixel + 1];
                    const float b = rgb[pixel + 2];
                    const size_t at = static_cast<size_t>(y * 8 + x);
                    blocks[0][at] = 0.299f * r + 0.587f * g + 0.114f * b - 128.0f;
                    blocks[1][at] = -0.168736f * r - 0.331264f * g + 0.5f * b;
                    blocks[2][at] = 0.5f * r - 0.418688f * g - 0.081312f * b;
                }
            }
            for (size_t c = 0; c < 3; ++c)
                EncodeBlock(writer, blocks[c], components[c]);
        }
    }
    writer.Finish();
    PutMarker(out, 0xD9);  // end of image
    return out;
}

}  // namespace engine
