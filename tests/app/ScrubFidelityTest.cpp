#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/StateDigest.h"
#include "engine/content/ContentFolder.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomScrub.h"

namespace holms
{
namespace
{
using test::TargetTimeControl;

struct Checkpoint
{
    int frame = 0;
    float stageTime = 0.0f;
    app::StateDigest digest;
};

class ScrubFidelity : public EngineTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    }
    void TearDown() override
    {
        control.reset();
        content.reset();
        EngineTest::TearDown();
    }

    void StartLevel()
    {
        control =
            test::StartLevelForScrubbing(std::filesystem::path(HOLMS_SOURCE_DIR) / "content", GetParam());
        ASSERT_NE(control, nullptr) << GetParam() << " does not load as a level";
    }

    void Frame(std::optional<float> target) { test::ScrubFrame(*control, target); }

    std::optional<engine::ContentFolder::Scope> content;
    std::shared_ptr<TargetTimeControl> control;
};

// Reaching a stage time straight and reaching it along a scrubbed path give the same state. The
// digest leaves out what depends on the path by design (see app/StateDigest.h): the real-time clocks and
// the smoothed shader clocks, one-shot sounds, and how far ahead each controller has generated its
// periods; places on splines are compared to 1e-4, since a spline object keeps its place when a new one
// is within 1e-5 of it (Holm_RoadA's Odile stands at 23.9999924 or at 24 at her path's end depending on
// the frame that brought her there).
TEST_P(ScrubFidelity, EveryStageTimeLooksTheSameWhicheverWayItWasReached)
{
    constexpr int kStraightFrames = 1500;
    constexpr int kEvery = 125;
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    std::vector<Checkpoint> checkpoints;
    for (int frame = 1; frame <= kStraightFrames; ++frame)
    {
        Frame(std::nullopt);
        if (frame % kEvery == 0)
        {
            checkpoints.push_back(
                Checkpoint{frame, StageTimeManager::GetTime(TimeType::StageTime), app::StateDigest::Take()});
            ASSERT_FALSE(checkpoints.back().digest.HasNonFinite()) << checkpoints.back().digest.Dump();
        }
    }
    const float end = checkpoints.back().stageTime;

    for (const unsigned seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        std::mt19937 random(seed);
        std::vector<size_t> order(checkpoints.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (const size_t index : order)
        {
            // A stretch of scrubbing: normal speed either way, holds, reversals and long jumps.
            const int moves = std::uniform_int_distribution<int>(5, 40)(random);
            for (int move = 0; move < moves; ++move)
            {
                Frame(test::NextRandomScrubTime(random, StageTimeManager::GetTime(TimeType::StageTime), end));
            }
            const Checkpoint& expected = checkpoints[index];
            Frame(expected.stageTime);
            const app::StateDigest digest = app::StateDigest::Take();
            ASSERT_EQ(StageTimeManager::GetTime(TimeType::StageTime), expected.stageTime);
            EXPECT_EQ(digest.Hash(), expected.digest.Hash())
                << fmt::format("{} at stage time {} (straight frame {}):\n", GetParam(), expected.stageTime,
                               expected.frame)
                << expected.digest.Difference(digest);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ScrubFidelity,
                         ::testing::Values("Holm_Demo", "Holm_Lantern", "Holm_Short", "Holm_RoadA",
                                           "Holm_RoadB"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace holms
