/*
 * Covers a single body's recording from both sides: playing and trimming stored poses, and the
 * Recorder that produces them from pushed positions. The Recorder starts with the pose it is built
 * with, ignores pushes that come too early and fills late ones with evenly spaced poses. Its list
 * of poses also decides whether the body counts as being at rest.
 */
#include "stagetime/physics/RecordedStageTimePhysicsData.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/math/MathTypes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Vector3;
using Recorder = RecordedStageTimePhysicsData::Recorder;

class RecordedStageTimePhysicsDataTest : public EngineTest
{
};

TEST_F(RecordedStageTimePhysicsDataTest, PlaysOnlyThePlaybackRange)
{
    auto* data = engine::Resources::CreateInstance<RecordedStageTimePhysicsData>();
    data->step = 0.5f;
    for (int i = 0; i < 5; ++i)
        data->transformHistory.emplace_back(Vector3(static_cast<float>(i), 0.0f, 0.0f),
                                            engine::QuaternionIdentity());
    data->playbackRange = {0.2f, 0.6f};  // of 2.5 s: 0.5 .. 1.5
    struct Case
    {
        float time;
        float clamped;
        float x;
    };
    // The poses lie 0.5 s apart with x equal to their index, so x is the clamped time divided by
    // 0.5. Time 0 is raised to 0.5 and gives 1, 1.25 gives 2.5, and 9 is lowered to 1.5 and gives
    // 3.
    const Case cases[] = {{0.0f, 0.5f, 1.0f}, {1.0f, 1.0f, 2.0f}, {1.25f, 1.25f, 2.5f}, {9.0f, 1.5f, 3.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(data->GetClampedTime(c.time), c.clamped);
        EXPECT_NEAR(data->CalculateAtTime(c.time).pos.x, c.x, 1e-5f);
    }

    engine::test::LogCapture log;
    // The name is set before trimming because the logged message starts with it.
    data->SetName("Crate");
    data->Trim({0.4f, 1.0f});
    EXPECT_EQ(data->transformHistory.size(), 3u);
    // 0.4 of five poses is 2, so the old index 2 becomes the first of the three that are kept.
    EXPECT_EQ(data->transformHistory[0].pos.x, 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Crate.Trim([0.4:1])")) << log.Describe();
}

TEST_F(RecordedStageTimePhysicsDataTest, TheRecorderAddsAPoseOncePastEachSlotAndFillsGaps)
{
    Recorder recorder(0.1f, Vector3(0.0f), engine::QuaternionIdentity());
    // Not more than a step past the next slot: nothing yet.
    EXPECT_FALSE(recorder.WillTick(0.2f));
    recorder.Push(Vector3(1.0f, 0.0f, 0.0f), engine::QuaternionIdentity(), 0.2f);
    // The one pose is the starting pose from the constructor; the early push added nothing.
    EXPECT_EQ(recorder.Capture().size(), 1u);

    // rest 0.25: poses at 0.1 / 0.25 and 0.2 / 0.25 of the way to the new one.
    EXPECT_TRUE(recorder.WillTick(0.35f));
    recorder.Push(Vector3(10.0f, 0.0f, 0.0f), engine::QuaternionIdentity(), 0.35f);
    const std::vector<QuantTx> poses = recorder.Capture();
    ASSERT_EQ(poses.size(), 3u);
    // The blend starts from the last recorded pose at x = 0, not from the ignored push at x = 1,
    // so 0.4 and 0.8 of the way to 10 are exactly 4 and 8.
    EXPECT_NEAR(poses[1].pos.x, 4.0f, 1e-4f);
    EXPECT_NEAR(poses[2].pos.x, 8.0f, 1e-4f);
    EXPECT_NEAR(recorder.LastStep().pos.x, 8.0f, 1e-4f);

    // A recorder without a step never adds anything, and never hangs.
    Recorder broken(0.0f, Vector3(0.0f), engine::QuaternionIdentity());
    broken.Push(Vector3(1.0f), engine::QuaternionIdentity(), 5.0f);
    EXPECT_EQ(broken.Capture().size(), 1u);
}

TEST_F(RecordedStageTimePhysicsDataTest, AtRestNeedsMoreThanThreePosesThatNoLongerMove)
{
    Recorder recorder(0.1f, Vector3(0.0f), engine::QuaternionIdentity());
    // Standing still from the start: still not at rest with three poses or fewer.
    for (int i = 1; i <= 3; ++i)
    {
        // The times 0.25, 0.35 and 0.45 add one pose each, so the list grows to 2, 3 and 4 and
        // only the last push can report rest. The extra 0.15 keeps the times half a step away from
        // the limit, where rounding could change the count.
        recorder.Push(Vector3(0.0f), engine::QuaternionIdentity(), 0.1f * static_cast<float>(i) + 0.15f);
        SCOPED_TRACE(recorder.Capture().size());
        EXPECT_EQ(recorder.IsAtRest(), recorder.Capture().size() > 3);
    }
    ASSERT_GT(recorder.Capture().size(), 3u);
    EXPECT_TRUE(recorder.IsAtRest());
    // The long gap is filled with several poses on the way down to -1, so the newest ones differ
    // again and the body is no longer at rest.
    recorder.Push(Vector3(0.0f, -1.0f, 0.0f), engine::QuaternionIdentity(), 1.0f);
    EXPECT_FALSE(recorder.IsAtRest());
}

}  // namespace
}  // namespace holms
