#include "engine/render/JpegEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <turbojpeg.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::test::LogCapture;

namespace
{
int Word(const std::vector<uint8_t>& bytes, size_t at)
{
    return (bytes[at] << 8) | bytes[at + 1];
}

/// The offset of the first marker `code` (0xFF code) in the header part of the file; 0 when none. For
/// the scan marker (0xDA), the offset of the coded data after it.
size_t FindMarker(const std::vector<uint8_t>& bytes, uint8_t code)
{
    for (size_t at = 2; at + 3 < bytes.size();)
    {
        if (bytes[at] != 0xFF)
            return 0;
        if (bytes[at + 1] == 0xDA)
            return code == 0xDA ? at + 2 + static_cast<size_t>(Word(bytes, at + 2)) : 0;
        if (bytes[at + 1] == code)
            return at;
        at += 2 + static_cast<size_t>(Word(bytes, at + 2));
    }
    return 0;
}

TEST(JpegEncoder, WritesABaselineFileOfTheImagesSize)
{
    struct Case
    {
        int width;
        int height;
    };
    for (const Case& c : {Case{1, 1}, Case{8, 8}, Case{13, 5}, Case{320, 180}})
    {
        SCOPED_TRACE(c.width);
        std::vector<uint8_t> rgb(static_cast<size_t>(c.width * c.height * 3));
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = static_cast<uint8_t>(i * 37 % 256);
        const std::vector<uint8_t> file = engine::JpegEncoder::Encode(rgb, c.width, c.height);
        ASSERT_GT(file.size(), 4u);
        EXPECT_EQ(file[0], 0xFF);
        EXPECT_EQ(file[1], 0xD8);
        EXPECT_EQ(file[file.size() - 2], 0xFF);
        EXPECT_EQ(file[file.size() - 1], 0xD9);
        const size_t frame = FindMarker(file, 0xC0);
        ASSERT_NE(frame, 0u) << "a baseline frame header";
        EXPECT_EQ(Word(file, frame + 5), c.height);
        EXPECT_EQ(Word(file, frame + 7), c.width);
        EXPECT_EQ(file[frame + 9], 3) << "three components";
        EXPECT_NE(FindMarker(file, 0xDB), 0u);
        EXPECT_NE(FindMarker(file, 0xC4), 0u);
        // In the coded data every 0xFF is stuffed with a 0, so the only marker after it is the end.
        const size_t data = FindMarker(file, 0xDA);
        ASSERT_NE(data, 0u);
        for (size_t at = data; at + 2 < file.size(); ++at)
        {
            if (file[at] == 0xFF)
            {
                EXPECT_EQ(file[at + 1], 0x00) << "at " << at;
            }
        }
    }
}

TEST(JpegEncoder, LowerQualityGivesSmallerFilesAndBadSizesNone)
{
    std::vector<uint8_t> rgb(64 * 64 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>((i * 7919) % 251);
    EXPECT_LT(engine::JpegEncoder::Encode(rgb, 64, 64, 10).size(),
              engine::JpegEncoder::Encode(rgb, 64, 64, 95).size());
    EXPECT_TRUE(engine::JpegEncoder::Encode(rgb, 0, 64).empty());
    EXPECT_TRUE(engine::JpegEncoder::Encode(rgb, 64, 63).empty()) << "pixels that do not fill the size";
}

/// The pixels of a JPEG file decoded back, three bytes a pixel, rows from the top; empty when it does not
/// decode. `width` and `height` take the file's size.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& file, int& width, int& height)
{
    tjhandle decompressor = tjInitDecompress();
    int subsampling = 0;
    int colours = 0;
    std::vector<uint8_t> pixels;
    if (tjDecompressHeader3(decompressor, file.data(), file.size(), &width, &height, &subsampling,
                            &colours) == 0)
    {
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
        if (tjDecompress2(decompressor, file.data(), file.size(), pixels.data(), width, 0, height, TJPF_RGB,
                          0) != 0)
            pixels.clear();
    }
    tjDestroy(decompressor);
    return pixels;
}

// The size a phone's photo may have: encoded by the library and decoded back whole, at its size, with
// its colours.
TEST(JpegEncoder, APhotoOf4096By4096DecodesBackAtItsSize)
{
    constexpr int kSide = 4096;
    std::vector<uint8_t> rgb(static_cast<size_t>(kSide) * kSide * 3);
    for (int y = 0; y < kSide; ++y)
    {
        for (int x = 0; x < kSide; ++x)
        {
            uint8_t* pixel = &rgb[(static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 3];
            pixel[0] = static_cast<uint8_t>(x / 16);
            pixel[1] = static_cast<uint8_t>(y / 16);
            pixel[2] = 128;
        }
    }
    const std::vector<uint8_t> file = engine::JpegEncoder::Encode(rgb, kSide, kSide);
    ASSERT_GT(file.size(), 4u);
    EXPECT_NE(FindMarker(file, 0xC0), 0u) << "baseline";
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> decoded = Decode(file, width, height);
    ASSERT_FALSE(decoded.empty());
    EXPECT_EQ(width, kSide);
    EXPECT_EQ(height, kSide);
    // Smooth ramps come back within a few steps.
    for (const size_t at : {size_t{0}, decoded.size() / 2 + 3 * 1000, decoded.size() - 3})
        for (size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(decoded[at + channel], rgb[at + channel], 4) << at;
}

class Texture2DTest : public EngineTest
{
};

// A camera render into a texture leaves its clear colour there, which a read-back takes.
TEST_F(Texture2DTest, ReadPixelsTakesTheActiveRenderTargetsImage)
{
    engine::RenderTexture target(4, 2, 24, engine::RenderTextureFormat::ARGB32);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    camera->targetTexture = &target;
    camera->Render();

    engine::RenderTexture::SetActive(&target);
    engine::Texture2D image(4, 2, engine::Texture2D::Format::RGB24);
    image.ReadPixels(engine::Rect(0.0f, 0.0f, 4.0f, 2.0f), 0, 0);
    ASSERT_EQ(image.GetRawTextureData().size(), 24u);
    EXPECT_EQ(image.GetRawTextureData()[0], 255);
    EXPECT_EQ(image.GetRawTextureData()[1], 128);
    EXPECT_EQ(image.GetRawTextureData()[2], 0);
    const std::vector<uint8_t> jpeg = image.EncodeToJPG();
    ASSERT_GE(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[1], 0xD8);

    engine::RenderTexture::SetActive(nullptr);
    LogCapture log;
    image.ReadPixels(engine::Rect(0.0f, 0.0f, 4.0f, 2.0f), 0, 0);
    EXPECT_EQ(image.GetRawTextureData()[0], 0) << "the screen has nothing drawn";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Describe();
}

}  // namespace
