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
#include "engine/core/SceneQueries.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/objects/StageTimeBlocker.h"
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
    static app::StateDigest Digest() { return app::StateDigest::Take(app::DigestScope::FollowsStageTime); }

    // A character acting in real time (an interaction's animation) holds its own clock while stage time
    // goes on, and catches up after it. With the clock held at this moment: the digest once nobody acts
    // any more (the action and the catch-up last a second or two of real time).
    app::StateDigest DigestOnceNobodyActs(float stageTime)
    {
        constexpr int kLongestAction = 600;
        app::StateDigest digest = Digest();
        for (int frame = 0; frame < kLongestAction && !digest.actingInRealTime.empty(); ++frame)
        {
            Frame(stageTime);
            digest = Digest();
        }
        EXPECT_TRUE(digest.actingInRealTime.empty()) << digest.actingInRealTime.front() << " acts for good";
        return digest;
    }

    // The moment reached looks as `expected` (taken when nobody acted): at once, leaving out the
    // characters acting in real time, and whole once they have finished.
    void ExpectTheSameMoment(const app::StateDigest& expected, const std::string& where)
    {
        const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
        const app::StateDigest reached = Digest();
        const app::StateDigest left = reached.Without(reached.actingInRealTime);
        const app::StateDigest want = expected.Without(reached.actingInRealTime);
        EXPECT_EQ(left.Hash(), want.Hash()) << where << ":\n" << want.Difference(left);
        if (reached.actingInRealTime.empty())
            return;
        const app::StateDigest after = DigestOnceNobodyActs(stageTime);
        EXPECT_EQ(after.Hash(), expected.Hash())
            << where << ", once " << reached.actingInRealTime.front() << " had acted:\n"
            << expected.Difference(after);
    }

    std::optional<engine::ContentFolder::Scope> content;
    std::shared_ptr<TargetTimeControl> control;
};

// Reaching a stage time straight and reaching it along a scrubbed path give the same state. The
// comparison takes only what follows the stage time (`DigestScope::FollowsStageTime`, see
// app/StateDigest.h) and leaves out what depends on the path by design: the real-time clocks; the shader
// clocks (smoothed towards the clock's speed, and creeping on while it stands); the time looks on screen
// (the distortion effect, the colour grade and the tape rewind blend towards how fast and which way the
// clock runs, so a jump and a walk to one moment show different looks, and the effect's own shader clock
// flows in real time at the look's rate); the materials moved by how the clock moved (Holm_Lantern's
// light-phobic vines ease their look by the size of each step of the clock, so once a lit lantern comes
// near, a jump to a moment shows the end of the ease where a walk there shows it part way; a ghost fades
// over the clock's steps; scrolled textures sum the steps); one-shot sounds; and how far ahead each
// controller has generated its periods. Places on splines are compared to 1e-4, since a spline object
// keeps its place when a new one is within 1e-5 of it (Holm_RoadA's Odile stands at 23.9999924 or at 24
// at her path's end depending on the frame that brought her there).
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
            const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
            checkpoints.push_back(Checkpoint{frame, stageTime, DigestOnceNobodyActs(stageTime)});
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
            ASSERT_EQ(StageTimeManager::GetTime(TimeType::StageTime), expected.stageTime);
            ExpectTheSameMoment(expected.digest, fmt::format("{} at stage time {} (straight frame {})",
                                                             GetParam(), expected.stageTime, expected.frame));
        }
    }
}

// Scrubbing as the player's input does, held by the level's time blocks, and pushing past them: the
// clock stops at a blocker (Holm_Lantern's vines hold it before they are lit and the way back is shut
// once it has passed the gate; Holm_Demo has blocks of its own), and every moment it stopped at, inside
// a block's soft span or against it, looks as it does when reached straight, through no block.
TEST_P(ScrubFidelity, ScrubbingIntoTheTimeBlocksStopsTheClockThereAndEachMomentLooksAsReachedStraight)
{
    constexpr float kEnd = 25.0f;
    for (const unsigned seed : {11u, 12u})
    {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        control->heldByBlocks = true;
        const bool hasBlockers = !engine::FindComponentsInLoadedScenes<StageTimeBlocker>().empty();
        std::mt19937 random(seed);
        std::vector<Checkpoint> reached;
        int held = 0;
        for (int stretch = 0; stretch < 16; ++stretch)
        {
            const int moves = std::uniform_int_distribution<int>(5, 40)(random);
            for (int move = 0; move < moves; ++move)
            {
                const FloatRange limits =
                    StageTimeManager::instance()->GetStageTimeLimits(TimeType::StageTime);
                const float wanted = test::NextScrubTimeIntoBlocks(
                    random, StageTimeManager::GetTime(TimeType::StageTime), kEnd, limits);
                Frame(wanted);
                held += StageTimeManager::GetTime(TimeType::StageTime) != wanted ? 1 : 0;
            }
            const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
            reached.push_back(Checkpoint{stretch, stageTime, DigestOnceNobodyActs(stageTime)});
            ASSERT_FALSE(reached.back().digest.HasNonFinite()) << reached.back().digest.Dump();
        }
        if (hasBlockers)
        {
            EXPECT_GT(held, 0) << GetParam() << ": no move was held by a block";
        }

        // The same moments straight: forwards a frame at a time, landing on each exactly, through no
        // block.
        std::sort(reached.begin(), reached.end(),
                  [](const Checkpoint& a, const Checkpoint& b) { return a.stageTime < b.stageTime; });
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        for (const Checkpoint& expected : reached)
        {
            while (StageTimeManager::GetTime(TimeType::StageTime) + control->step < expected.stageTime)
                Frame(std::nullopt);
            Frame(expected.stageTime);
            ASSERT_EQ(StageTimeManager::GetTime(TimeType::StageTime), expected.stageTime);
            ExpectTheSameMoment(
                expected.digest,
                fmt::format("{} at stage time {} (reached after stretch {} of the blocked scrub)", GetParam(),
                            expected.stageTime, expected.frame));
        }
    }
}

// The scenes scrubbed, one a line in sorted order, so that scenes added side by side merge cleanly.
// clang-format off
const char* const kScrubbedScenes[] = {
    "Gym_ActivationSignals",
    "Gym_ActsAndAchievements",
    "Gym_AudioMusic",
    "Gym_AudioSoundPlayers",
    "Gym_AudioStageTime",
    "Gym_CameraAids",
    "Gym_CameraLooks",
    "Gym_CameraRig",
    "Gym_CameraShots",
    "Gym_CharacterGhosts",
    "Gym_CharacterIK",
    "Gym_CharacterMoves",
    "Gym_Constellation",
    "Gym_FoundationComponents",
    "Gym_GameFinish",
    "Gym_GatedVolume",
    "Gym_GlitchPlayground",
    "Gym_GlitchTime",
    "Gym_HoldsAndSync",
    "Gym_InputDevices",
    "Gym_InteractionEffects",
    "Gym_InteractiveProps",
    "Gym_IntroMenu",
    "Gym_LanternProps",
    "Gym_LevelExit",
    "Gym_LightSources",
    "Gym_Map",
    "Gym_MenuKeys",
    "Gym_OptionsMenu",
    "Gym_PhysicsShapes",
    "Gym_PlatformServices",
    "Gym_RenderingAnimators",
    "Gym_RenderingEffects",
    "Gym_RenderingLighting",
    "Gym_RenderingMaterials",
    "Gym_RenderingMeshes",
    "Gym_SceneLoading",
    "Gym_SceneLoadingHall",
    "Gym_SnapshotInput",
    "Gym_SplinePaths",
    "Gym_SplineTools",
    "Gym_StageTimeAnimators",
    "Gym_StageTimeAudio",
    "Gym_StageTimeParticles",
    "Gym_StageTimeSensors",
    "Gym_StartMenu",
    "Gym_TimeActions",
    "Gym_TimeFeedback",
    "Gym_TrailerTools",
    "Gym_UILanternMimic",
    "Gym_UIMenuControls",
    "Gym_UINamedColours",
    "Gym_UIOptionRows",
    "Gym_UIScreenLayout",
    "Gym_UIText",
    "Gym_UIWidgets",
    "Gym_VisualActions",
    "Holm_Demo",
    "Holm_Lantern",
    "Holm_RoadA",
    "Holm_RoadB",
    "Holm_RoadSnapshot",
    "Holm_Short",
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ScrubFidelity, ::testing::ValuesIn(kScrubbedScenes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace holms
