// The trailer timeline's gym (`holms run --scene Gym_TrailerTimeline`): the trailer input manager plays the
// real-time clock, and the trailer time manager maps it through two keys to stage time and glitch time: an
// opening at the clock's own pace, then a rush that speeds stage time up to twice the pace over two seconds
// while glitch time stands. Each key's shot blends in as it begins and each key's state machine raises its
// flag while the key is active. The shipped script plays ten seconds, scrubs back past the rush's start at
// full stick and lets the clock play on.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/StateDigest.h"
#include "camera/shots/CameraShotData.h"
#include "camera/tools/TrailerTimeManager.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/app/GymPlay.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomScrub.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_TrailerTimeline";

TEST(GymTrailerTimeline, StageTimeFollowsTheKeysAndEachKeysFlagShowsWhileItIsActive)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 780));

    // The real-time clock runs at 1 from its start at 0, so frame f shows (f + 1) / 60 real seconds until
    // the stick takes over at frame 600.
    const struct
    {
        int frame;
        float stageTime;
        const char* why;
    } times[] = {
        {179, 3.0f, "the opening runs at the clock's pace"},
        {239, 4.0f, "the rush begins at 4 s"},
        {299, 5.25f, "a second into the linear blend from 1 to 2, 1.25 s have passed"},
        {359, 7.0f, "the blend done, its precomputed 3 s"},
        {599, 15.0f, "then twice the clock's pace"},
    };
    for (const auto& expected : times)
        EXPECT_NEAR(run.StageTimeAt(expected.frame), expected.stageTime, 2e-3f) << expected.why;
    // Scrubbed back five times as fast, and played on from where the stick let go.
    EXPECT_LT(run.StageTimeAt(679), 4.0f);
    EXPECT_NEAR(run.StageTimeAt(779) - run.StageTimeAt(719), 1.25f, 5e-3f)
        << "the blend's first second again";
    // The walker keeps to stage time at its 2 m/s, a frame behind: the controllers move before the
    // timeline sets the frame's time.
    for (const int frame : {300, 599, 679, 779})
        EXPECT_NEAR(run.frames[frame].line["objects"][0]["offset"].get<float>(),
                    2.0f * run.StageTimeAt(frame - 1), 1e-3f)
            << frame;

    // Each key's machine hears "OnStarted" as its key becomes active and "OnFinished" as it stops, on the
    // way back too.
    EXPECT_EQ(run.DrawnSpans("OpeningFlag"), (test::Spans{{0, 239}, {672, 718}}));
    EXPECT_EQ(run.DrawnSpans("RushFlag"), (test::Spans{{240, 671}, {719, 779}}));
}

class GymTrailerTimelineInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static float Weight(const char* shot) { return Find<CameraShotData>(shot)->weight; }
};

// The opening's shot holds the whole weight; the rush's shot blends in over its first second while the
// opening's blends out. Glitch time runs with the clock in the opening, which sets nothing for it, and
// stands in the rush, whose glitch speed is 0.
TEST_F(GymTrailerTimelineInPlay, TheKeysShotsBlendInAndGlitchTimeStandsInTheRush)
{
    const struct
    {
        int frames;
        float opening;
        float rush;
        float glitch;
    } cases[] = {
        {120, 1.0f, 0.0f, 2.0f},
        {270, 0.5f, 0.5f, 4.0f},
        {420, 0.0f, 1.0f, 4.0f},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.frames);
        PlayTo(expected.frames);
        const float real = StageTimeManager::GetTime(TimeType::RealTime);
        EXPECT_NEAR(real, expected.frames / 60.0f, 1e-3f);
        EXPECT_NEAR(Weight("Shot_Opening"), expected.opening, 0.02f);
        EXPECT_NEAR(Weight("Shot_Rush"), expected.rush, 0.02f);
        EXPECT_NEAR(StageTimeManager::GetTime(TimeType::AltTime_Glitch), expected.glitch, 2e-3f);
    }
}

// The debug options' switch shows and hides the timeline's time display.
TEST_F(GymTrailerTimelineInPlay, TheTimeDisplayIsShownAndHiddenThroughTheManager)
{
    PlayTo(2);
    TrailerTimeManager* manager = TrailerTimeManager::instance();
    ASSERT_EQ(manager, Find<TrailerTimeManager>("Timeline"));
    EXPECT_TRUE(manager->showTrailerTime());
    manager->showTrailerTime(false);
    EXPECT_FALSE(manager->debugCanvas->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(manager->showTrailerTime());
}

// The random scrub of the other scenes moves stage time, which the timeline sets from its own clock each
// frame; here the operator's slider scrubs that clock instead, along three seeded paths, and every moment
// looks as it does when the clock reached it straight.
class GymTrailerTimelineScrub : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        content.emplace(test::ShippedContent());
    }
    void TearDown() override
    {
        control.reset();
        content.reset();
        EngineTest::TearDown();
    }

    void Start()
    {
        control = test::StartLevelForScrubbing(test::ShippedContent(), kGym);
        ASSERT_NE(control, nullptr);
        // The scrubber's own controller holds stage time where the timeline put it.
        control->step = 0.0f;
        timeline = TrailerTimeManager::instance();
        ASSERT_NE(timeline, nullptr);
    }
    void Frame(float realTime)
    {
        timeline->timeSlider = realTime;
        test::ScrubFrame(*control, std::nullopt);
    }
    // A second frame at the time, so that the controllers, which move before the timeline, have seen it.
    app::StateDigest Land(float realTime)
    {
        Frame(realTime);
        Frame(realTime);
        return app::StateDigest::Take(app::DigestScope::FollowsStageTime);
    }

    std::optional<engine::ContentFolder::Scope> content;
    std::shared_ptr<test::TargetTimeControl> control;
    TrailerTimeManager* timeline = nullptr;
};

TEST_F(GymTrailerTimelineScrub, EveryMomentLooksTheSameWhicheverWayTheSliderReachedIt)
{
    // Clear of the slider's starting value, which the timeline takes for no move.
    constexpr float kFirst = 0.05f;
    constexpr float kEnd = 12.0f;
    struct Moment
    {
        float realTime = 0.0f;
        float stageTime = 0.0f;
        app::StateDigest digest;
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<Moment> moments;
    for (int frame = 6; frame <= 720; ++frame)
    {
        const float realTime = static_cast<float>(frame) / 60.0f;
        if (frame % 50 != 0)
        {
            Frame(realTime);
            continue;
        }
        app::StateDigest digest = Land(realTime);
        ASSERT_FALSE(digest.HasNonFinite()) << digest.Dump();
        moments.push_back({realTime, StageTimeManager::GetTime(TimeType::StageTime), std::move(digest)});
    }
    ASSERT_GT(moments.back().stageTime, 15.0f) << "through the rush";

    for (const unsigned seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ASSERT_NO_FATAL_FAILURE(Start());
        std::mt19937 random(seed);
        std::vector<size_t> order(moments.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        float now = kFirst;
        for (const size_t index : order)
        {
            const int moves = std::uniform_int_distribution<int>(5, 40)(random);
            for (int move = 0; move < moves; ++move)
            {
                now = std::max(kFirst, test::NextRandomScrubTime(random, now, kEnd));
                Frame(now);
            }
            const Moment& expected = moments[index];
            const app::StateDigest reached = Land(expected.realTime);
            now = expected.realTime;
            ASSERT_EQ(StageTimeManager::GetTime(TimeType::StageTime), expected.stageTime);
            EXPECT_EQ(reached.Hash(), expected.digest.Hash()) << "at real time " << expected.realTime << ":\n"
                                                              << expected.digest.Difference(reached);
        }
    }
}

}  // namespace
}  // namespace holms
