/*
 * Tests actions that hand the stage clock to a pushed time controller and wait for it to end.
 * Entering the state pushes the controller on the manager; while it is there it decides how time
 * moves, and when it is popped the action sends its event. A controller can end by itself, by
 * another taking the clock, or by the state being left. The tests therefore watch the pushed
 * controller, the clock's time and the active state together. The last test needs no running clock
 * and checks only the configuration errors.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/PushedTimeActions.h"
#include "splines/SplineMarker.h"
#include "stagetime/controllers/StageTimeController_AutoPlay.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/controllers/StageTimeController_Focus.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/controllers/StageTimeController_Lerp.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/interaction/lantern/LightTestRig.h"

using namespace holms;
using engine::StateMachine;
using flowtest::MakeTestMachine;
using flowtest::Var;

namespace
{
// The interaction test level: Odile 2 m along a 40 m path at 2 m/s of stage time; the clock's own speed
// control plays it at 0 unless a test sets it, and frames are 1/8 s.
class FsmPushedTimeActionsTest : public holms::test::LightTestRig
{
protected:
    /// Another controller takes the clock: the pushed one is popped by the manager.
    void PushAnother() { manager->PushTimeController(std::make_shared<StageTimeController_AutoPlay>(0.0f)); }
};
}  // namespace

TEST_F(FsmPushedTimeActionsTest, AFocusHoldsTheClockForItsPauseThenSendsItsEventAndFinishes)
{
    StateMachine* machine = MakeTestMachine("Focus");
    auto* focus = machine->AddAction<FocusCameraTakeover>("Run");
    focus->focus.pauseTime = 1.0f;
    focus->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    // The clock's own control would now advance time. Without this the clock would stand still
    // anyway, and the check for a held time would prove nothing.
    speed->speed = 1.0f;
    EXPECT_NE(dynamic_cast<StageTimeController_Focus*>(manager->GetPushedController()), nullptr);
    const float held = Now();
    // Six frames of 1/8 s are 0.75 s, short of the 1 s pause. The four further frames allowed
    // below are enough to pass its end.
    Step(6, kFrame);
    EXPECT_FLOAT_EQ(Now(), held) << "time stands while the camera focuses";
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    ASSERT_TRUE(StepUntil([&] { return machine->GetActiveStateName() == "Yes"; }, 4));
    EXPECT_EQ(manager->GetPushedController(), nullptr);
    Step(2, kFrame);
    EXPECT_GT(Now(), held) << "the clock's own control plays on";
}

TEST_F(FsmPushedTimeActionsTest, AnInteractionCutInPlaysAheadHoldsAndComesBackThenSendsItsEvent)
{
    StateMachine* machine = MakeTestMachine("CutIn");
    auto* cutIn = machine->AddAction<InteractionCutIn>("Run");
    cutIn->settings.animationDuration = 1.0f;
    cutIn->settings.pauseDuration = 0.25f;
    cutIn->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    // Read while the controller is still pushed, since it is popped at the end and its start time
    // is needed for the comparison afterwards.
    const float begin =
        dynamic_cast<StageTimeController_Interaction*>(manager->GetPushedController())->stageTimeBegin;
    float highest = begin;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // The peak has to be sampled as the frames go by: when the state changes, the clock is
            // already back at its start.
            highest = std::max(highest, Now());
            return machine->GetActiveStateName() == "Yes";
        },
        40));
    // With an animation duration of 1 the clock gets 1 s past its start, and the hold adds nothing
    // to that.
    EXPECT_NEAR(highest, begin + 1.0f, 1e-4f);
    EXPECT_NEAR(Now(), begin, 1e-4f);
    EXPECT_EQ(manager->GetPushedController(), nullptr);
}

// A lerp goes to its time, or to the moment a controller reaches a marker (plus its time as an offset),
// and says which way it ended: arrived, or cancelled by another controller taking the clock. The cases
// run one after another on one clock.
TEST_F(FsmPushedTimeActionsTest, ALerpGoesToItsTargetAndSaysWhetherItArrivedOrWasCancelled)
{
    SplineMarker* pastGate = AddMarker<SplineMarker>("PastGate", path, 12.0f);
    struct Case
    {
        const char* name;
        bool atMarker;
        float targetTime;
        bool cancel;
        float target;
        const char* ending;
    };
    // Odile stands 2 m along the path at time 0 and walks 2 m a second: 12 m is at 5 s.
    const Case cases[] = {{"to a time", false, 3.0f, false, 3.0f, "Yes"},
                          {"to the marker", true, 0.0f, false, 5.0f, "Yes"},
                          {"to the marker and on", true, 0.5f, false, 5.5f, "Yes"},
                          {"cancelled", false, 3.0f, true, 3.0f, "No"}};
    StartWithFrames();
    // The clock is not reset between cases, so each lerp starts where the last one ended: at 0, 3,
    // 5 and 5.5. The cancelled one aims at 3 from 5.5 and would run backwards. It comes last, as
    // its test controller is not popped again here.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StateMachine* machine = MakeTestMachine(std::string("Lerp ") + c.name, false);
        auto* lerp = machine->AddAction<LerpToTime>("Run");
        // Checks the default of 1 before the next lines replace it with 2.
        EXPECT_FLOAT_EQ(lerp->speed.value, 1.0f);
        lerp->targetTime = engine::FsmFloat(c.targetTime);
        lerp->speed = engine::FsmFloat(2.0f);
        // With a marker set, targetTime becomes an offset to the arrival time: 5 + 0.5 gives the
        // 5.5 of the third case. The controller says whose arrival at the marker counts.
        if (c.atMarker)
        {
            lerp->atMarker = Var(pastGate->GetGameObject());
            lerp->controller = Var(odile.controller->GetGameObject());
        }
        lerp->onArrivedEvent = engine::FsmEvent("yes");
        lerp->onCancelledEvent = engine::FsmEvent("no");
        Step(1, kFrame);
        const auto* pushed = dynamic_cast<StageTimeController_Lerp*>(manager->GetPushedController());
        ASSERT_NE(pushed, nullptr);
        // The target is fixed as soon as the controller is pushed, so it can be checked for the
        // cancelled case too.
        EXPECT_NEAR(pushed->target, c.target, 1e-3f);
        if (c.cancel)
        {
            PushAnother();
        }
        ASSERT_TRUE(StepUntil([&] { return machine->GetActiveStateName() != "Run"; }, 20));
        EXPECT_EQ(machine->GetActiveStateName(), c.ending);
        if (!c.cancel)
        {
            // The clock's own speed is 0 here, so after the lerp is popped time stays where it
            // arrived. A cancelled lerp stops short, and its time is not checked.
            EXPECT_NEAR(Now(), c.target, 1e-3f);
        }
        machine->SendEvent("leave");
    }
}

TEST_F(FsmPushedTimeActionsTest,
       AnAutomaticPlaybackPlaysOnUntilAnotherControllerTakesTheClockOrItsStateIsLeft)
{
    StateMachine* machine = MakeTestMachine("Play", false);
    auto* play = machine->AddAction<AutoPlayTime>("Run");
    play->speed = engine::FsmFloat(2.0f);
    play->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    ASSERT_NE(dynamic_cast<StageTimeController_AutoPlay*>(manager->GetPushedController()), nullptr);
    const float start = Now();
    Step(4, kFrame);
    // Four frames of 1/8 s at speed 2 move the clock by 1 s.
    EXPECT_NEAR(Now() - start, 4 * kFrame * 2.0, 1e-4);
    // Leaving pops the controller at once, without a Step(). The machine ends in "Idle" and not in
    // "Yes", so the finished event did not redirect it.
    machine->SendEvent("leave");
    EXPECT_EQ(manager->GetPushedController(), nullptr) << "leaving the state ends the playback";
    EXPECT_EQ(machine->GetActiveStateName(), "Idle");

    // Entering the state again pushes a new playback immediately, this time to be ended by another
    // controller. That route does send the finished event.
    machine->SendEvent("again");
    ASSERT_NE(dynamic_cast<StageTimeController_AutoPlay*>(manager->GetPushedController()), nullptr);
    PushAnother();
    ASSERT_TRUE(StepUntil([&] { return machine->GetActiveStateName() == "Yes"; }, 2));
}

TEST_F(FsmPushedTimeActionsTest, AFocusThatHoldsNoTimeAndALerpOfNoSpeedAreReported)
{
    StateMachine* machine = MakeTestMachine("Checks", false);
    // Zero is the limit for both settings and already counts as an error. The problems come back
    // in the order in which the actions were added.
    machine->AddAction<FocusCameraTakeover>("Run")->focus.pauseTime = 0.0f;
    machine->AddAction<LerpToTime>("Run")->speed = engine::FsmFloat(0.0f);
    const auto problems = machine->CheckForErrors();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("The focus must hold time for more than 0 s"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("Speed must be > 0"), std::string::npos) << problems[1];
}
