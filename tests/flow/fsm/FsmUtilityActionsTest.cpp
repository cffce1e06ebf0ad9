/*
 * Checks small state machine actions and the range-wrapping arithmetic. A test typically puts an
 * action into the state "Run" of a test machine, gives it constants, binds its outputs to the
 * machine's variables and steps some frames. The result is then read from those variables and from
 * the name of the state the machine ended in. Inputs have to be set before the first Step, because
 * that is when "Run" is entered and the action reads them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/fsm/SoundActions.h"
#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/fsm/UtilityActions.h"
#include "flow/fsm/VisualActions.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::FsmVariableType;
using engine::StateMachine;
using flowtest::MakeTestMachine;

namespace
{
class FsmUtilityActionsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
    }
};
}  // namespace

TEST(WrapValue, GivesTheOffsetAboveTheMinimumAndTheRangesAddedOrTakenOff)
{
    struct Case
    {
        float input, minimum, maximum, value;
        int32_t wraps;
    };
    const Case cases[] = {
        {7.5f, 2.0f, 5.0f, 2.5f, -1},  // the offset above the minimum, not 4.5
        {1.0f, 2.0f, 5.0f, 2.0f, 1},  {3.0f, 2.0f, 5.0f, 1.0f, 0},
        {5.0f, 2.0f, 5.0f, 0.0f, -1},  // the top of the range wraps to its bottom
        {-7.0f, 2.0f, 5.0f, 0.0f, 3}, {302.5f, 2.0f, 5.0f, 0.5f, -100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        const WrapResult<float> result = WrapValue(c.input, c.minimum, c.maximum);
        EXPECT_TRUE(result.valid);
        EXPECT_NEAR(result.value, c.value, 1e-4f);
        EXPECT_EQ(result.wraps, c.wraps);
    }
    // Whole numbers follow the same rule: 8 lies 6 above the minimum, which is two ranges of 3, so
    // both come off and 0 remains.
    const WrapResult<int32_t> whole = WrapValue(8, 2, 5);
    EXPECT_EQ(whole.value, 0);
    EXPECT_EQ(whole.wraps, -2);
    // -1 lies 3 below the minimum, so adding one range lands exactly on the bottom.
    const WrapResult<int32_t> below = WrapValue(-1, 2, 5);
    EXPECT_EQ(below.value, 0);
    EXPECT_EQ(below.wraps, 1);
    // The maximum has to be strictly above the minimum: equal bounds are refused just like
    // reversed ones.
    EXPECT_FALSE(WrapValue(1.0f, 5.0f, 5.0f).valid);
    EXPECT_FALSE(WrapValue(1, 5, 2).valid);
}

TEST_F(FsmUtilityActionsTest, WrapFloatWritesItsVariablesAndAnEmptyRangeLogsAndWritesNothing)
{
    StateMachine* machine = MakeTestMachine();
    machine->AddVariable("Out", FsmVariableType::Float).floatValue = -3.0f;
    machine->AddVariable("Count", FsmVariableType::Int);
    auto* wrap = machine->AddAction<WrapFloat>("Run");
    wrap->input = engine::FsmFloat(7.5f);
    wrap->minimum = engine::FsmFloat(2.0f);
    wrap->maximum = engine::FsmFloat(5.0f);
    wrap->outputResult = engine::FsmFloat::Bound("Out");
    wrap->outputWrapCount = engine::FsmInt::Bound("Count");
    Step();
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Out"), 2.5f);
    EXPECT_EQ(machine->GetVariable<int32_t>("Count"), -1);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");

    // The maximum now lies below the minimum. Out goes back to -3, which can never be an offset,
    // so an unwanted write would show.
    wrap->maximum = engine::FsmFloat(1.0f);
    machine->SetVariable("Out", -3.0f);
    engine::test::LogCapture log;
    // Runs the action a second time from "Done". No Step follows, so the action has to do its work
    // within SendEvent.
    machine->SendEvent("again");
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Out"), -3.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The wrap range's maximum must be above its minimum"));
}

TEST_F(FsmUtilityActionsTest, WaitWithNormalisedOutputCountsDownInOneToZeroModeThenSendsAndFinishes)
{
    StateMachine* machine = MakeTestMachine("Wait", false);
    machine->AddVariable("Progress", FsmVariableType::Float);
    auto* wait = machine->AddAction<WaitWithNormalisedOutput>("Run");
    // Half a second is 30 frames of 1/60 s, so each frame lowers the output by 1/30.
    wait->time = engine::FsmFloat(0.5f);
    wait->timerOutputMode = WaitWithNormalisedOutput::OutputMode::OneToZero;
    wait->normalisedTimerOutput = engine::FsmFloat::Bound("Progress");
    wait->finishEvent = engine::FsmEvent("yes");
    Step();  // entry writes 1, and the first frame takes 1/60 s off
    EXPECT_NEAR(machine->GetVariable<float>("Progress"), 1.0f - 1.0f / 30.0f, 1e-4f);
    // Fifteen frames in all make 0.25 s, half the wait: the output is near 0.5 and the event is
    // still unsent.
    Step(14);
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    EXPECT_NEAR(machine->GetVariable<float>("Progress"), 0.5f, 0.01f);
    // With 35 frames in all the wait has passed its end at frame 30, and the output rests at
    // exactly 0 instead of going negative.
    Step(20);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Progress"), 0.0f);
}

TEST_F(FsmUtilityActionsTest, WaitsWithoutTimeSendTheirEventOnEntry)
{
    StateMachine* boost = MakeTestMachine("Boost");
    auto* waitBoost = boost->AddAction<WaitWithBoost>("Run");
    waitBoost->time = engine::FsmFloat(0.0f);
    waitBoost->finishEvent = engine::FsmEvent("yes");
    StateMachine* normalised = MakeTestMachine("Normalised");
    auto* wait = normalised->AddAction<WaitWithNormalisedOutput>("Run");
    wait->time = engine::FsmFloat(0.0f);
    wait->finishEvent = engine::FsmEvent("yes");
    Step();
    EXPECT_EQ(boost->GetActiveStateName(), "Yes");
    EXPECT_EQ(normalised->GetActiveStateName(), "Yes");

    StateMachine* later = MakeTestMachine("Later");
    auto* waitLater = later->AddAction<WaitWithBoost>("Run");
    // The time is left alone on this action, which pins the default wait of one second.
    EXPECT_FLOAT_EQ(waitLater->time.value, 1.0f);
    waitLater->finishEvent = engine::FsmEvent("yes");
    // 30 frames are 0.5 s, too early to finish; 40 more make 70 frames, about 1.17 s.
    Step(30);
    EXPECT_EQ(later->GetActiveStateName(), "Run");
    Step(40);
    EXPECT_EQ(later->GetActiveStateName(), "Yes");
}

TEST_F(FsmUtilityActionsTest, CurveMapAndFloatLerpMapTheirInputs)
{
    StateMachine* machine = MakeTestMachine("Maths", false);
    machine->AddVariable("Mapped", FsmVariableType::Float);
    machine->AddVariable("Lerped", FsmVariableType::Float);
    auto* map = machine->AddAction<QZFsmAnimationCurveMap>("Run");
    // 15 lies halfway between 10 and 20, hence the 0.5 at which the curve is read. The curve rises
    // to 2 rather than 1, so a map that skipped it would give 150 and fail.
    map->inputVariable = engine::FsmFloat(15.0f);
    map->curveMapping = engine::FsmAnimationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    map->inRange = engine::FsmVector2(engine::Vector2(10.0f, 20.0f));
    map->outRange = engine::FsmVector2(engine::Vector2(100.0f, 200.0f));
    map->outVariable = engine::FsmFloat::Bound("Mapped");
    auto* lerp = machine->AddAction<FloatLerp>("Run");
    lerp->fromFloat = engine::FsmFloat(2.0f);
    lerp->toFloat = engine::FsmFloat(4.0f);
    lerp->amount = engine::FsmFloat(1.5f);  // clamped to 1
    lerp->storeResult = engine::FsmFloat::Bound("Lerped");
    Step();
    // The curve is read at 0.5 (giving 1), and 1 maps to 100 + 1 * 100.
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Mapped"), 200.0f);
    // Without the clamp the amount 1.5 would give 2 + 1.5 * 2 = 5.
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Lerped"), 4.0f);
}

TEST_F(FsmUtilityActionsTest, NullChecksReportAMissingObjectOnlyWhenItIsMissing)
{
    StateMachine* machine = MakeTestMachine("Checks");
    machine->AddAction<ErrorIfSceneObjectNull>("Run");
    machine->AddAction<ErrorIfObjectNull>("Run");
    // The check needs no Step: it looks at the actions' fields without running them. Problems come
    // in the order the actions were added, which the indexes below rely on.
    const auto problems = machine->CheckForErrors();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Checks"), std::string::npos);
    EXPECT_NE(problems[0].find("has a null scene object"), std::string::npos);
    EXPECT_NE(problems[1].find("Checks has a null Object which should not be allowed!"), std::string::npos)
        << problems[1];

    StateMachine* fine = MakeTestMachine("Fine");
    fine->AddAction<ErrorIfSceneObjectNull>("Run")->sceneObject =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(fine->GetGameObject()));
    EXPECT_TRUE(fine->CheckForErrors().empty());
}

TEST_F(FsmUtilityActionsTest, ToggleParticleEmitterWithoutToggleOnEnterStartsItsSystemsWhenTheStateIsLeft)
{
    auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    // Stopped first, so that playing later can only come from the action.
    particles->Stop();
    StateMachine* machine = MakeTestMachine("Particles", false);
    auto* toggle = machine->AddAction<ToggleParticleEmitter>("Run");
    toggle->enable = true;
    toggle->particleSystems = {
        engine::FsmGameObject(engine::Ref<engine::GameObject>(particles->GetGameObject()))};
    Step();
    // Entering the state leaves the particles alone; the switch waits for the state's exit.
    EXPECT_FALSE(particles->IsPlaying());
    machine->SendEvent("leave");
    EXPECT_TRUE(particles->IsPlaying());
    // The action's target list is empty again after the exit, so nothing is carried over to a
    // later entry.
    EXPECT_TRUE(toggle->targets.empty());
}

TEST_F(FsmUtilityActionsTest, SoundWithEventWhoseGroupPlaysNothingFinishesAtOnceAndSendsNothing)
{
    StateMachine* machine = MakeTestMachine();
    // Gives the finished event a place to go: had it been sent, the machine would end in "Yes" and
    // not in "Done".
    machine->AddTransition("Run", "played", "Yes");
    auto* play = machine->AddAction<SoundBankPlaySoundWithEventAdvanced>("Run");
    play->soundGroupName = engine::FsmString(std::string("NoSuchGroup"));
    play->finishedEvent = engine::FsmEvent("played");
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmUtilityActionsTest, ChangePlaylistWithAnEmptyNameWarnsWithBothNames)
{
    StateMachine* machine = MakeTestMachine();
    // Only the controller is named. The playlist name stays empty and shows up as [] in the
    // warning, and the action still finishes.
    machine->AddAction<SoundBankPlaylistChangePlaylist>("Run")->playlistControllerName = "Music";
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Failed to change playlist for controller [Music] to []"))
        << log.Describe();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}
