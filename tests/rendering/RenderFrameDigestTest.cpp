#include "rendering/RenderFrameDigest.h"

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/MeshDrawRecord.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class RenderFrameDigestTest : public EngineTest
{
};

void Blits(int count)
{
    for (int i = 0; i < count; ++i)
        engine::Graphics::Blit(nullptr, nullptr);
}

// Regression: once the stand-in kept only its most recent blits, every later look reported none.
TEST_F(RenderFrameDigestTest, EachLookReportsTheBlitsSinceTheLastPastTheKeptRecords)
{
    RenderFrameDigest digest;
    constexpr size_t kKept = engine::MeshDrawRecordList::kMaxRecords;
    for (size_t frame = 0; frame < kKept; ++frame)
    {
        Blits(2);
        ASSERT_EQ(digest.Take()["blits"].size(), 2u) << "frame " << frame;
    }
    // More in one frame than are kept: the kept ones are what can be told.
    Blits(static_cast<int>(kKept) + 100);
    EXPECT_EQ(digest.Take()["blits"].size(), kKept);
    EXPECT_EQ(digest.Take()["blits"].size(), 0u);
    // After the records are cleared, the blits since.
    engine::Graphics::ClearRecords();
    Blits(3);
    EXPECT_EQ(digest.Take()["blits"].size(), 3u);
}

}  // namespace
}  // namespace holms
