/*
 * Checks a recording that holds one list of poses per body, with lists of different lengths,
 * including an empty one. The fixture builds three bodies at half a second per sample, and the
 * tests follow how the longest list sets the duration, how a playback time is mapped into the
 * chosen range before a pose is sampled, and how one trim is applied to the bodies together.
 */
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Vector3;
using QuantTxList = MultiRecordedStageTimePhysicsData::QuantTxList;

class MultiRecordedStageTimePhysicsDataTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        data = engine::Resources::CreateInstance<MultiRecordedStageTimePhysicsData>();
        data->step = 0.5f;
        // Body 0 falls 10 a sample over five samples; body 1 has three.
        std::vector<QuantTx> falling;
        std::vector<QuantTx> short_;
        for (int i = 0; i < 5; ++i)
            falling.emplace_back(Vector3(0.0f, -10.0f * static_cast<float>(i), 0.0f),
                                 engine::QuaternionIdentity());
        for (int i = 0; i < 3; ++i)
            short_.emplace_back(Vector3(static_cast<float>(i), 0.0f, 0.0f), engine::QuaternionIdentity());
        // The third body is left without samples on purpose, to tell a body that exists but is
        // empty from an index that is out of range.
        data->transformHistories = {QuantTxList(falling), QuantTxList(short_), QuantTxList()};
        // The lists were assigned directly, so the duration has to be worked out afterwards.
        data->UpdateDuration();
    }

    MultiRecordedStageTimePhysicsData* data = nullptr;
};

TEST_F(MultiRecordedStageTimePhysicsDataTest, DurationAndDataFollowTheLists)
{
    // Duration counts samples, not the gaps between them: 5 * 0.5 = 2.5, where four gaps would
    // give 2.0.
    EXPECT_FLOAT_EQ(data->duration, 2.5f);
    EXPECT_EQ(data->GetFrameCount(), 5);
    EXPECT_TRUE(data->HasData());
    EXPECT_TRUE(data->HasData(1));
    EXPECT_FALSE(data->HasData(2));
    EXPECT_FALSE(data->HasData(3));
    // The heights run 0, -10, -20, so index 2 is the first below -15. When nothing is low enough,
    // the result is the list's length, 5, which is not a valid index.
    EXPECT_EQ(data->transformHistories[0].FirstIndexBelow(-15.0f), 2);
    EXPECT_EQ(data->transformHistories[0].FirstIndexBelow(-100.0f), 5);

    auto* empty = engine::Resources::CreateInstance<MultiRecordedStageTimePhysicsData>();
    EXPECT_FALSE(empty->HasData());
    EXPECT_EQ(empty->GetFrameCount(), 0);
}

TEST_F(MultiRecordedStageTimePhysicsDataTest, PlaybackTimeIsHeldWrappedOrPingPongedInTheRange)
{
    // Without looping, the time is absolute and is clamped to 0.5 .. 2.0. With looping it counts
    // from the start of the range: 1.75 is 0.25 into the second pass, so 0.5 + 0.25 = 0.75, or 2.0
    // - 0.25 = 1.75 when that pass runs backwards.
    struct Case
    {
        const char* what;
        bool looped;
        bool pingPong;
        float time;
        float expected;
    };
    // Range 0.2 .. 0.8 of 2.5 s: 0.5 .. 2.0, 1.5 wide.
    const Case cases[] = {
        {"held below", false, false, 0.0f, 0.5f},
        {"held above", false, false, 3.0f, 2.0f},
        {"inside", false, false, 1.2f, 1.2f},
        {"looped first pass", true, false, 0.25f, 0.75f},
        {"looped second pass", true, false, 1.75f, 0.75f},
        {"ping-pong first pass runs forwards", true, true, 0.25f, 0.75f},
        {"ping-pong second pass runs backwards", true, true, 1.75f, 1.75f},
        {"ping-pong third pass forwards again", true, true, 3.25f, 0.75f},
    };
    data->playbackRange = {0.2f, 0.8f};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        data->looped = c.looped;
        data->pingPong = c.pingPong;
        EXPECT_NEAR(data->GetClampedTime(c.time), c.expected, 1e-5f);
    }

    // Looped over the whole recording: one duration and half a step on is halfway into the second sample.
    data->playbackRange = {0.0f, 1.0f};
    data->looped = true;
    data->pingPong = false;
    EXPECT_NEAR(data->CalculateAtTime(0, 2.5f + 0.25f).pos.y, -5.0f, 1e-4f);

    engine::test::LogCapture log;
    // An index past the last body gives a pose at the origin and logs one error.
    EXPECT_EQ(data->CalculateAtTime(7, 1.0f).pos, Vector3(0.0f));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
}

TEST_F(MultiRecordedStageTimePhysicsDataTest, TrimCutsEveryBodyAtTheLongestListsIndexes)
{
    engine::test::LogCapture log;
    data->Trim({0.4f, 1.0f});  // of 5 samples: from 2, keep 3
    EXPECT_EQ(data->transformHistories[0].Length(), 3);
    EXPECT_EQ(data->transformHistories[0].Get(0).pos.y, -20.0f);
    // The short body keeps what it has from index 2 on.
    EXPECT_EQ(data->transformHistories[1].Length(), 1);
    EXPECT_EQ(data->transformHistories[2].Length(), 0);
    // One message is logged for the whole trim, not one for each of the three bodies.
    EXPECT_EQ(log.Count(LogLevel::Message), 1) << log.Describe();
}

}  // namespace
}  // namespace holms
