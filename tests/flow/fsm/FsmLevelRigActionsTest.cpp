/*
 * Runs single state-machine actions against a level rig that has a spline path, a character and,
 * where a test asks for it, a lantern. The usual course is to put the action in a machine's Run
 * state, start the rig, move stage time or raise an event, and read the active state. Events lead
 * to states such as Yes and No, so the state reached tells which event was sent. Finishing shows
 * as Done on machines made with MakeTestMachine's default second argument. Machines made after
 * StartWithFrames need a Step before their state is read.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/CommandActions.h"
#include "flow/fsm/ObjectListeners.h"
#include "flow/fsm/StageTimeSensors.h"
#include "flow/fsm/TimeActions.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "splines/SplineMarker.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/interaction/lantern/LightTestRig.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::StateMachine;
using flowtest::MakeTestMachine;
using flowtest::On;
using flowtest::Var;

namespace
{
// Adds nothing to the rig; it gives these tests a suite name of their own while they use the rig's
// manager, path, odile and lantern members directly.
class FsmLevelRigActionsTest : public holms::test::LightTestRig
{
};
}  // namespace

TEST_F(FsmLevelRigActionsTest, CinematicToTimePlaysToItsEndTimeThenSendsItsEventAndFinishes)
{
    // The state also leaves on FINISHED: the event, sent before the action finishes, wins.
    StateMachine* machine = MakeTestMachine("Cinematic");
    auto* cinematic = machine->AddAction<CinematicToTime>("Run");
    EXPECT_FLOAT_EQ(cinematic->endTime.value, 4.0f);  // the editor's reset values
    EXPECT_FLOAT_EQ(cinematic->speed.value, 1.0f);
    cinematic->endTime = engine::FsmFloat(2.0f);
    cinematic->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    // The action drives stage time through a controller pushed on the manager. The same query must
    // return null at the end, which shows that the action removes what it pushed.
    EXPECT_NE(dynamic_cast<StageTimeController_Cinematic*>(manager->GetPushedController()), nullptr);
    // The cap of 100 steps makes a cinematic that never ends fail the test instead of looping
    // forever.
    ASSERT_TRUE(StepUntil([&] { return machine->GetActiveStateName() == "Yes"; }, 100));
    // Time advances in whole frames and may stop slightly off the end time, hence the tolerance of
    // 0.05.
    EXPECT_NEAR(Now(), 2.0f, 0.05f);
    EXPECT_EQ(manager->GetPushedController(), nullptr);
}

TEST_F(FsmLevelRigActionsTest, CinematicToTimeLeftBeforeItsEndStopsTheCinematicAndSendsNoEvent)
{
    StateMachine* machine = MakeTestMachine("Cinematic", false);
    // This transition is a trap: were the event sent on or after leaving, the machine would move
    // from Idle to Yes, and the last expectation would notice.
    machine->AddTransition("Idle", "yes", "Yes");
    auto* cinematic = machine->AddAction<CinematicToTime>("Run");
    // Ten seconds is far more than the few frames run here, so the cinematic is certain to be cut
    // short.
    cinematic->endTime = engine::FsmFloat(10.0f);
    cinematic->onFinishedEvent = engine::FsmEvent("yes");
    StartWithFrames();
    ASSERT_NE(manager->GetPushedController(), nullptr);
    // The capture begins after the start, so the message it finds can come only from leaving the
    // state.
    engine::test::LogCapture log;
    machine->SendEvent("leave");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "CinematicToTime.Exit()")) << log.Describe();
    EXPECT_EQ(manager->GetPushedController(), nullptr);
    Step(5, kFrame);
    EXPECT_EQ(machine->GetActiveStateName(), "Idle");
}

// The machine is never started: CheckForErrors inspects the field values alone. Zero is the
// boundary value, so the case shows that the speed has to be strictly above it.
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
    // The way back to Run lets the same action be entered a second time, now with a lantern that
    // is already lit.
    machine->AddTransition("Yes", "again", "Run");
    auto* light = machine->AddAction<LightLantern>("Run");
    light->lanternHolder.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    light->lanternHolder.gameObject =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(odileHolder->GetGameObject()));
    // Without easing the lantern is lit as soon as the action runs, so the checks need no further
    // steps.
    light->noEase = engine::FsmBool(true);
    light->onSuccess = engine::FsmEvent("yes");
    light->onFailure = engine::FsmEvent("no");
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    EXPECT_TRUE(lantern->IsLit());
    Elemental* first = Glob();

    machine->SendEvent("again");
    // No step lies between the event and this check: SendEvent changes state at once, the action
    // is entered again, and its failure event moves the machine on within the same call.
    EXPECT_EQ(machine->GetActiveStateName(), "No");
    // Comparing pointers shows that the failed attempt left the first glob in place instead of
    // replacing it with a new one.
    EXPECT_EQ(Glob(), first);
}

// No holder is named here and the machine's own object has no lantern, so the failure event has to
// come from the missing lantern rather than from a lit one.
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
    // Cassor is paired with nullptr because this rig has no such character. The action must still
    // finish in that case, since Done is expected for each row.
    const Case cases[] = {
        {GetQZSceneObject::QZObjectType::Odile, odile.character->GetGameObject()},
        {GetQZSceneObject::QZObjectType::OdileController, odile.character->controller()->GetGameObject()},
        {GetQZSceneObject::QZObjectType::Cassor, nullptr},
        {GetQZSceneObject::QZObjectType::Lantern, lantern->GetGameObject()},
        {GetQZSceneObject::QZObjectType::LanternController, lanternController->GetGameObject()},
    };
    for (const Case& c : cases)
    {
        // Adds the enum's number to a failure message, which tells the five otherwise identical
        // rounds apart.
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
    // The marker sits at 10 on the path, and the jumps land at 8 and then 12, one on each side.
    // The event must stay silent after the first and arrive with the second.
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

// The controller input is left empty while the marker is valid, so reaching Done shows that the
// action ends itself instead of waiting for a crossing that cannot come.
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
    // A second line is needed because the check compares splines: the controller starts on the
    // rig's path and must end up on this one, taken from the marker it is sent to.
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

    // Both inputs are left unset. The capture is created before the Step that first runs the
    // action, so it is in place when the error is logged.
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
    // Each output is bound by name to a variable added above; the action writes through the
    // binding, and the test reads the variable rather than the action's field.
    clock->stageTime = engine::FsmFloat::Bound("Time");
    clock->deltaTime = engine::FsmFloat::Bound("Delta");
    clock->normalisedDeltaTime = engine::FsmFloat::Bound("Normalised");
    StartWithFrames();
    Jump(1.0f);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Time"), Now());
    // The delta is the difference between two clock readings, so it is compared with a tolerance,
    // while the clock itself is compared with Now().
    EXPECT_NEAR(machine->GetVariable<float>("Delta"), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Normalised"), 1.0f);  // far beyond full input speed
    Step(1, kFrame);
    // Stage time does not move in a plain step without input, so the normalised delta must fall
    // back to 0 rather than keep the 1 from the jump.
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("Normalised"), 0.0f);
}

TEST_F(FsmLevelRigActionsTest, SweetspotHotAreaStartsAboveNinePointNineNineNineAndEventsComeOnlyOnChanges)
{
    // Without a controller the strength variable keeps what it is given, so the test sets it.
    SplineMarker* marker = AddMarker<SplineMarker>("Spot", path, 10.0f);
    // Builds one machine per watched event. A single machine would leave Run on the first event it
    // handles and miss the others; here the events without a transition are ignored, so each
    // machine isolates one of them.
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
        // The option asks for a specified object but none is given, so there is no controller and
        // the action works from the bound variable.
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

    // 0.9999 lies inside the zone but is not yet hot, since the comparison is strict. The zone
    // machine changes while the hot one stays in Run, and raising the strength to 1.0 then moves
    // the hot one.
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
    // Run leads to No while the lantern is unlit; this extra transition lets the listener placed
    // in No carry the machine on once there is light.
    lanternMachine->AddTransition("No", "yes", "Yes");
    lanternMachine->AddVariable("Lit", engine::FsmVariableType::Bool);
    StateMachine* holderMachine = MakeTestMachine("Holder", false);
    holderMachine->AddTransition("No", "yes", "Yes");
    // An action works only while its state is active, so both states need their own copy of each
    // listener for the watching to continue after the first move.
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
        // The holder's lantern being unlit maps to "no" and lit to "yes", which keeps both
        // machines in step and lets one lighting be checked through both.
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

namespace
{
// Replaces the vines' own test for being active with a plain field, so a test can switch them
// directly without having to shine light on them.
class SwitchedVines : public LightPhobicVisualControl
{
public:
    bool VinesAreActive() const override { return active; }
    bool active = true;
};

// Puts the flower and its container on one game object and links them. Elementals are looked up
// through elementalArea, so the link has to exist before the rig starts and the flower grows its
// glob.
InteractiveFlower* MakeFlower(const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* flower = object->AddComponent<InteractiveFlower>();
    flower->elementalArea.Reset(object->AddComponent<ElementalContainer>());
    return flower;
}
}  // namespace

TEST_F(FsmLevelRigActionsTest, OnPassedTimeSyncMarkerComparesTheControllersTimeWithTheMarkersStageTime)
{
    auto* sync = AddMarker<StageTimeSyncMarker>("Sync", path, 10.0f);
    // A static marker with a baked time gives the comparison a stage time the test knows exactly,
    // here the time at position 10.
    sync->staticMarker = true;
    sync->bakedStageTime = TimeAt(10.0f);
    StateMachine* machine = MakeTestMachine("Sync", false);
    machine->AddState("Before");
    machine->AddTransition("Before", "passed", "Yes");
    auto* listener = machine->AddAction<OnPassedTimeSyncMarker>("Run");
    // On fills an owner-or-object input and Var an object variable; they replace the
    // field-by-field setup written out in the earlier tests.
    listener->splineMarker = On(sync->GetGameObject());
    listener->stageTimeController = Var(odile.character->controller()->GetGameObject());
    listener->onPassedMarker = engine::FsmEvent("passed");
    // The second listener has no event for being before the marker, so the machine rests in Before
    // until the crossing. The times at 9 and 11 lie on either side of the marker's 10.
    auto* again = machine->AddAction<OnPassedTimeSyncMarker>("Before");
    again->splineMarker = On(sync->GetGameObject());
    again->stageTimeController = Var(odile.character->controller()->GetGameObject());
    again->onPassedMarker = engine::FsmEvent("passed");
    machine->AddTransition("Run", "before", "Before");
    listener->onBeforeMarker = engine::FsmEvent("before");
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "Before") << "the controller starts before the marker's time";
    JumpTo(TimeAt(9.0f));
    EXPECT_EQ(machine->GetActiveStateName(), "Before");
    JumpTo(TimeAt(11.0f));
    EXPECT_EQ(machine->GetActiveStateName(), "Yes") << "the crossing of the marker's stage time";

    StateMachine* empty = MakeTestMachine("NoController");
    empty->AddAction<OnPassedTimeSyncMarker>("Run")->splineMarker = On(sync->GetGameObject());
    Step(2, kFrame);
    EXPECT_EQ(empty->GetActiveStateName(), "Done") << "an empty controller variable finishes it";
}

TEST_F(FsmLevelRigActionsTest, ControllerSweetspotStrengthIsTheMarkersStrengthAtTheControllerOrZero)
{
    SplineMarker* marker = AddMarker<SplineMarker>("Spot", path, 10.0f);
    StateMachine* machine = MakeTestMachine("Strength", false);
    // Both variables start at -1, a value that no strength takes, so a result of 0 proves that the
    // action wrote it.
    machine->AddVariable("Strength", engine::FsmVariableType::Float).floatValue = -1.0f;
    machine->AddVariable("Missing", engine::FsmVariableType::Float).floatValue = -1.0f;
    auto* reader = machine->AddAction<GetControllerSweetspotStrength>("Run");
    reader->interactionZone = On(marker->GetGameObject());
    reader->controller = On(odile.character->controller()->GetGameObject());
    reader->sweetspotStrength = engine::FsmFloat::Bound("Strength");
    // This reader has a controller but no marker. It shares the state with the first, which shows
    // that the missing marker yields 0 without disturbing its neighbour.
    auto* blind = machine->AddAction<GetControllerSweetspotStrength>("Run");
    blind->controller = On(odile.character->controller()->GetGameObject());
    blind->sweetspotStrength = engine::FsmFloat::Bound("Missing");
    StartWithFrames();
    JumpTo(TimeAt(10.0f));
    // The expected value comes from the marker itself, so the test stays valid if the shape of the
    // strength curve changes; the next check makes sure that the value is not trivially 0.
    EXPECT_NEAR(machine->GetVariable<float>("Strength"),
                marker->GetStrengthOfObject(odile.character->controller()->splineObject()), 1e-6f);
    EXPECT_GT(machine->GetVariable<float>("Strength"), 0.99f) << "at the marker";
    EXPECT_EQ(machine->GetVariable<float>("Missing"), 0.0f) << "without a marker";
    JumpTo(TimeAt(40.0f));
    EXPECT_EQ(machine->GetVariable<float>("Strength"), 0.0f) << "far from the marker, every frame";
}

TEST_F(FsmLevelRigActionsTest, OnEnteredSweetspotReadsTheZonesActiveStrengthAndFinishesWithoutAZone)
{
    InteractiveFlower* flower = MakeFlower("Flower");
    InteractionZone* zone = MakeZone(flower, 20.0f);
    StateMachine* machine = MakeTestMachine("Sweetspot", false);
    machine->AddState("Left");
    machine->AddTransition("Run", "left", "Left");
    // Starting at 0.5 makes the later 0 meaningful: the action has to overwrite the variable with
    // the zone's own strength.
    machine->AddVariable("Strength", engine::FsmVariableType::Float).floatValue = 0.5f;
    auto* sensor = machine->AddAction<OnEnteredSweetspot>("Run");
    sensor->interactionZone = On(zone->GetGameObject());
    sensor->sweetspotStrength = engine::FsmFloat::Bound("Strength");
    sensor->OnEnteredZone = engine::FsmEvent("entered");
    sensor->OnLeftZone = engine::FsmEvent("left");
    StartWithFrames();
    EXPECT_EQ(machine->GetVariable<float>("Strength"), 0.0f) << "nobody activates the zone";
    EXPECT_EQ(machine->GetActiveStateName(), "Left") << "entry reports the zone it finds";

    // The default machine leaves on finishing, so Done shows that the action ends itself when no
    // zone can be found.
    StateMachine* noZone = MakeTestMachine("NoZone");
    noZone->AddAction<OnEnteredSweetspot>("Run");
    Step(2, kFrame);
    EXPECT_EQ(noZone->GetActiveStateName(), "Done");
}

TEST_F(FsmLevelRigActionsTest, StageTimeInteractionListenerReportsTheStartEachUpdateAboveItsTargetAndTheEnd)
{
    StateMachine* machine = MakeTestMachine("Interaction", false);
    for (const char* state : {"Started", "Above"})
        machine->AddState(state);
    machine->AddTransition("Run", "started", "Started");
    machine->AddTransition("Started", "above", "Above");
    machine->AddTransition("Above", "finished", "Done");
    machine->AddVariable("Ratio", engine::FsmVariableType::Float).floatValue = -1.0f;
    // The listener is repeated in each state that waits for the next event, because leaving a
    // state ends the listening of its actions.
    for (const char* state : {"Run", "Started", "Above"})
    {
        auto* listener = machine->AddAction<QZAction_CharacterStageTimeInteractionAction>(state);
        listener->timeValue = engine::FsmFloat::Bound("Ratio");
        listener->target = 0.5f;
        listener->onInteractionStarted = engine::FsmEvent("started");
        listener->onInteractionIsAboveTarget = engine::FsmEvent("above");
        listener->onInteractionFinished = engine::FsmEvent("finished");
    }
    StartWithFrames();
    // The event is raised by hand with no interaction behind it. The listener answers during
    // Raise, so the state can be read without a step.
    StageTimeController_Interaction::OnInteractionStarted.Raise(nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Started");
    StageTimeController_Interaction::OnInteractionUpdated.Raise(nullptr);
    EXPECT_EQ(machine->GetVariable<float>("Ratio"), 0.0f);
    EXPECT_EQ(machine->GetActiveStateName(), "Started") << "a ratio of 0 is not above 0.5";
    StageTimeController_Interaction::OnInteractionFinished.Raise(nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Started")
        << "the finish is heard only in the state that takes it";
    // With a null interaction the ratio stays at 0 and can never pass the target of 0.5, so the
    // test sends "above" itself to reach the state that handles the finish.
    machine->SendEvent("above");
    StageTimeController_Interaction::OnInteractionFinished.Raise(nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    machine->SendEvent("again");
    machine->SendEvent("leave");
    StageTimeController_Interaction::OnInteractionStarted.Raise(nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Idle") << "no listener is left after the state is left";
}

TEST_F(FsmLevelRigActionsTest, BeaconAndVineListenersCheckTheirObjectEveryFrame)
{
    auto* beacon = engine::GameObject::Create("Beacon")->AddComponent<EndBeacon>();
    auto* vines = engine::GameObject::Create("Vines")->AddComponent<SwitchedVines>();
    StateMachine* beaconMachine = MakeTestMachine("BeaconWatch", false);
    // Each machine gets just the transition it will need: the beacon goes from unsolved to solved,
    // the vines from active to inactive.
    beaconMachine->AddTransition("No", "yes", "Yes");
    StateMachine* vineMachine = MakeTestMachine("VineWatch", false);
    vineMachine->AddTransition("Yes", "no", "No");
    for (const char* state : {"Run", "No", "Yes"})
    {
        auto* onBeacon = beaconMachine->AddAction<OnBeaconChanged>(state);
        // The input holds the beacon's game object rather than the component, so the action has to
        // find the beacon on it.
        onBeacon->_beacon = engine::FsmObject(engine::Ref<engine::Object>(beacon->GetGameObject()));
        onBeacon->onSolved = engine::FsmEvent("yes");
        onBeacon->onNotSolved = engine::FsmEvent("no");
        auto* onVines = vineMachine->AddAction<OnLightPhobicChanged>(state);
        onVines->lightPhobic = On(vines->GetGameObject());
        onVines->onActivated = engine::FsmEvent("yes");
        onVines->onDeactivated = engine::FsmEvent("no");
    }
    StartWithFrames();
    EXPECT_EQ(beaconMachine->GetActiveStateName(), "No");
    EXPECT_EQ(vineMachine->GetActiveStateName(), "Yes");
    // Plain field writes raise no event, so the changes can be noticed only by the check made in
    // the next frame.
    beacon->isLit = true;
    vines->active = false;
    Step(1, kFrame);
    EXPECT_EQ(beaconMachine->GetActiveStateName(), "Yes");
    EXPECT_EQ(vineMachine->GetActiveStateName(), "No");

    StateMachine* none = MakeTestMachine("NoVines");
    none->AddAction<OnLightPhobicChanged>("Run")->onActivated = engine::FsmEvent("yes");
    Step(2, kFrame);
    EXPECT_EQ(none->GetActiveStateName(), "Done") << "no vines on its object: it finishes";
}

TEST_F(FsmLevelRigActionsTest, OnInteractiveObjectChangedHearsEachChangeOfTheObjectsInteractiveState)
{
    InteractiveFlower* flower = MakeFlower("Flower");
    StateMachine* machine = MakeTestMachine("Interactive", false);
    // Transitions in both directions let one machine follow the flower into and out of its
    // interactive state, with a listener waiting in whichever state it stands.
    machine->AddTransition("No", "yes", "Yes");
    machine->AddTransition("Yes", "no", "No");
    for (const char* state : {"Run", "No", "Yes"})
    {
        auto* listener = machine->AddAction<OnInteractiveObjectChanged>(state);
        listener->interactable = On(flower->GetGameObject());
        listener->onBecameInteractable = engine::FsmEvent("yes");
        listener->onExitedInteractable = engine::FsmEvent("no");
    }
    StartWithFrames();
    // The flower starts out not interactive, and the listener reports that on entry, before any
    // change has happened.
    EXPECT_EQ(machine->GetActiveStateName(), "No");
    StageTimeObjectController* controller = odile.character->controller();
    flower->BecomeInteractive(controller);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes") << "on the change itself, not a frame later";
    flower->EndInteractive(controller);
    EXPECT_EQ(machine->GetActiveStateName(), "No");
}

TEST_F(FsmLevelRigActionsTest, OnLanternVisiblyGotLightSendsWhenTheLightArrivesAndStopsListeningOnExit)
{
    MakeLantern(odileHolder);
    StateMachine* machine = MakeTestMachine("Glow", false);
    auto* listener = machine->AddAction<OnLanternVisiblyGotLight>("Run");
    listener->onLanternVisiblyGotLight = engine::FsmEvent("yes");
    StartWithFrames();
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    // Raising the event directly tests the subscription alone, with no need to light the lantern
    // and wait for the light to travel.
    lantern->OnLightVisiblyArrived.Raise(lantern);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes") << "the level's lantern, with no object chosen";
    machine->SendEvent("again");
    machine->SendEvent("leave");
    lantern->OnLightVisiblyArrived.Raise(lantern);
    EXPECT_EQ(machine->GetActiveStateName(), "Idle");
}

TEST_F(FsmLevelRigActionsTest, TransferLightFromFlowerSendsItsGlobIntoTheVoid)
{
    InteractiveFlower* flower = MakeFlower("Flower");
    // A bare object without an elemental container: the glob is sent towards it, but nothing there
    // can take it in.
    auto* sink = engine::GameObject::Create("Sky");
    StartWithFrames();
    // The start has to come first, because the flower gains its glob then. The assertion stops the
    // test if there is none, as the comparison below would prove nothing.
    ASSERT_TRUE(flower->HasElementals()) << "the flower grows its glob";
    Elemental* glob = flower->elementalArea->GetElement();
    // The machine is built after the glob exists, so the action finds something to transfer the
    // first time it runs.
    StateMachine* machine = MakeTestMachine("Transfer");
    auto* transfer = machine->AddAction<TransferLightFromFlower>("Run");
    transfer->flower = On(flower->GetGameObject());
    transfer->toTransform = Var(sink);
    Step(1, kFrame);
    EXPECT_FALSE(flower->HasElementals()) << "the glob has left the flower";
    // The saved pointer is compared but never dereferenced, so the check holds whatever has become
    // of the glob since.
    EXPECT_NE(flower->elementalArea->GetElement(), glob);
    // The glob leaves the flower in the first step, while finishing is checked after one more, so
    // the two results are not expected in the same frame.
    Step(1, kFrame);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}
