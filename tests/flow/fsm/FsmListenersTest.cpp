/*
 * Drives state machine actions that wait on something outside their machine: static events, the
 * stage clock or an accumulator component. An action goes on the "Run" state, Step() enters that
 * state, and the name of the active state afterwards shows which FSM event the action sent. Raised
 * events reach the machine synchronously, so the checks after a Raise need no further Step(). The
 * static events and AltTimeManager::IsActive are shared by all machines, which is why the tests
 * count listeners and the fixture resets the flag.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/GameStateManager.h"
#include "flow/fsm/StageTimeSensors.h"
#include "flow/fsm/StateListeners.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/clock/TimeAccumulator.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/support/EngineTest.h"

using namespace holms;
using engine::StateMachine;
using flowtest::MakeTestMachine;

namespace
{
class FsmListenersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        // IsActive is static, so a value left by earlier code would otherwise be what an entry
        // check reads.
        AltTimeManager::IsActive = false;
    }
    void TearDown() override
    {
        // Cleared again because the glitch time test ends with the flag still true.
        AltTimeManager::IsActive = false;
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(FsmListenersTest, OnGameStateChangedSendsOnlyForItsStateAndStopsListeningOnExit)
{
    StateMachine* machine = MakeTestMachine("States", false);
    auto* listener = machine->AddAction<OnGameStateChanged>("Run");
    listener->state = GameStateManager::State::Map;
    listener->everyFrame = true;
    listener->onStateChange = engine::FsmEvent("yes");
    Step();
    // Entering "Run" has added exactly one listener; the raise for Holm below must leave it in
    // place.
    EXPECT_EQ(GameStateManager::OnStateChanged.Count(), 1u);
    GameStateManager::OnStateChanged.Raise(GameStateManager::State::Holm);
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    // The transition happens inside Raise: the machine moves to "Yes" and the exit removes the
    // listener while the event is still being raised. OnStateChanged therefore has to cope with a
    // listener that leaves during its own call.
    GameStateManager::OnStateChanged.Raise(GameStateManager::State::Map);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    EXPECT_EQ(GameStateManager::OnStateChanged.Count(), 0u);
}

TEST_F(FsmListenersTest, OnLoadLevelStartedAndOnGamePausedTurnTheirEventsIntoTransitions)
{
    StateMachine* loading = MakeTestMachine("Loading", false);
    loading->AddAction<OnLoadLevelStarted>("Run")->onLoadSceneStarted = engine::FsmEvent("yes");
    StateMachine* pausing = MakeTestMachine("Pausing", false);
    auto* paused = pausing->AddAction<OnGamePaused>("Run");
    paused->everyFrame = true;
    paused->onPaused = engine::FsmEvent("yes");
    paused->onUnpaused = engine::FsmEvent("no");
    Step();
    GameLoadingScreen::OnLoadSceneStarted.Raise();
    EXPECT_EQ(loading->GetActiveStateName(), "Yes");
    PauseMenu::OnGameUnpaused.Raise();
    EXPECT_EQ(pausing->GetActiveStateName(), "No");

    // Without `everyFrame` it reports the pause state once and finishes.
    StateMachine* once = MakeTestMachine("Once", false);
    auto* check = once->AddAction<OnGamePaused>("Run");
    check->onPaused = engine::FsmEvent("yes");
    check->onUnpaused = engine::FsmEvent("no");
    Step();
    // The expectation is read from IsPaused() itself, so it holds whichever pause state the test
    // starts in.
    EXPECT_EQ(once->GetActiveStateName(), GameStateManager::IsPaused() ? "Yes" : "No");
}

TEST_F(FsmListenersTest, OnGlitchTimeChangeHearsTheStartAndEndOfGlitchTimeAndChecksOnEntry)
{
    StateMachine* machine = MakeTestMachine("Glitch", false);
    machine->AddTransition("Yes", "no", "No");
    auto* listener = machine->AddAction<OnGlitchTimeChange>("Run");
    listener->onEnterGlitchTime = engine::FsmEvent("yes");
    listener->onExitedGlitchTime = engine::FsmEvent("no");
    // Entry sends nothing here: checkOnEnter is not set and glitch time is inactive, so the
    // machine waits for the raised event.
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    AltTimeManager::OnEnabledGlitchTime.Raise();
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");

    // The end of glitch time gets a fresh machine, because the first one has already left "Run"
    // and its listener with it.
    StateMachine* exiting = MakeTestMachine("Exiting", false);
    auto* exitListener = exiting->AddAction<OnGlitchTimeChange>("Run");
    exitListener->onExitedGlitchTime = engine::FsmEvent("no");
    Step();
    float target = 0.0f;
    AltTimeManager::OnDisabledGlitchTime.Raise(1.0f, target);
    EXPECT_EQ(exiting->GetActiveStateName(), "No");

    // Set before the third machine enters "Run". No start event is raised for that machine, so
    // only the entry check can bring it to "Yes".
    AltTimeManager::IsActive = true;
    StateMachine* checking = MakeTestMachine("Checking", false);
    auto* checker = checking->AddAction<OnGlitchTimeChange>("Run");
    checker->checkOnEnter = true;
    checker->onEnterGlitchTime = engine::FsmEvent("yes");
    Step();
    EXPECT_EQ(checking->GetActiveStateName(), "Yes");
}

TEST_F(FsmListenersTest, StageTimeTriggerWithToleranceZeroSendsEqualOnlyAtExactEquality)
{
    struct Case
    {
        float stageTime;
        float tolerance;
        const char* expected;
    };
    // Read once for all cases. The first case compares with zero tolerance, so it holds only while
    // the clock still shows exactly this value when Step() runs the trigger.
    const float now = TimeTypeUtils::GetTime(TimeType::StageTime);
    // The expected name says how the trigger's time lies against the clock: now - 0.001 is "Less".
    // The last case differs by 0.001, which is inside its tolerance of 0.01, so it gives "Equal"
    // where zero tolerance gave "Greater".
    const Case cases[] = {
        {now, 0.0f, "Equal"},
        {now - 0.001f, 0.0f, "Less"},
        {now + 0.001f, 0.0f, "Greater"},
        {now + 0.001f, 0.01f, "Equal"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        StateMachine* machine = MakeTestMachine("Trigger", false);
        for (const char* state : {"Equal", "Less", "Greater"})
        {
            // One string serves as state name and event name, so the active state directly names
            // the event that was sent.
            machine->AddState(state);
            machine->AddTransition("Run", state, state);
        }
        auto* trigger = machine->AddAction<StageTimeTrigger>("Run");
        trigger->stageTime = engine::FsmFloat(c.stageTime);
        trigger->tolerance = engine::FsmFloat(c.tolerance);
        trigger->equal = engine::FsmEvent("Equal");
        trigger->lessThan = engine::FsmEvent("Less");
        trigger->greaterThan = engine::FsmEvent("Greater");
        Step();
        EXPECT_EQ(machine->GetActiveStateName(), c.expected);
    }

    // This machine is never stepped: CheckForErrors looks at the configured action, which has none
    // of its three events set.
    StateMachine* silent = MakeTestMachine("Silent", false);
    silent->AddAction<StageTimeTrigger>("Run");
    const auto problems = silent->CheckForErrors();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Action sends no events!"), std::string::npos);
}

TEST_F(FsmListenersTest, TimeBlockElasticityIsOffWithoutPushBack)
{
    StateMachine* machine = MakeTestMachine("Elastic", false);
    // Starting at 5 makes the final 0 meaningful: the action must have written it through the
    // bound variable.
    machine->AddVariable("Elasticity", engine::FsmVariableType::Float).floatValue = 5.0f;
    auto* elastic = machine->AddAction<QZAction_TimeBlockElasticity>("Run");
    elastic->currentElasticity = engine::FsmFloat::Bound("Elasticity");
    elastic->isOff = engine::FsmEvent("no");
    elastic->isActive = engine::FsmEvent("yes");
    Step(2);
    EXPECT_EQ(machine->GetActiveStateName(), "No");
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Elasticity"), 0.0f);
}

TEST_F(FsmListenersTest, OnAccumulatorChangedSendsFromTheChangeThatReachesTheTriggerUntilTheSignTurns)
{
    auto* accumulator = engine::GameObject::Create("Accumulator")->AddComponent<TimeAccumulator>();
    StateMachine* machine = MakeTestMachine("Accumulating", false);
    machine->AddState("Pos");
    machine->AddState("Neg");
    machine->AddTransition("Run", "pos", "Pos");
    machine->AddTransition("Run", "neg", "Neg");
    auto* listener = machine->AddAction<OnAccumulatorChanged>("Run");
    // The accumulator sits on an object other than the machine's, so the owner option has to name
    // that object explicitly.
    listener->accumulator.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    listener->accumulator.gameObject =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(accumulator->GetGameObject()));
    listener->onMovedPositive = engine::FsmEvent("pos");
    listener->onMovedNegative = engine::FsmEvent("neg");
    Step();

    struct Change
    {
        float delta;
        const char* expected;
    };
    // The listener sums deltas of one sign: 0.05 + 0.05 reaches 0.1 and sends, and 0.11 sends
    // again. Then -0.05 starts a new sum, and adding -0.06 makes -0.11, which sends the negative
    // event. The last 0.05 starts over and stays below the trigger.
    const Change changes[] = {
        {0.05f, "Run"},  {0.05f, "Pos"},   // the change that brings the sum to 0.1 sends
        {0.01f, "Pos"},                    // and so does every later one the same way
        {-0.05f, "Run"}, {-0.06f, "Neg"},  // a change of the other sign resets the positive sum
        {0.05f, "Run"},
    };
    // The total begins far above 0.1, so a listener that compared the total instead of the summed
    // deltas would already send at the first change.
    float amount = 1.0f;
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.delta);
        amount += change.delta;
        accumulator->OnChanged.Raise(amount, change.delta);
        EXPECT_EQ(machine->GetActiveStateName(), change.expected);
        // Brings the machine back to "Run" for the next change. The sum has to survive this, or
        // the second 0.05 would not reach 0.1.
        machine->SendEvent("again");
        EXPECT_EQ(accumulator->OnChanged.Count(), 1u);  // leaving and entering again leaves one listener
    }
}
