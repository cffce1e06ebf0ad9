#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/spline/Spline.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
constexpr double kDt = 1.0 / 60.0;

struct Sample
{
    std::string spline;
    float offset = 0.0f;
    int32_t activeIndex = 0;
};

// Frame-stepped runs of the shipped demo level: a cart and a goose on a 20 m meadow path, a direction
// at 8 m, a branch at the meadow's end onto a 10 m bridge, and a closed forward gate 6 m along it.
class StageTimeObjectControllerWalk : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        ASSERT_TRUE(engine::SceneLoader::LoadScene("Holm_Demo"));
        speed = engine::FindObjectOfType<StageTimeSpeedControl>();
        ASSERT_NE(speed, nullptr);
        for (StageTimeObjectController* c : engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
            (c->splineObject()->GetGameObject()->GetName() == "Prop_Cart" ? cart : goose) = c;
        ASSERT_NE(cart, nullptr);
        ASSERT_NE(goose, nullptr);
        speed->speed = 0.0f;
        Step(1, kDt);  // starts the level
    }

    void TearDown() override
    {
        content.reset();
        EngineTest::TearDown();
    }

    // Moves stage time by `seconds` in one frame.
    void Jump(float seconds)
    {
        speed->speed = static_cast<float>(seconds / kDt);
        Step(1, kDt);
        speed->speed = 0.0f;
    }

    static float Now() { return StageTimeManager::GetTime(TimeType::StageTime); }

    static Sample Where(StageTimeObjectController* c)
    {
        const SplineObject* object = c->splineObject();
        return Sample{object->spline() ? object->spline()->GetGameObject()->GetName() : std::string(),
                      object->splineOffset(), c->GetHistory()->activeIndex};
    }

    std::optional<engine::ContentFolder::Scope> content;
    StageTimeSpeedControl* speed = nullptr;
    StageTimeObjectController* cart = nullptr;
    StageTimeObjectController* goose = nullptr;
};

TEST_F(StageTimeObjectControllerWalk, RunsAtItsStartingSpeedThroughTheDirectionAndOverTheBranch)
{
    int pathChanges = 0;
    engine::Subscription subscription =
        cart->OnChangedFuturePath.Subscribe([&](StageTimeObjectController*) { ++pathChanges; });
    struct Case
    {
        float time;
        const char* spline;
        float offset;
    };
    // The cart moves at 2 m/s; its run-up ends at the direction's approach (7.5 m), the direction keeps
    // the speed up to its leave offset (8.5 m), the branch at 20 m sends it over the bridge.
    const Case cases[] = {{1.0f, "Path_Meadow", 2.0f},
                          {3.9f, "Path_Meadow", 7.8f},
                          {8.0f, "Path_Meadow", 16.0f},
                          {10.5f, "Path_Bridge", 1.0f},
                          {12.0f, "Path_Bridge", 4.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        Jump(c.time - Now());
        EXPECT_NEAR(Now(), c.time, 1e-3f);
        const Sample at = Where(cart);
        EXPECT_EQ(at.spline, c.spline);
        EXPECT_NEAR(at.offset, c.offset, 1e-2f);
    }
    EXPECT_EQ(pathChanges, 1);
    EXPECT_TRUE(cart->GetHistory()->Validate());
    // The period that ran up to the direction carries it; the one after hands control back.
    bool tagged = false;
    for (int32_t i = 0; i <= cart->GetHistory()->activeIndex; ++i)
        tagged |= cart->GetHistory()->Get(i).direction.Get() != nullptr;
    EXPECT_TRUE(tagged);
}

TEST_F(StageTimeObjectControllerWalk, TheGateAheadBlocksStageTimeAndSwitchingItOffLetsTimeOn)
{
    Jump(9.0f);
    // Still on the meadow: the gate's spline is not the cart's yet.
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    Jump(1.5f);
    // On the bridge, reaching the gate (6 m at 2 m/s) at 13 s: within the three-second window.
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_NEAR(cart->forwardsBlock->hardBlockTime, 13.0f, 1e-3f);
    EXPECT_NEAR(cart->forwardsBlock->softBlockTime, 12.8f, 1e-3f);
    // The hard limit holds an automatic playback at the gate.
    StageTimeManager::instance()->BeginAutoPlayback(5.0f);
    Step(120, kDt);
    EXPECT_LE(Now(), 13.0f + 1e-4f);
    EXPECT_GT(Now(), 12.9f);

    auto* gate = engine::FindObjectOfType<StageTimeBlocker>();
    ASSERT_NE(gate, nullptr);
    gate->SetIsActivated(false);
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    EXPECT_EQ(goose->forwardsBlock, nullptr);
    StageTimeManager::instance()->CancelAutoPlayback();
    speed->speed = 5.0f;
    Step(60, kDt);
    EXPECT_GT(Now(), 14.0f);
    EXPECT_EQ(Where(cart).spline, "Path_Bridge");
}

TEST_F(StageTimeObjectControllerWalk, ScrubbingBackReplaysThePastAndForwardAgainGivesTheSamePlaces)
{
    // A quarter second off the whole seconds: at 10 s the cart is at the junction, which is both the
    // meadow's end and the bridge's start.
    Jump(0.25f);
    std::vector<std::pair<Sample, Sample>> forward;
    for (int i = 0; i < 12; ++i)
    {
        Jump(1.0f);
        forward.emplace_back(Where(cart), Where(goose));
    }
    const int32_t newest = cart->GetHistory()->activeIndex;
    const StageTimePeriod second = cart->GetHistory()->Get(1);
    for (int i = 11; i >= 1; --i)
    {
        Jump(-1.0f);
        SCOPED_TRACE(i);
        const Sample back = Where(cart);
        EXPECT_EQ(back.spline, forward[static_cast<size_t>(i - 1)].first.spline);
        EXPECT_FLOAT_EQ(back.offset, forward[static_cast<size_t>(i - 1)].first.offset);
    }
    Jump(-1.25f);
    EXPECT_EQ(cart->GetHistory()->activeIndex, 0);
    EXPECT_FLOAT_EQ(Where(cart).offset, 0.0f);
    // The past was stepped through, not rebuilt.
    EXPECT_EQ(cart->GetHistory()->Get(1).final.time, second.final.time);

    for (int i = 0; i < 3; ++i)
        Jump(4.0f);
    Jump(0.25f);
    EXPECT_NEAR(Now(), 12.25f, 1e-3f);
    EXPECT_EQ(Where(cart).spline, forward[11].first.spline);
    EXPECT_NEAR(Where(cart).offset, forward[11].first.offset, 1e-3f);
    EXPECT_NEAR(Where(goose).offset, forward[11].second.offset, 1e-3f);
    EXPECT_EQ(cart->GetHistory()->activeIndex, newest);
}

TEST_F(StageTimeObjectControllerWalk, AtTheSplineEndItStandsForEver)
{
    auto* gate = engine::FindObjectOfType<StageTimeBlocker>();
    gate->SetIsActivated(false);
    Jump(40.0f);
    const Sample end = Where(cart);
    EXPECT_EQ(end.spline, "Path_Bridge");
    EXPECT_FLOAT_EQ(end.offset, 10.0f);
    EXPECT_GE(cart->GetCurrentPeriod().final.time, std::numeric_limits<float>::max());
    Jump(100.0f);
    EXPECT_EQ(Where(cart).activeIndex, end.activeIndex);
    EXPECT_FLOAT_EQ(Where(cart).offset, 10.0f);
}

// A direction that cannot continue: the controller keeps its last valid period instead of pushing the
// empty one, and reports it once.
class DeadEndDirection : public StageTimeDirection
{
};

TEST_F(StageTimeObjectControllerWalk, AFailedGenerationIsNeverPushed)
{
    Jump(1.0f);
    StageTimePeriod active = cart->GetCurrentPeriod();
    auto* dead = cart->GetGameObject()->AddComponent<DeadEndDirection>();
    active.direction.Reset(dead);
    cart->GetHistory()->SetCurrent(active);
    const int32_t index = cart->GetHistory()->activeIndex;

    engine::test::LogCapture log;
    Jump(5.0f);
    Jump(1.0f);
    EXPECT_EQ(cart->GetHistory()->activeIndex, index);
    EXPECT_TRUE(cart->GetCurrentPeriod().IsValid());
    EXPECT_EQ(Where(cart).spline, "Path_Meadow");
    int reports = 0;
    for (const auto& entry : log.Entries())
        reports += entry.text.find("!!! SPLINE IS NULL") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

TEST_F(StageTimeObjectControllerWalk, AJumpOverMoreThanFortyPeriodsMovesFortyAndCatchesUpLater)
{
    // Plenty of directions on the meadow make a period every few centimetres.
    auto* gate = engine::FindObjectOfType<StageTimeBlocker>();
    gate->SetIsActivated(false);
    auto* history = cart->GetHistory();
    engine::test::LogCapture log;
    // Force many tiny periods by cutting: a branch every frame is the cheapest dense chain.
    for (int i = 0; i < 60; ++i)
    {
        Jump(0.05f);
        cart->BranchToNewSpline(cart->splineObject()->splinePosition());
    }
    const int32_t top = history->activeIndex;
    ASSERT_GT(top, 45);
    Jump(-Now());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "LoopLimit reached during Update()"));
    EXPECT_EQ(history->activeIndex, top - 40);
    Step(2, kDt);
    // Back at 0: on the first period that holds time 0.
    EXPECT_LE(history->activeIndex, 1);
}

TEST(StageTimeObjectController, StageTimeWithinAPeriodIsAlwaysFinite)
{
    struct Case
    {
        const char* name;
        float u, w, t0, t1, p0, p1, x;
    };
    const Case cases[] = {
        {"zero duration, speeds differ", 1.0f, 2.0f, 3.0f, 3.0f, 0.0f, 1.0f, 0.5f},
        {"deceleration to a stop, at the end", 2.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f},
        {"deceleration to a stop, past the end", 2.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0001f},
        {"constant speed", 2.0f, 2.0f, 1.0f, 2.0f, 0.0f, 2.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StageTimePeriod period;
        period.initial.speed = c.u;
        period.final.speed = c.w;
        period.initial.time = c.t0;
        period.final.time = c.t1;
        period.initial.offset = c.p0;
        period.final.offset = c.p1;
        const float t = StageTimeObjectController::CalculateStageTimeWithinPeriod(period, c.x);
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_GE(t, c.t0);
        EXPECT_LE(t, c.t1);
    }
}

}  // namespace
}  // namespace holms
