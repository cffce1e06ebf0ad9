/*
 * Runs the state-machine actions that set, read and compare the act, block stage time, block input
 * and start the constellation cutscene. Each test creates the scene object an action works on, or
 * leaves it out on purpose, puts the action in the "Run" state of a test machine and steps frames.
 * It then checks two things: the effect on the scene object or the log, and the state the machine
 * ended in, which shows whether the action finished or sent its event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/ActActions.h"
#include "flow/fsm/LevelActions.h"
#include "flow/fsm/TimeActions.h"
#include "flow/levels/ActManager.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::FsmVariableType;
using engine::StateMachine;
using flowtest::MakeTestMachine;

namespace
{
class FlowActionsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
    }

    // The starting act is set explicitly, so a later check can tell a change made by an action
    // from the value the manager began with.
    ActManager* MakeActs(Act act)
    {
        auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
        acts->SetAct(act);
        return acts;
    }
};
}  // namespace

TEST_F(FlowActionsTest, SetActAndSetActFromVariableSetTheActAndFinish)
{
    ActManager* acts = MakeActs(Act::Act1);
    StateMachine* machine = MakeTestMachine();
    machine->AddAction<SetAct>("Run")->act = Act::Act3;
    Step();
    EXPECT_EQ(acts->currentAct(), Act::Act3);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");

    // The first machine already rests in "Done", which holds no actions, so it cannot set Act3
    // again while this one runs.
    StateMachine* fromVariable = MakeTestMachine("FromVariable");
    engine::FsmVariable& held = fromVariable->AddVariable("Next", FsmVariableType::Enum);
    // The type name has to match the enumeration the action reads; the next test shows a variable
    // with another name being refused.
    held.enumType = "Act";
    held.intValue = static_cast<int32_t>(Act::LevelOuttro);
    fromVariable->AddAction<SetActFromVariable>("Run")->actValue = engine::FsmValue<Act>::Bound("Next");
    Step();
    EXPECT_EQ(acts->currentAct(), Act::LevelOuttro);
    EXPECT_EQ(fromVariable->GetActiveStateName(), "Done");
}

// A mismatch is reported as an error and leaves the current act alone, but the action still
// finishes, so the machine is not stuck in "Run".
TEST_F(FlowActionsTest, AnEnumVariableOfAnotherEnumerationIsNotReadAsAnAct)
{
    ActManager* acts = MakeActs(Act::Act1);
    StateMachine* machine = MakeTestMachine();
    engine::FsmVariable& held = machine->AddVariable("Other", FsmVariableType::Enum);
    held.enumType = "TimeType";
    held.intValue = 4;
    machine->AddAction<SetActFromVariable>("Run")->actValue = engine::FsmValue<Act>::Bound("Other");
    // Created before the step, because the error is logged while the action runs.
    engine::test::LogCapture log;
    Step();
    EXPECT_EQ(acts->currentAct(), Act::Act1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "holds a TimeType, not an Act")) << log.Describe();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FlowActionsTest, GetCurrentActStoresTheActAndTestActComparesWithTheVariableOrTheCurrentAct)
{
    MakeActs(Act::Act2);
    StateMachine* getter = MakeTestMachine("Getter");
    // This variable starts without a value, so the Act2 read back below comes from the action.
    getter->AddVariable("Now", FsmVariableType::Enum);
    getter->AddAction<GetCurrentAct>("Run")->actValue = engine::FsmValue<Act>::Bound("Now");
    Step();
    EXPECT_EQ(getter->GetVariable<Act>("Now"), Act::Act2);

    struct Case
    {
        Act actValue;
        Act testValue;
        bool testCurrentAct;
        const char* expected;
    };
    // The last two rows run with Act2 as the current act. Row three compares Act2 with Act2 and
    // says yes although its test value is Act5; row four compares Act4 with Act2 and says no
    // although its two given values are equal.
    const Case cases[] = {
        {Act::Act4, Act::Act4, false, "Yes"},
        {Act::Act4, Act::Act5, false, "No"},
        {Act::Act2, Act::Act5, true, "Yes"},  // the current act replaces the test value
        {Act::Act4, Act::Act4, true, "No"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        StateMachine* machine = MakeTestMachine();
        auto* test = machine->AddAction<TestAct>("Run");
        test->actValue = c.actValue;
        test->testValue = c.testValue;
        test->testCurrentAct = c.testCurrentAct;
        test->actEqual = engine::FsmEvent("yes");
        test->actDifferent = engine::FsmEvent("no");
        Step();
        EXPECT_EQ(machine->GetActiveStateName(), c.expected);
    }
}

// One machine creates the block and another removes it, so a block is found by its ID and does not
// belong to the machine that made it.
TEST_F(FlowActionsTest, BlockTimeCreatesABlockSoftBlockTimeBeforeItsTimeAndUnblockTimeRemovesIt)
{
    auto* blockers = engine::GameObject::Create("Blockers")->AddComponent<StageTimeBlockers>();
    StateMachine* machine = MakeTestMachine();
    auto* block = machine->AddAction<BlockTime>("Run");
    EXPECT_EQ(block->blockID.value, "Block ID");  // the editor's reset value
    block->blockID = engine::FsmString(std::string("Gate"));
    block->timeOfBock = engine::FsmFloat(10.0f);
    Step();
    ASSERT_EQ(StageTimeBlockers::GetSceneBlockCount(), 1u);
    // With a block time of 10 the hard limit lies half a unit earlier, at 9.5, while the soft
    // limit is the block time itself.
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::StageTime), 9.5f);
    EXPECT_FLOAT_EQ(blockers->GetMinSoftLimit(TimeType::StageTime), 10.0f);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");

    StateMachine* unblocking = MakeTestMachine("Unblock");
    auto* unblock = unblocking->AddAction<BlockTime>("Run");
    // Removal needs no time, just the same "Gate" ID that the first machine used.
    unblock->type = BlockTime::Type::UnblockTime;
    unblock->blockID = engine::FsmString(std::string("Gate"));
    Step();
    EXPECT_EQ(StageTimeBlockers::GetSceneBlockCount(), 0u);
}

TEST_F(FlowActionsTest, InputBlockingSetsOrClearsTheStateMachineReasonAndUndoesItOnExit)
{
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    // The machine must not move on when its actions finish: leaving "Run" would trigger the undo
    // before the blocked state could be checked. The "leave" event makes the exit happen at a
    // known point.
    StateMachine* machine = MakeTestMachine("Blocking", false);
    machine->AddAction<InputBlocking>("Run")->resetOnExit = true;
    Step();
    EXPECT_TRUE(input->IsBlocked());
    machine->SendEvent("leave");
    EXPECT_FALSE(input->IsBlocked());

    // Clearing on entry, setting on exit.
    input->BlockInput(InputManager::BlockReason::FSM);
    // The FSM reason set just above is the sole block in force, so input becoming free proves that
    // the action clears that same reason. Leaving the state then puts it back.
    StateMachine* clearing = MakeTestMachine("Clearing", false);
    auto* clear = clearing->AddAction<InputBlocking>("Run");
    clear->blocks = engine::FsmBool(false);
    clear->resetOnExit = true;
    Step();
    EXPECT_FALSE(input->IsBlocked());
    clearing->SendEvent("leave");
    EXPECT_TRUE(input->IsBlocked());
}

// A missing manager costs a warning but does not hold up the machine.
TEST_F(FlowActionsTest, InputBlockingWithoutAnInputManagerWarnsAndFinishes)
{
    StateMachine* machine = MakeTestMachine();
    machine->AddAction<InputBlocking>("Run");
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no InputManager in the scene"))
        << log.Describe();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FlowActionsTest, TriggerConstellationCutsceneWithoutAConstellationGoesToTheOverworldAndFinishes)
{
    // The runner is created before the action starts its delayed work.
    TaskRunner::CreateInstance();
    StateMachine* machine = MakeTestMachine();
    machine->AddAction<QZTriggerConstellationCutscene>("Run")->triggerDelay = engine::FsmFloat(0.5f);
    engine::test::LogCapture log;
    Step();
    // One step is shorter than the half-second delay, so neither the warning nor the move to
    // "Done" may have happened yet. The 40 further steps take the machine past it.
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "NO MEMORY FOUND - EXITING TO OVERWORLD"));
    Step(40);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NO MEMORY FOUND - EXITING TO OVERWORLD"))
        << log.Describe();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}
