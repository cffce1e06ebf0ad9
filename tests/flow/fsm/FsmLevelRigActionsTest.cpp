#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/CommandActions.h"
#include "flow/fsm/ObjectListeners.h"
#include "flow/fsm/StageTimeSensors.h"
#include "flow/fsm/TimeActions.h"
#include "splines/SplineMarker.h"
#include "stagetime/StageTimeController_Cinematic.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/interaction/LightTestRig.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::StateMachine;
using flowtest::MakeTestMachine;

namespace
{
class FsmLevelRigActionsTest : public holms::test::LightTestRig
{
};
}  // namespace

TEST_F(FsmLevelRigActionsTest, CinematicToTimePlaysToItsEndTimeThenSendsItsEventAndFinishes)
{
    StateMachine* machine = MakeTestMachine("Cinematic", false);
    auto* cinematic = machine->AddAction<CinematicToTime>("Run");
    EXPECT_FLOAT_EQ(cinematic->endTime.value, 4.0f);  // the editor's reset values
    EXPECT_FLOAT_EQ(cinematic->speed.value, 1.0f);
    cinematic->endTime = engine::FsmFloat(2.0f);
    cinematic->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    EXPECT_NE(dynamic_cast<StageTimeController_Cinematic*>(manager->GetPushedController()), nullptr);
    ASSERT_TRUE(StepUntil([&] { return machine->GetActiveStateName() == "Yes"; }, 100));
    EXPECT_NEAR(Now(), 2.0f, 0.05f);
    EXPECT_EQ(manager->GetPushedController(), nullptr);
}

TEST_F(FsmLevelRigActionsTest, CinematicToTimeLeftBeforeItsEndStopsTheCinematicAndSendsNoEvent)
{
    StateMachine* machine = MakeTestMachine("Cinematic", false);
    machine->AddTransition("Idle", "yes", "Yes");
    auto* cinematic = machine->AddAction<CinematicToTime>("Run");
    cinematic->endTime = engine::FsmFloat(10.0f);
    cinematic->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    ASSERT_NE(manager->GetPushedController(), nullptr);
    engine::test::LogCapture log;
    machine->SendEvent("leave");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "CinematicToTime.Exit()")) << log.Describe();
    EXPECT_EQ(manager->GetPushedController(), nullptr);
    Step(5, kFrame);
    EXPECT_EQ(machine->GetActiveStateName(), "Idle");
}

TEST_F(FsmLevelRigActionsTest, CinematicToTimeReportsASpeedThatIsNotPositive)
{
    StateMachine* machine = MakeTestMachine("Cinematic", false);
    machine->AddAction<CinematicToTime>("Run")->speed = engine::FsmFloat(0.0f);
    const auto problems = machine->CheckForErrors();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Speed must be > 0"), std::string::npos);
}

TEST_F(FsmLevelRigActionsTest, LightLanternLightsTheHoldersLanternOnceAndFailsOnALitLantern)
{
    MakeLantern(odileHolder);
    StateMachine* machine = MakeTestMachine("Lighter", false);
    machine->AddTransition("Yes", "again", "Run");
    auto* light = machine->AddAction<LightLantern>("Run");
    light->lanternHolder.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    light->lanternHolder.gameObject =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(odileHolder->GetGameObject()));
    light->noEase = engine::FsmBool(true);
    light->onSuccess = engine::FsmEvent("yes");
    light->onFailure = engine::FsmEvent("no");
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    EXPECT_TRUE(lantern->IsLit());
    Elemental* first = Glob();

    machine->SendEvent("again");
    EXPECT_EQ(machine->GetActiveStateName(), "No");
    EXPECT_EQ(Glob(), first);
}

TEST_F(FsmLevelRigActionsTest, LightLanternWithoutALanternFails)
{
    StateMachine* machine = MakeTestMachine("Lighter", false);
    auto* light = machine->AddAction<LightLantern>("Run");
    light->onSuccess = engine::FsmEvent("yes");
    light->onFailure = engine::FsmEvent("no");
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "No");
}

TEST_F(FsmLevelRigActionsTest, GetQZSceneObjectFindsTheCharactersTheirControllersAndTheLantern)
{
    MakeLantern(odileHolder);
    struct Case
    {
        GetQZSceneObject::QZObjectType which;
        engine::GameObject* expected;
    };
    StartWithFrames();
    const Case cases[] = {
        {GetQZSceneObject::QZObjectType::Odile, odile.character->GetGameObject()},
        {GetQZSceneObject::QZObjectType::OdileController, odile.character->controller()->GetGameObject()},
        {GetQZSceneObject::QZObjectType::Cassor, nullptr},
        {GetQZSceneObject::QZObjectType::Lantern, lantern->GetGameObject()},
        {GetQZSceneObject::QZObjectType::LanternController, lanternController->GetGameObject()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.which));
        StateMachine* machine = MakeTestMachine("Getter");
        machine->AddVariable("Found", engine::FsmVariableType::GameObject);
        auto* get = machine->AddAction<GetQZSceneObject>("Run");
        get->whichObject = c.which;
        get->goVariable = engine::FsmGameObject::Bound("Found");
        Step(1, kFrame);
        EXPECT_EQ(machine->GetVariable<engine::Ref<engine::GameObject>>("Found").Get(), c.expected);
        EXPECT_EQ(machine->GetActiveStateName(), "Done");
    }
}

TEST_F(FsmLevelRigActionsTest, OnPassedSplineMarkerReportsTheSideEveryFrameAndTheCrossingOnce)
{
    SplineMarker* marker = AddMarker<SplineMarker>("Gate", path, 10.0f);
    StateMachine* machine = MakeTestMachine("Passing", false);
    auto* listener = machine->AddAction<OnPassedSplineMarker>("Run");
    listener->splineMarker.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    listener->splineMarker.gameObject =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(marker->GetGameObject()));
    listener->stageTimeController = engine::FsmGameObject(
        engine::Ref<engine::GameObject>(odile.character->controller()->GetGameObject()));
    listener->onPassedMarker = engine::FsmEvent("yes");
    StartWithFrames();
    JumpTo(TimeAt(8.0f));
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    JumpTo(TimeAt(12.0f));
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
}

TEST_F(FsmLevelRigActionsTest, OnPassedSplineMarkerWithoutAControllerFinishes)
{
    SplineMarker* marker = AddMarker<SplineMarker>("Gate", path, 10.0f);
    StateMachine* machine = MakeTestMachine("Passing");
    auto* listener = machine->AddAction<OnPassedSplineMarker>("Run");
    listener->splineMarker.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    listener->splineMarker.gameObject =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(marker->GetGameObject()));
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmLevelRigActionsTest, TeleportToNewSplineMovesTheControllerOntoTheTargetsSpline)
{
    engine::Spline* other = MakeLine("Other", 20.0f);
    SplineMarker* target = AddMarker<SplineMarker>("Landing", other, 5.0f);
    StateMachine* machine = MakeTestMachine("Teleport");
    auto* teleport = machine->AddAction<TeleportToNewSpline>("Run");
    teleport->controller.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    teleport->controller.gameObject = engine::FsmGameObject(
        engine::Ref<engine::GameObject>(odile.character->controller()->GetGameObject()));
    teleport->moveToPosition =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(target->GetGameObject()));
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(odile.character->controller()->splineObject()->spline(), other);

    StateMachine* broken = MakeTestMachine("Broken");
    broken->AddAction<TeleportToNewSpline>("Run");
    engine::test::LogCapture log;
    Step(1, kFrame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "controller or destination is NULL")) << log.Describe();
}

TEST_F(FsmLevelRigActionsTest, StageTimeActionWritesTheClockAndItsNormalisedDelta)
{
    StateMachine* machine = MakeTestMachine("Clock", false);
    machine->AddVariable("Time", engine::FsmVariableType::Float);
    machine->AddVariable("Delta", engine::FsmVariableType::Float);
    machine->AddVariable("Normalised", engine::FsmVariableType::Float);
    auto* clock = machine->AddAction<QZAction_StageTime>("Run");
    clock->stageTime = engine::FsmFloat::Bound("Time");
    clock->deltaTime = engine::FsmFloat::Bound("Delta");
    clock->normalisedDeltaTime = engine::FsmFloat::Bound("Normalised");
    StartWithFrames();
    Jump(1.0f);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Time"), Now());
    EXPECT_NEAR(machine->GetVariable<float>("Delta"), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Normalised"), 1.0f);  // far beyond full input speed
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Normalised"), 0.0f);
}

TEST_F(FsmLevelRigActionsTest, SweetspotHotAreaStartsAboveNinePointNineNineNineAndEventsComeOnlyOnChanges)
{
    // Without a controller the strength variable keeps what it is given, so the test sets it.
    SplineMarker* marker = AddMarker<SplineMarker>("Spot", path, 10.0f);
    auto makeMachine = [&](const std::string& name, const char* watched)
    {
        StateMachine* machine = MakeTestMachine(name, false);
        machine->AddState("Changed");
        machine->AddTransition("Run", watched, "Changed");
        machine->AddVariable("Strength", engine::FsmVariableType::Float);
        auto* sensor = machine->AddAction<OnControllerEnteredSweetspot>("Run");
        sensor->interactionZone.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
        sensor->interactionZone.gameObject =
            engine::FsmGameObject(engine::Ref<engine::GameObject>(marker->GetGameObject()));
        sensor->controller.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
        sensor->sweetspotStrength = engine::FsmFloat::Bound("Strength");
        sensor->OnEnteredZone = engine::FsmEvent("zone");
        sensor->OnEnteredHotArea = engine::FsmEvent("hot");
        sensor->OnLeftZone = engine::FsmEvent("leftZone");
        return machine;
    };
    StateMachine* zone = makeMachine("Zone", "zone");
    StateMachine* hot = makeMachine("Hot", "hot");
    StateMachine* left = makeMachine("Left", "leftZone");
    StartWithFrames();
    EXPECT_EQ(left->GetActiveStateName(), "Changed");  // entry reports the state it finds
    EXPECT_EQ(zone->GetActiveStateName(), "Run");

    zone->SetVariable("Strength", 0.9999f);
    hot->SetVariable("Strength", 0.9999f);
    Step(1, kFrame);
    EXPECT_EQ(zone->GetActiveStateName(), "Changed");
    EXPECT_EQ(hot->GetActiveStateName(), "Run");
    hot->SetVariable("Strength", 1.0f);
    Step(1, kFrame);
    EXPECT_EQ(hot->GetActiveStateName(), "Changed");
}

TEST_F(FsmLevelRigActionsTest, LanternListenersReportTheLevelsLanternAndItsHolderEveryFrame)
{
    MakeLantern(odileHolder);
    // The same listener in "Run" and "No", so the machine follows the light from "No" to "Yes".
    StateMachine* lanternMachine = MakeTestMachine("Lantern", false);
    lanternMachine->AddTransition("No", "yes", "Yes");
    lanternMachine->AddVariable("Lit", engine::FsmVariableType::Bool);
    StateMachine* holderMachine = MakeTestMachine("Holder", false);
    holderMachine->AddTransition("No", "yes", "Yes");
    for (const char* state : {"Run", "No"})
    {
        auto* lanternListener = lanternMachine->AddAction<OnLanternChanged>(state);
        // An owner-or-object input pointing at nothing: the level's lantern.
        lanternListener->_lantern.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
        lanternListener->hasLight = engine::FsmBool::Bound("Lit");
        lanternListener->onHasFire = engine::FsmEvent("yes");
        lanternListener->onLostFire = engine::FsmEvent("no");
        auto* holderListener = holderMachine->AddAction<OnLanternHolderChanged>(state);
        holderListener->_lanternHolder.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
        holderListener->_lanternHolder.gameObject =
            engine::FsmGameObject(engine::Ref<engine::GameObject>(odileHolder->GetGameObject()));
        holderListener->onHasUnlitLantern = engine::FsmEvent("no");
        holderListener->onHasLitLantern = engine::FsmEvent("yes");
    }

    StartWithFrames();
    EXPECT_EQ(lanternMachine->GetActiveStateName(), "No");
    EXPECT_FALSE(lanternMachine->GetVariable<bool>("Lit"));
    EXPECT_EQ(holderMachine->GetActiveStateName(), "No");
    lantern->LightNoEase(nullptr);
    Step(1, kFrame);
    EXPECT_EQ(lanternMachine->GetActiveStateName(), "Yes");
    EXPECT_TRUE(lanternMachine->GetVariable<bool>("Lit"));
    EXPECT_EQ(holderMachine->GetActiveStateName(), "Yes");
}
