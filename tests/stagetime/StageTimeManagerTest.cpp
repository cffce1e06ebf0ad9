/*
 * Runs a StageTimeManager through engine frames and checks what its clocks, focus flags and log
 * entries show afterwards. The recurring pattern is to build a StageTimeTestLevel, install a
 * ScriptedController as the default, the pushed or the glitch controller, and call Step. In a
 * frame the manager asks the controller in charge for the new time, applies the answer and hands
 * the result back through the post-update; the cumulative, combined and shader clocks follow from
 * it. The controllers record their asks, post-updates, focus changes and clean-ups, so the order
 * of calls can be checked as well as the resulting times.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/controllers/StageTimeController_AutoPlay.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/tools/TrailerInputManager.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::Direction;
using holms::FloatRange;
using holms::StageTimeBlockers;
using holms::StageTimeManager;
using holms::TimeType;
using holms::TimeTypeUtils;
using stagetimetest::Advance;
using stagetimetest::ScriptedController;
using stagetimetest::StageTimeTestLevel;

namespace
{
// Length of a Step() called without a frame time. Expected real times below are multiples of it,
// so the two must stay equal.
constexpr float kFrame = 1.0f / 60.0f;

float Clock(TimeType type)
{
    return StageTimeManager::GetTime(type);
}

float Delta(TimeType type)
{
    return StageTimeManager::GetDeltaTime(type);
}

class StageTimeManagerTest : public EngineTest
{
};
}  // namespace

TEST_F(StageTimeManagerTest, InitialiseAddsARegistryAndStartsTheClocks)
{
    StageTimeTestLevel level(false, 3.0f);
    // The registry comes with the manager's first frame, not with the building of the level. Tests
    // that place a time block therefore call Step once before they use instance().
    EXPECT_FALSE(StageTimeBlockers::HasInstance());
    Step();
    ASSERT_TRUE(StageTimeBlockers::HasInstance());
    EXPECT_EQ(StageTimeBlockers::instance()->GetGameObject(), level.manager->GetGameObject());
    // No controller: stage time stands at its start and real time runs.
    EXPECT_FLOAT_EQ(Clock(TimeType::StageTime), 3.0f);
    EXPECT_FLOAT_EQ(Delta(TimeType::StageTime), 0.0f);
    EXPECT_FLOAT_EQ(Clock(TimeType::CumulativeIncreasing), 3.0f);
    EXPECT_FLOAT_EQ(Clock(TimeType::RealTime), kFrame);
    // The combined clock is stage time plus glitch time, here 3 + 0, so it starts at the level's
    // start time and not at zero.
    EXPECT_FLOAT_EQ(Clock(TimeType::AltTime_GlitchedOffset), 3.0f);
}

TEST_F(StageTimeManagerTest, DefaultControllerDrivesStageTimeWithTheHardLimits)
{
    StageTimeTestLevel level(false);
    Step();
    // A forwards block on stage time becomes the upper end of the range handed to the controller,
    // so the asks below carry limits of 0 to 9.
    StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 9.0f, 0.5f);
    auto scripted = std::make_shared<ScriptedController>();
    scripted->answer = Advance(0.5f);
    level.manager->SetDefaultTimeController(scripted);
    EXPECT_TRUE(scripted->focused);

    Step(3);
    EXPECT_FLOAT_EQ(level.Stage(), 1.5f);
    EXPECT_FLOAT_EQ(level.StageDelta(), 0.5f);
    ASSERT_EQ(scripted->asks.size(), 3u);
    EXPECT_EQ(scripted->asks[0].timeType, TimeType::StageTime);
    // An ask carries the time before the move and the post-update the time after it. The third ask
    // sees 1.0 and its post-update gets 1.5.
    EXPECT_EQ(scripted->asks[2].current, 1.0f);
    EXPECT_EQ(scripted->asks[0].limits, FloatRange(0.0f, 9.0f));
    EXPECT_EQ(scripted->postUpdates, (std::vector<float>{0.5f, 1.0f, 1.5f}));
}

// The limits are information for the controller, not a clamp in the manager. With a block at 1.0,
// an answer of 50 still lands on the clock, so a controller that is meant to respect blocks has to
// limit its own answer.
TEST_F(StageTimeManagerTest, AnswersOutsideTheLimitsAreAppliedAsReturned)
{
    StageTimeTestLevel level(false);
    Step();
    StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 1.0f, 0.1f);
    auto scripted = std::make_shared<ScriptedController>();
    scripted->answer = [](TimeType, float, FloatRange) { return 50.0f; };
    level.manager->SetDefaultTimeController(scripted);
    Step();
    EXPECT_FLOAT_EQ(level.Stage(), 50.0f);
}

// Fixes the order within a frame: the controller is asked first and real time moves afterwards. A
// controller that reads the real-time delta while answering is one frame behind, which shows as
// soon as the frame time changes.
TEST_F(StageTimeManagerTest, RealTimeIsTickedAfterTheController)
{
    StageTimeTestLevel level(false);
    auto scripted = std::make_shared<ScriptedController>();
    level.manager->SetDefaultTimeController(scripted);
    Step(2, 0.05);
    Step(1, 0.1);
    ASSERT_EQ(scripted->asks.size(), 3u);
    // Each ask sees the real delta of the frame before.
    EXPECT_FLOAT_EQ(scripted->asks[0].realDelta, 0.0f);
    EXPECT_FLOAT_EQ(scripted->asks[1].realDelta, 0.05f);
    // The third frame lasts 0.1 s, yet its ask still sees the 0.05 s of the second. The new delta
    // is readable only once the frame is over.
    EXPECT_FLOAT_EQ(scripted->asks[2].realDelta, 0.05f);
    EXPECT_FLOAT_EQ(Delta(TimeType::RealTime), 0.1f);
    EXPECT_FLOAT_EQ(Clock(TimeType::RealTime), 0.2f);
}

// The cumulative clock adds the absolute change of stage time, so it also grows while time runs
// backwards. From a start of 10 the moves are -0.5, +1.5, 0 and -0.75, which add 2.75 and give
// 12.75.
TEST_F(StageTimeManagerTest, CumulativeClockGrowsByTheDistanceTravelled)
{
    StageTimeTestLevel level(false, 10.0f);
    auto scripted = std::make_shared<ScriptedController>();
    // One answer for each of the four frames stepped below. The lambda indexes without a bounds
    // check, so another Step needs another entry here.
    const float answers[] = {9.5f, 11.0f, 11.0f, 10.25f};
    int frame = 0;
    scripted->answer = [&](TimeType, float, FloatRange) { return answers[frame++]; };
    level.manager->SetDefaultTimeController(scripted);
    Step();
    EXPECT_FLOAT_EQ(Clock(TimeType::CumulativeIncreasing), 10.5f);
    Step(3);
    EXPECT_FLOAT_EQ(Clock(TimeType::CumulativeIncreasing), 10.5f + 1.5f + 0.0f + 0.75f);
    EXPECT_FLOAT_EQ(Delta(TimeType::CumulativeIncreasing), 0.75f);
}

// Only the active controller is asked. The default plays one frame to 1.0, then the pushed one
// takes 0.25 off twice, and the default's count of asks stays at one.
TEST_F(StageTimeManagerTest, PushedControllerTakesOverFromTheDefault)
{
    StageTimeTestLevel level(false);
    auto byDefault = std::make_shared<ScriptedController>("default");
    byDefault->answer = Advance(1.0f);
    auto pushed = std::make_shared<ScriptedController>("pushed");
    pushed->answer = Advance(-0.25f);
    level.manager->SetDefaultTimeController(byDefault);
    Step();
    level.manager->PushTimeController(pushed);
    EXPECT_EQ(level.manager->activeController(), pushed.get());
    Step(2);
    EXPECT_FLOAT_EQ(level.Stage(), 0.5f);
    EXPECT_EQ(byDefault->asks.size(), 1u);
    EXPECT_EQ(pushed->postUpdates, (std::vector<float>{0.75f, 0.5f}));
}

// A glitch controller takes over the whole frame: the pushed controller is neither asked nor given
// a post-update, and stage time keeps its value with a delta of zero. The glitch clock gains 4 ×
// 0.125 = 0.5, so the combined clock reads 5 + 0.5.
TEST_F(StageTimeManagerTest, GlitchControllerDrivesTheGlitchClockWhileStageTimeStands)
{
    StageTimeTestLevel level(false, 4.0f);
    auto cinematic = std::make_shared<ScriptedController>("cinematic");
    cinematic->answer = Advance(1.0f);
    level.manager->PushTimeController(cinematic);
    Step();
    auto glitch = std::make_shared<ScriptedController>("glitch");
    glitch->answer = Advance(0.125f);
    level.manager->PushGlitchController(glitch);
    EXPECT_TRUE(glitch->focused);
    const size_t postUpdatesBefore = cinematic->postUpdates.size();

    Step(4);
    EXPECT_FLOAT_EQ(level.Stage(), 5.0f);
    EXPECT_FLOAT_EQ(level.StageDelta(), 0.0f);
    EXPECT_FLOAT_EQ(Clock(TimeType::AltTime_Glitch), 0.5f);
    EXPECT_EQ(glitch->asks.back().timeType, TimeType::AltTime_Glitch);
    EXPECT_EQ(cinematic->asks.size(), 1u);
    EXPECT_EQ(cinematic->postUpdates.size(), postUpdatesBefore);
    // Post-updates belong to stage time. The glitch controller gets none, even though it answered
    // in all four frames.
    EXPECT_TRUE(glitch->postUpdates.empty());
    // The combined clock is the sum, in time and in delta.
    EXPECT_FLOAT_EQ(Clock(TimeType::AltTime_GlitchedOffset), 5.5f);
    EXPECT_FLOAT_EQ(Delta(TimeType::AltTime_GlitchedOffset), 0.125f);
    // Real time is ticked in glitch frames too: one frame before the push and four after it.
    EXPECT_FLOAT_EQ(Clock(TimeType::RealTime), 5.0f * kFrame);

    // Stage time resumes from the 5.0 it stood at, so the next frame of the pushed controller
    // gives 6.0 with no jump for the frames in between.
    level.manager->PopGlitchController(glitch.get());
    EXPECT_FALSE(glitch->focused);
    Step();
    EXPECT_FLOAT_EQ(level.Stage(), 6.0f);
}

// One object can hold two roles at once. Popping it as glitch controller must not take the focus
// away, because as the default it is still the active controller and would otherwise go on driving
// time unfocused.
TEST_F(StageTimeManagerTest, PoppingTheGlitchControllerKeepsFocusWhenItIsAlsoTheActiveOne)
{
    StageTimeTestLevel level(false);
    auto shared = std::make_shared<ScriptedController>();
    level.manager->SetDefaultTimeController(shared);
    level.manager->PushGlitchController(shared);
    level.manager->PopGlitchController(shared.get());
    EXPECT_TRUE(shared->focused);
    EXPECT_EQ(level.manager->GetGlitchController(), nullptr);
}

TEST_F(StageTimeManagerTest, TrailerControllerDrivesRealTimeOnly)
{
    StageTimeTestLevel level(false, 2.0f);
    auto* trailer =
        engine::GameObject::Create("Trailer", level.scene)->AddComponent<holms::TrailerInputManager>();
    trailer->playbackSpeed = 3.0f;
    auto scripted = std::make_shared<ScriptedController>();
    scripted->answer = Advance(0.5f);
    level.manager->SetDefaultTimeController(scripted);
    Step();
    ASSERT_FLOAT_EQ(level.Stage(), 2.5f);
    level.manager->SetDefaultTimeController(trailer);
    Step(4, 0.1);
    // Stage time is left as the last frame before the trailer took over had it, delta included.
    EXPECT_FLOAT_EQ(level.Stage(), 2.5f);
    EXPECT_FLOAT_EQ(level.StageDelta(), 0.5f);
    EXPECT_EQ(scripted->postUpdates.size(), 1u);
    // Real time follows the trailer at three times the frame time, and is not ticked besides.
    EXPECT_NEAR(Clock(TimeType::RealTime), 0.1f / 6.0f + 4.0f * 0.3f, 1e-5f);
    EXPECT_NEAR(Delta(TimeType::RealTime), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Clock(TimeType::CumulativeIncreasing), 2.5f);
}

TEST_F(StageTimeManagerTest, ShaderClocksArePublishedEveryFrame)
{
    StageTimeTestLevel level(false, 1.0f);
    auto scripted = std::make_shared<ScriptedController>();
    scripted->answer = Advance(0.02f);
    level.manager->SetDefaultTimeController(scripted);
    Step(60);
    // The shader vector holds time / 20 in x, the time in y, the delta in z and 1 / delta in w.
    const engine::Vector4 scene = engine::Shader::GetGlobalVector("_SceneTime");
    const float sceneTime = Clock(TimeType::ContinuousSceneTime);
    EXPECT_FLOAT_EQ(scene.y, sceneTime);
    EXPECT_FLOAT_EQ(scene.x, sceneTime / 20.0f);
    EXPECT_FLOAT_EQ(scene.z, Delta(TimeType::ContinuousSceneTime));
    EXPECT_FLOAT_EQ(scene.w, 1.0f / scene.z);
    // The smoothed delta has settled on the stage delta after half a second.
    EXPECT_NEAR(scene.z, 0.02f, 1e-4f);
    // Entries 2 and 3 are one clock.
    EXPECT_EQ(&StageTimeManager::Get(TimeType::ContinuousSceneTime),
              &StageTimeManager::Get(TimeType::ContinuousSceneTimeDeprecated));
    // The glitch clock stands, and so does its shader clock (no minimum speed).
    const engine::Vector4 glitch = engine::Shader::GetGlobalVector("_GlitchTime");
    EXPECT_FLOAT_EQ(glitch.y, 0.0f);
    EXPECT_FLOAT_EQ(glitch.z, 0.0f);
    // With a delta of zero, w is one divided by zero and is published as infinity. A shader
    // reading it has to cope with that while the clock stands.
    EXPECT_TRUE(std::isinf(glitch.w));
}

// The scene shader clock has a minimum speed of 0.03 of real time, so shaders keep moving while
// stage time stands. At 1/60 s a frame that makes 0.0005 s per frame, and 120 frames give the
// smoothing time to settle there.
TEST_F(StageTimeManagerTest, SceneShaderClockCreepsForwardsWhileStageTimeStands)
{
    StageTimeTestLevel level(false);
    Step(120);
    EXPECT_FLOAT_EQ(level.Stage(), 0.0f);
    EXPECT_GT(Clock(TimeType::ContinuousSceneTime), 0.0f);
    EXPECT_NEAR(Delta(TimeType::ContinuousSceneTime), kFrame * 0.03f, 1e-6f);
}

// A refused answer counts as no movement: the time stays at 2.0, the delta is zero and the
// cumulative clock adds nothing. Letting one NaN through would spoil every later sum, since NaN
// plus any number is NaN.
TEST_F(StageTimeManagerTest, ANonFiniteAnswerIsRefusedAndTheTimeKept)
{
    StageTimeTestLevel level(false);
    auto scripted = std::make_shared<ScriptedController>();
    scripted->answer = Advance(1.0f);
    level.manager->SetDefaultTimeController(scripted);
    Step(2);
    // Opened after the two good frames, so the count covers the NaN frame alone and has to be
    // exactly one.
    LogCapture log;
    scripted->answer = [](TimeType, float, FloatRange) { return std::numeric_limits<float>::quiet_NaN(); };
    Step();
    EXPECT_FLOAT_EQ(level.Stage(), 2.0f);
    EXPECT_FLOAT_EQ(level.StageDelta(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(std::isfinite(Clock(TimeType::ContinuousSceneTime)));
    scripted->answer = [](TimeType, float, FloatRange) { return std::numeric_limits<float>::infinity(); };
    Step();
    EXPECT_FLOAT_EQ(level.Stage(), 2.0f);
    EXPECT_FLOAT_EQ(Clock(TimeType::CumulativeIncreasing), 2.0f);
}

// Stage time was a float sum of frame steps: a start at 2^19 s never moved (each frame's step was
// rounded away), at 2^18 s it ran almost twice as fast, and a plain run drifted (5.5 % fast after
// 16,384 s). A start past what a float clock can step by a frame is clamped, with an error.
class StageTimeManagerFarStartTest : public EngineTest, public ::testing::WithParamInterface<float>
{
};

// The limit holds for the size of the start time and keeps its sign: -1.0e9 ends at minus
// kMaxStageTimeStart. No controller is installed, so stage time still stands exactly at the
// clamped start after the step.
TEST_P(StageTimeManagerFarStartTest, AStartPastWhatAFloatClockCanStepIsClampedWithAnError)
{
    // Capturing starts before the level is built, so the error is caught whether it comes from the
    // set-up or from the first frame.
    LogCapture log;
    StageTimeTestLevel level(false, GetParam());
    Step();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "a float clock can step by a frame; starting at"))
        << log.Describe();
    EXPECT_EQ(level.Stage(), std::copysign(StageTimeManager::kMaxStageTimeStart, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Far, StageTimeManagerFarStartTest, ::testing::Values(524288.0f, 262144.0f, -1.0e9f));

// The clocks keep their sums in double: a long run's stage time keeps up with the frames played, to
// within a frame's step, where a float sum lost a sixteenth of every step from 2^16 s on.
TEST_F(StageTimeManagerTest, ALongRunKeepsUpWithTheFramesPlayed)
{
    // This is 2^16, where neighbouring floats lie 1/128 s apart. A step of 1/60 s is about 2.13 of
    // those and would round to 2, or 0.015625 s, losing a sixteenth. Over the 5,000 s played here
    // a float sum would fall about 312 s behind, far beyond the tolerance of one frame.
    constexpr double kStart = 65536.0;
    constexpr int kFrames = 300'000;
    StageTimeTestLevel level(false, static_cast<float>(kStart));
    auto* speed = level.manager->GetGameObject()->AddComponent<holms::StageTimeSpeedControl>();
    speed->speed = 1.0f;
    Step(kFrames, kFrame);
    // The speed control takes over in the first frame's start pass, so one frame less moves the clock.
    const double expected = kStart + static_cast<double>(kFrames - 1) * static_cast<double>(kFrame);
    EXPECT_NEAR(level.Stage(), expected, kFrame);
    EXPECT_NEAR(Clock(TimeType::CumulativeIncreasing), expected, kFrame);
    // Real time starts at zero and needs no controller, so its expected value counts every frame
    // stepped.
    EXPECT_NEAR(Clock(TimeType::RealTime), kFrames * static_cast<double>(kFrame), kFrame);
}

// The parameter is the start time given to the level, here NaN or an infinity of either sign.
class StageTimeManagerStartTest : public EngineTest, public ::testing::WithParamInterface<float>
{
};

// A non-finite start is replaced by 0 and not by the clamp limit, so infinity is treated
// differently from a very large finite start. Three frames of 0.5 then give 1.5 on both the stage
// and the cumulative clock.
TEST_P(StageTimeManagerStartTest, ANonFiniteStartTimeIsRefusedAndTheLevelStartsAtZero)
{
    LogCapture log;
    StageTimeTestLevel level(false, GetParam());
    auto scripted = std::make_shared<ScriptedController>();
    scripted->answer = Advance(0.5f);
    level.manager->SetDefaultTimeController(scripted);
    Step(3);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "is not a finite time; starting at 0")) << log.Describe();
    // The level is not frozen: the controller moves stage time on from 0.
    EXPECT_FLOAT_EQ(level.Stage(), 1.5f);
    EXPECT_FLOAT_EQ(Clock(TimeType::CumulativeIncreasing), 1.5f);
    EXPECT_TRUE(std::isfinite(Clock(TimeType::ContinuousSceneTime)));
}

INSTANTIATE_TEST_SUITE_P(NotFinite, StageTimeManagerStartTest,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity()));

// There is one pushed slot, not a stack: a second push unfocuses the first controller and cleans
// it up, and a pop goes straight to the default, not back to the first.
TEST_F(StageTimeManagerTest, PushingReplacesThePushedControllerAndKeepsTheDefaultUnfocused)
{
    StageTimeTestLevel level(false);
    auto byDefault = std::make_shared<ScriptedController>("default");
    level.manager->SetDefaultTimeController(byDefault);
    auto first = std::make_shared<ScriptedController>("first");
    auto second = std::make_shared<ScriptedController>("second");

    level.manager->PushTimeController(first);
    level.manager->PushTimeController(second);
    EXPECT_EQ(first->focusChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(first->cleanUps, 1);
    EXPECT_TRUE(second->focused);
    // Each push tells the default again that it has no focus, so a controller must accept the same
    // focus value twice in a row.
    EXPECT_EQ(byDefault->focusChanges, (std::vector<bool>{true, false, false}));

    level.manager->PopTimeController();
    EXPECT_FALSE(second->focused);
    EXPECT_EQ(second->cleanUps, 1);
    EXPECT_TRUE(byDefault->focused);
    EXPECT_EQ(level.manager->activeController(), byDefault.get());

    const size_t changes = byDefault->focusChanges.size();
    // Popping with nothing pushed does nothing: the default gets no second focus call and the
    // removed controller no second clean-up.
    level.manager->PopTimeController();
    EXPECT_EQ(byDefault->focusChanges.size(), changes);
    EXPECT_EQ(second->cleanUps, 1);
}

// A default set while another controller is pushed is stored but not active. It gains focus only
// when the pushed one goes.
TEST_F(StageTimeManagerTest, ANewDefaultStartsUnfocusedWhileSomethingIsPushed)
{
    StageTimeTestLevel level(false);
    auto pushed = std::make_shared<ScriptedController>("pushed");
    level.manager->PushTimeController(pushed);
    auto byDefault = std::make_shared<ScriptedController>("default");
    level.manager->SetDefaultTimeController(byDefault);
    EXPECT_FALSE(byDefault->focused);
    level.manager->PopTimeController();
    EXPECT_TRUE(byDefault->focused);
}

// A clean-up may call back into the manager and push another controller in the middle of a pop or
// push. The manager therefore has to look at the pushed slot again after each clean-up, not assume
// that it is empty.
TEST_F(StageTimeManagerTest, AControllerPushedFromACleanUpIsReplacedToo)
{
    StageTimeTestLevel level(false);
    auto byDefault = std::make_shared<ScriptedController>("default");
    level.manager->SetDefaultTimeController(byDefault);
    auto first = std::make_shared<ScriptedController>("first");
    auto followUp = std::make_shared<ScriptedController>("follow-up");
    first->onCleanUp = [&] { level.manager->PushTimeController(followUp); };
    level.manager->PushTimeController(first);

    // Popping: the follow-up pushed by the clean-up stays pushed, and the default stays unfocused.
    level.manager->PopTimeController();
    EXPECT_EQ(level.manager->GetPushedController(), followUp.get());
    EXPECT_FALSE(byDefault->focused);

    // Pushing over it: whatever a clean-up pushes is cleaned up in turn.
    auto last = std::make_shared<ScriptedController>("last");
    followUp->onCleanUp = [&] { level.manager->PushTimeController(first); };
    // Without this the two clean-ups would push each other in turn and the push below could not
    // finish. Now followUp is cleaned up, which pushes first, which is cleaned up for the second
    // time, and then last moves in.
    first->onCleanUp = nullptr;
    level.manager->PushTimeController(last);
    EXPECT_EQ(level.manager->GetPushedController(), last.get());
    EXPECT_EQ(first->cleanUps, 2);
    EXPECT_EQ(followUp->cleanUps, 1);
}

// Pushing the controller that is already pushed is recognised and ignored. Treated as a
// replacement, it would be cleaned up and then used again.
TEST_F(StageTimeManagerTest, PushingThePushedControllerAgainChangesNothing)
{
    StageTimeTestLevel level(false);
    auto pushed = std::make_shared<ScriptedController>();
    level.manager->PushTimeController(pushed);
    level.manager->PushTimeController(pushed);
    EXPECT_EQ(pushed->cleanUps, 0);
    EXPECT_TRUE(pushed->focused);
}

TEST_F(StageTimeManagerTest, AControllerThatRemovesItselfStillCompletesTheFrame)
{
    StageTimeTestLevel level(false);
    auto byDefault = std::make_shared<ScriptedController>("default");
    level.manager->SetDefaultTimeController(byDefault);
    auto pushed = std::make_shared<ScriptedController>("pushed");
    StageTimeManager* manager = level.manager;
    // The pop happens while the manager is waiting for this very answer, so the manager must hold
    // its own reference to the controller until the frame is over.
    pushed->answer = [manager](TimeType, float current, FloatRange)
    {
        manager->PopTimeController();
        return current + 2.0f;
    };
    level.manager->PushTimeController(pushed);
    std::weak_ptr<ScriptedController> watch = pushed;
    // Drops the test's own reference, so from here the controller lives only as long as the
    // manager keeps it. The weak pointer watches without prolonging that.
    pushed.reset();
    Step();
    // Still alive through its own frame: its answer applied and its post-update called.
    EXPECT_FLOAT_EQ(level.Stage(), 2.0f);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->postUpdates, (std::vector<float>{2.0f}));
    EXPECT_TRUE(byDefault->focused);
    // The next frame lets go of the removed controller, so the extra lifetime is limited and
    // nothing leaks.
    Step();
    EXPECT_TRUE(watch.expired());
}

// The typed lookup checks the active controller only. While auto playback is pushed, the scripted
// default is still installed but no longer found.
TEST_F(StageTimeManagerTest, ActiveControllerOfAType)
{
    StageTimeTestLevel level(false);
    auto scripted = std::make_shared<ScriptedController>();
    level.manager->SetDefaultTimeController(scripted);
    EXPECT_EQ(level.manager->GetActiveTimeController<ScriptedController>(), scripted.get());
    EXPECT_EQ(level.manager->GetActiveTimeController<holms::StageTimeController_AutoPlay>(), nullptr);
    level.manager->BeginAutoPlayback(1.0f);
    EXPECT_NE(level.manager->GetActiveTimeController<holms::StageTimeController_AutoPlay>(), nullptr);
    EXPECT_EQ(level.manager->GetActiveTimeController<ScriptedController>(), nullptr);
    level.manager->CancelAutoPlayback();
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
    EXPECT_TRUE(scripted->focused);
}

// Cancelling removes the pushed controller only if it is the auto playback one. A pushed
// controller of another type keeps its place.
TEST_F(StageTimeManagerTest, CancelAutoPlaybackLeavesOtherControllersAlone)
{
    StageTimeTestLevel level(false);
    auto pushed = std::make_shared<ScriptedController>();
    level.manager->PushTimeController(pushed);
    level.manager->CancelAutoPlayback();
    EXPECT_EQ(level.manager->GetPushedController(), pushed.get());
}

// The manager takes a raw pointer for components, or for objects already owned by a shared_ptr. An
// object on the stack is neither, so it is refused with one error and the default stays empty.
TEST_F(StageTimeManagerTest, ControllersThatAreNotComponentsMustBeShared)
{
    StageTimeTestLevel level(false);
    ScriptedController onTheStack;
    LogCapture log;
    level.manager->SetDefaultTimeController(&onTheStack);
    EXPECT_EQ(level.manager->GetDefaultController(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The manager must notice when a component controller is destroyed behind its back. The getter
// then returns null, and the following frame runs as if no controller were set, with stage time
// standing.
TEST_F(StageTimeManagerTest, DestroyedComponentControllerReadsAsNone)
{
    StageTimeTestLevel level(false);
    auto* trailer =
        engine::GameObject::Create("Trailer", level.scene)->AddComponent<holms::TrailerInputManager>();
    level.manager->SetDefaultTimeController(trailer);
    engine::Object::Destroy(trailer->GetGameObject());
    Step();
    EXPECT_EQ(level.manager->GetDefaultController(), nullptr);
    Step();
    EXPECT_FLOAT_EQ(Delta(TimeType::StageTime), 0.0f);
}

TEST_F(StageTimeManagerTest, WithoutAManagerEveryClockReadsZero)
{
    EXPECT_FLOAT_EQ(TimeTypeUtils::GetTime(TimeType::StageTime), 0.0f);
    EXPECT_FLOAT_EQ(TimeTypeUtils::GetDeltaTime(TimeType::RealTime), 0.0f);
    // Opened after the two reads, so the one error counted belongs to the write.
    LogCapture log;
    StageTimeManager::SetTime(TimeType::StageTime, 4.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(TimeTypeUtils::GetTime(TimeType::StageTime), 0.0f);
}

// NONE has no clock, so a write to it is dropped. Values past either end of the table, here 12 and
// -1, also read zero instead of reaching outside it.
TEST_F(StageTimeManagerTest, NoneAndValuesOutsideTheTableReadZero)
{
    StageTimeTestLevel level(false);
    Step();
    StageTimeManager::SetTime(TimeType::NONE, 5.0f);
    EXPECT_FLOAT_EQ(TimeTypeUtils::GetTime(TimeType::NONE), 0.0f);
    EXPECT_FLOAT_EQ(TimeTypeUtils::GetTime(static_cast<TimeType>(12)), 0.0f);
    EXPECT_FLOAT_EQ(TimeTypeUtils::GetTime(static_cast<TimeType>(-1)), 0.0f);
}

// Setting a time by hand counts as a move: the delta becomes the distance from the old time, here
// 3 - 0.
TEST_F(StageTimeManagerTest, SetTimeMovesAClockByHand)
{
    StageTimeTestLevel level(false);
    Step();
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 3.0f);
    EXPECT_FLOAT_EQ(Clock(TimeType::AltTime_Glitch), 3.0f);
    EXPECT_FLOAT_EQ(Delta(TimeType::AltTime_Glitch), 3.0f);
}

// No Step runs here, so the clock can be set and read before the first frame. Outside play the
// static getters still find the manager through the open scene.
TEST_F(StageTimeManagerTest, EditorPreviewReadsTheManagerOfTheOpenScene)
{
    StageTimeTestLevel level(false);
    level.manager->GetClock(TimeType::StageTime)->SetTime(7.0f, 0.0f);
    engine::Application::SetIsPlaying(false);
    EXPECT_FLOAT_EQ(Clock(TimeType::StageTime), 7.0f);
}

TEST_F(StageTimeManagerTest, SmoothingTimeComesFromTheGlobalSettings)
{
    StageTimeTestLevel level(false);
    EXPECT_FLOAT_EQ(level.manager->smoothingTime(), 0.1f);
}

TEST_F(StageTimeManagerTest, ASpeedControlBecomesTheDefaultAndPlaysAtItsSpeed)
{
    StageTimeTestLevel level(false, 1.0f);
    auto* speedControl =
        engine::GameObject::Create("Speed", level.scene)->AddComponent<holms::StageTimeSpeedControl>();
    speedControl->speed = 2.0f;
    // It registers in the start pass, ahead of the frame's update, so it plays from the first frame.
    Step(1, 0.25);
    EXPECT_EQ(level.manager->GetDefaultController(), speedControl);
    EXPECT_TRUE(speedControl->isFocused());
    EXPECT_FLOAT_EQ(level.Stage(), 1.5f);
    // Two more frames add 2 × 0.25 s × speed 2 = 1.0.
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(level.Stage(), 2.5f);
}
