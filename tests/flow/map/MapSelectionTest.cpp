// The overworld map's selection rules on a small map of two memories: "One" (A 1010, B 1020 and its
// snapshot S1 1090, listed last) and the final memory "Two" (C 2010, D 2020), reached at stage times 0
// and 10 and placed at route offsets 0 and 10.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "flow/Progression.h"
#include "flow/fsm/MapActions.h"
#include "flow/levels/HolmID.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/GameLevelsMapTouchInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MapBoatPathRenderer.h"
#include "flow/map/MapGameLevelAnimator.h"
#include "flow/map/MapLevelFogMask.h"
#include "flow/map/MapStateController.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SequenceNavigation.h"
#include "flow/map/SkyRotationFromSplineDistance.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/flow/AnimatorTestSupport.h"
#include "tests/flow/FlowContentFixture.h"
#include "ui/widgets/EmptyGraphic.h"

using holms::GameLevelsInputController;
using holms::GameLevelsManager;
using holms::HolmID;
using holms::HolmReferenceObject;
using holms::SequenceNavigation;

namespace
{
// Builds the JSON of one level asset. Holm("A", "One", ...) gives the scene Holm_A with the guid
// g-A, the memory Map/MemoryData_One and the name A. The arguments are pasted in unescaped, so
// they must not contain quotes or backslashes.
std::string Holm(const std::string& name, const std::string& memory, const std::string& id)
{
    return R"({"type": "HolmData", "fields": {"sceneRef": {"sceneName": "Holm_)" + name +
           R"(", "guid": "g-)" + name + R"("}, "_memory": "Map/MemoryData_)" + memory + R"(", "holmId": ")" +
           id + R"(", "holmName": ")" + name + R"("}})";
}

// Builds the JSON of one map marker, whose two components point at each other: the
// HolmReferenceObject takes the given id and names id + 1 as its selectable, and the selectable
// names id as its target. Each marker therefore uses up two ids, which is why the scene numbers
// them 31, 33, 35 and 41, 43. The cluster argument is the id of the MemoryCluster that owns the
// marker.
std::string Marker(const std::string& name, int id, int cluster, float boatOffset)
{
    return R"({"name": "Marker_)" + name + R"(", "components": [{"type": "HolmReferenceObject", "id": )" +
           std::to_string(id) + R"(, "fields": {"holm": "Map/HolmData_)" + name + R"(", "selectable": )" +
           std::to_string(id + 1) + R"(, "parentMemory": )" + std::to_string(cluster) +
           R"(, "splineOffsetForBoat": )" + std::to_string(boatOffset) +
           R"(}}, {"type": "SelectableInteractiveObject", "id": )" + std::to_string(id + 1) +
           R"(, "fields": {"targetObject": )" + std::to_string(id) + "}}]}";
}

// SetUp writes the assets and the scene but loads nothing, so a test can first put its progression
// into the save and then call Open. The pointers below are null until Open has run, and Get and
// SetBoat depend on them.
class MapSelectionTest : public FlowContentTest
{
protected:
    void SetUp() override
    {
        FlowContentTest::SetUp();
        // The assets and the scene name their classes by type string, so the types are registered
        // before anything is loaded.
        holms::app::RegisterGameTypes();
        WriteResource("Map/HolmData_A.asset.json", Holm("A", "One", "S01G1_MovingIn_LanternIsland"));
        WriteResource("Map/HolmData_B.asset.json", Holm("B", "One", "S01G2_MovingIn_FrontDoor"));
        WriteResource("Map/HolmData_S1.asset.json", Holm("S1", "One", "S01GX_MovingIn_Snapshot"));
        WriteResource("Map/HolmData_C.asset.json", Holm("C", "Two", "S02G1_Backyard_JumperIntro"));
        WriteResource("Map/HolmData_D.asset.json", Holm("D", "Two", "S02G2_Backyard_Hillshoist"));
        // S1 is both the last listed level and the snapshot of One. Two has no snapshot, so its
        // last marker is the ordinary level D.
        WriteResource(
            "Map/MemoryData_One.asset.json",
            R"({"type": "MemorySequenceData", "fields": {"holms": ["Map/HolmData_A", "Map/HolmData_B",
                          "Map/HolmData_S1"], "snapshot": "Map/HolmData_S1"}})");
        WriteResource(
            "Map/MemoryData_Two.asset.json",
            R"({"type": "MemorySequenceData", "fields": {"holms": ["Map/HolmData_C", "Map/HolmData_D"]}})");
        // The ids tie the components together: the manager 20 and its input controller 21 refer to
        // each other, 30 and 40 are the memories, 50 is the boat and 10 is the route. The route
        // runs 30 units along z, so the zone of Two at offset 10 lies at parameter 1/3 and there
        // is still route beyond it.
        WriteScene("Map", R"({"objects": [
            {"name": "Systems", "components": [
                {"type": "ModalBehaviourManager", "fields": {"playModeBehaviours_serialized": [2]}},
                {"type": "StageTimeManager", "id": 2}]},
            {"name": "Route", "components": [{"type": "Spline", "id": 10, "fields": {"interpolationMode": 3,
                "normal": [0, 1, 0], "nodes": [11, 12]}}], "children": [
                {"name": "N0", "transform": {"position": [0, 0, 0]}, "components": [{"type": "SplineNode", "id": 11}]},
                {"name": "N1", "transform": {"position": [0, 0, 30]}, "components": [{"type": "SplineNode", "id": 12}]}]},
            {"name": "Map", "components": [
                {"type": "GameLevelsManager", "id": 20, "fields": {"inputController": 21, "memoryGroups": [30, 40],
                    "boat": 50}},
                {"type": "GameLevelsInputController", "id": 21, "fields": {"manager": 20}}]},
            {"name": "One", "components": [
                {"type": "MemoryCluster", "id": 30, "fields": {"memoryData": "Map/MemoryData_One",
                    "holms": [31, 33, 35], "nextMemory": 40, "arrivalTime": 0, "splineZone": 37}},
                {"type": "SplineObject", "id": 37, "fields": {"_splinePos": {"_spline": 10, "_offset": 0}}}],
             "children": [)" + Marker("A", 31, 30, 0.0f) +
                              "," + Marker("B", 33, 30, 1.0f) + "," + Marker("S1", 35, 30, 2.0f) + R"(]},
            {"name": "Two", "components": [
                {"type": "MemoryCluster", "id": 40, "fields": {"memoryData": "Map/MemoryData_Two",
                    "holms": [41, 43], "previousMemory": 30, "arrivalTime": 10, "splineZone": 47}},
                {"type": "SplineObject", "id": 47, "fields": {"_splinePos": {"_spline": 10, "_offset": 10}}}],
             "children": [)" + Marker("C", 41, 40, 10.0f) +
                              "," + Marker("D", 43, 40, 11.0f) + R"(]},
            {"name": "Boat", "components": [
                {"type": "SplineObject", "id": 50, "fields": {"_splinePos": {"_spline": 10, "_offset": 0}}}]}]})");
    }

    void Open()
    {
        ASSERT_TRUE(engine::SceneLoader::LoadScene("Map"));
        // The map's components start during this step, before the instance is read. The listeners
        // are added after it, so what the map raises while starting is not counted.
        Step();
        manager = GameLevelsManager::instance();
        ASSERT_NE(manager, nullptr);
        controller = manager->inputController.Get();
        owner = engine::GameObject::Create("Listener");
        GameLevelsInputController::OnFlipToNewSequence.Add(owner, [this](HolmReferenceObject*) { ++flips; });
        GameLevelsInputController::OnArrivedAtNewSequence.Add(owner,
                                                              [this](HolmReferenceObject*) { ++arrivals; });
        GameLevelsInputController::OnSelectedNewLevelIndex.Add(
            owner, [this](HolmReferenceObject* prev, HolmReferenceObject*) { previous.push_back(prev); });
    }

    // An id without a marker does not give null but the first marker, so a wrong id in a test
    // shows up as A.
    HolmReferenceObject* Get(HolmID id) const { return manager->GetHolmWithId(static_cast<int32_t>(id)); }
    static holms::GameProgression& Progress()
    {
        return holms::Progression::activePlayerData().gameProgression;
    }
    static float StageTime() { return holms::StageTimeManager::GetTime(holms::TimeType::StageTime); }
    // Moves the boat along the spline it is already on. The offset is in route units, not the 0 to
    // 1 parameter: offset 15 is parameter 0.5.
    void SetBoat(float offset) const
    {
        holms::SplineObject* boat = manager->boat.Get();
        boat->SetSplinePosition(holms::SplinePosition(boat->spline(), offset));
    }

    GameLevelsManager* manager = nullptr;
    GameLevelsInputController* controller = nullptr;
    engine::GameObject* owner = nullptr;
    // These count from Open onwards over the whole test, so a check made after a second journey
    // has to allow for the first. The vector keeps the previous marker of each selection, which is
    // null when there was none.
    int flips = 0;
    int arrivals = 0;
    std::vector<HolmReferenceObject*> previous;
};
}  // namespace

TEST_F(MapSelectionTest, TheBoatsDistanceCountsWholeMemoriesAndTheFractionBetweenTheirZones)
{
    Open();
    const holms::MemoryCluster* one = manager->memoryGroups[0].Get();
    const holms::MemoryCluster* two = manager->memoryGroups[1].Get();
    struct Case
    {
        float boat;
        float toOne;
        float toTwo;
    };
    // The zones lie at 0 and 10, so a boat at 2.5 has covered a quarter of the gap: 0.25 from One
    // and 0.75 from Two. At 20 it is past the last zone, and the distances stay at 1 and 0 instead
    // of growing.
    for (const Case& c : {Case{0.0f, 0.0f, 1.0f}, Case{2.5f, 0.25f, 0.75f}, Case{5.0f, 0.5f, 0.5f},
                          Case{10.0f, 1.0f, 0.0f}, Case{20.0f, 1.0f, 0.0f}})
    {
        SetBoat(c.boat);
        EXPECT_NEAR(manager->GetClusterBoatDistance(one), c.toOne, 1e-4f) << "boat at " << c.boat;
        EXPECT_NEAR(manager->GetClusterBoatDistance(two), c.toTwo, 1e-4f) << "boat at " << c.boat;
    }
    EXPECT_EQ(manager->GetClusterDistance(nullptr, two), 0.0f) << "no boat";
}

TEST_F(MapSelectionTest, MarkersAreUnlockedOnlyByTheLastMarkerBeforeThemAndALockedMemoryIsRefused)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01G2_MovingIn_FrontDoor));
    Open();
    HolmReferenceObject* a = Get(HolmID::S01G1_MovingIn_LanternIsland);
    HolmReferenceObject* s1 = Get(HolmID::S01GX_MovingIn_Snapshot);
    HolmReferenceObject* c = Get(HolmID::S02G1_Backyard_JumperIntro);
    controller->InitialiseSelectedHolm(Get(HolmID::S01G2_MovingIn_FrontDoor));
    // The qualified name calls the base class's version without virtual dispatch, so an override
    // in SelectableInteractiveObject has no say in the answer.
    EXPECT_TRUE(a->selectable->engine::Selectable::IsInteractable());
    EXPECT_TRUE(s1->selectable->engine::Selectable::IsInteractable()) << "B before it is complete";
    // The save has completed up to B, 1020. That opens S1, whose predecessor is B, but not C,
    // whose predecessor is S1, 1090; the lock thus reaches across the border between the memories.
    EXPECT_FALSE(c->selectable->engine::Selectable::IsInteractable()) << "the snapshot before it is not";
    EXPECT_FALSE(manager->memoryGroups[1]->IsUnlocked());
    // The flag says whether the snapshot counts: without it A and B are 2 of 2, with it they are 2
    // of 3.
    EXPECT_NEAR(manager->memoryGroups[0]->GetCompletionPercent(false), 1.0f, 1e-6f);
    EXPECT_NEAR(manager->memoryGroups[0]->GetCompletionPercent(true), 2.0f / 3.0f, 1e-6f);
    EXPECT_FALSE(SequenceNavigation::CanChooseNext(controller->selectedHolm()));
    // The refused request must leave the selection where it was rather than clear it.
    SequenceNavigation::TrySelectNext();
    EXPECT_EQ(controller->selectedHolm(), Get(HolmID::S01G2_MovingIn_FrontDoor));
    EXPECT_EQ(manager->GetHighestUnlockedMemoryGroup(), manager->memoryGroups[0].Get());
    EXPECT_EQ(manager->GetHolmWithId(4242), a) << "an unknown id falls back to the first marker";
}

TEST_F(MapSelectionTest, AJourneyEasesAtTheSpeedLimitAndRaisesOneFlipAndOneArrival)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    HolmReferenceObject* b = Get(HolmID::S01G2_MovingIn_FrontDoor);
    controller->InitialiseSelectedHolm(b);
    EXPECT_EQ(previous, std::vector<HolmReferenceObject*>{nullptr}) << "the first selection has no previous";
    EXPECT_EQ(StageTime(), 0.0f);

    // Another marker of the same memory: no journey.
    Get(HolmID::S01G1_MovingIn_LanternIsland)->Select();
    Step(10);
    EXPECT_EQ(flips, 0);
    EXPECT_EQ(arrivals, 0);

    ASSERT_TRUE(SequenceNavigation::CanChooseNext(controller->selectedHolm()));
    // The selection moves to C at once; the stage time follows over the next frames, from 0 to the
    // arrival time 10 of Two.
    SequenceNavigation::TrySelectNext();
    EXPECT_EQ(controller->selectedHolm(), Get(HolmID::S02G1_Backyard_JumperIntro));
    // One long frame makes the speed limit visible. Easing alone would move 3 x 0.1 x 10 = 3,
    // while the limit allows 5 x 0.1 = 0.5, and the smaller step is taken.
    engine::FrameDriver::RunFrame(0.1f);
    EXPECT_NEAR(StageTime(), 0.5f, 1e-4f) << "5 per second, not 3 x 0.1 of the 10 s gap";
    EXPECT_EQ(flips, 1);
    EXPECT_TRUE(holms::SelectableInteractiveObject::SelectionBlocked());
    // The frame count bounds the wait, so a journey that does not arrive fails the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 600 && arrivals == 0; ++frame)
        Step();
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(holms::SelectableInteractiveObject::SelectionBlocked());
    // The stage time goes on settling after the arrival, and these frames would show a second
    // event raised on the way.
    Step(60);
    EXPECT_EQ(arrivals, 1) << "one arrival per journey";
}

TEST_F(MapSelectionTest, TheFinalMemoryShowsItsFirstMarkerAndLeavingFromASnapshotStoresItsSecondMarker)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    HolmReferenceObject* c = Get(HolmID::S02G1_Backyard_JumperIntro);
    // D is asked for, but in the final memory the selection lands on its first marker, C.
    Get(HolmID::S02G2_Backyard_Hillshoist)->Select();
    EXPECT_EQ(controller->selectedHolm(), c);
    EXPECT_TRUE(SequenceNavigation::IsFinalSequenceSelected());
    EXPECT_EQ(SequenceNavigation::GetHolmForNextSequence(), nullptr);
    EXPECT_EQ(SequenceNavigation::GetHolmForPreviousSequence(), Get(HolmID::S01G2_MovingIn_FrontDoor))
        << "the previous memory's last level that is not the snapshot";

    Get(HolmID::S01GX_MovingIn_Snapshot)->Select();
    EXPECT_TRUE(controller->selectedHolm()->IsSnapshot());
    // Destroying the manager is how the test leaves the map, and the last level played is written
    // to the save then. The selection is the snapshot S1, so its memory's second marker, B, is
    // stored in its place.
    engine::Object::Destroy(manager->GetGameObject());
    Step();
    EXPECT_EQ(Progress().LastLevelPlayed(), static_cast<int32_t>(HolmID::S01G2_MovingIn_FrontDoor));
}

TEST_F(MapSelectionTest, TheSkyTurnsBySetStepsAsTheSelectionMoves)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    auto* eye = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
    auto* sky = engine::GameObject::Create("Sky")->AddComponent<holms::SkyRotationFromSplineDistance>();
    sky->camera = eye;
    // The sky has to be running before the first selection, since each turn is worked out from the
    // marker recorded before it.
    Step();
    Get(HolmID::S01G1_MovingIn_LanternIsland)->Select();
    EXPECT_EQ(sky->hTarget, 0.0f) << "the first selection only records the marker";
    Get(HolmID::S01G2_MovingIn_FrontDoor)->Select();
    EXPECT_EQ(sky->hTarget, 10.0f) << "one level step";
    // A snapshot turns the sky vertically, and going back to B takes that turn off again.
    Get(HolmID::S01GX_MovingIn_Snapshot)->Select();
    EXPECT_EQ(sky->vTarget, 100.0f);
    Get(HolmID::S01G2_MovingIn_FrontDoor)->Select();
    EXPECT_EQ(sky->vTarget, 0.0f);
    Get(HolmID::S02G1_Backyard_JumperIntro)->Select();
    // The target adds up over the selections: 10 from A to B, nothing in the end from the visit to
    // the snapshot, and 200 for the change of memory.
    EXPECT_EQ(sky->hTarget, 210.0f) << "one memory step forwards";
    // The target jumps but the current angle follows it over many frames, hence the long wait and
    // the wide tolerance.
    Step(240);
    EXPECT_NEAR(sky->currH, 210.0f, 1.0f);
}

// A memory's fog follows its zone's strength at the boat: thick (0) off the zone, clear (1) at its heart,
// the renderer's scale shrinking along the scale curve; without a zone or a boat it shows the editing
// value.
TEST_F(MapSelectionTest, MemoryFogFollowsItsZonesStrengthAtTheBoatOrShowsItsEditingValue)
{
    Open();
    holms::SplineObject* boat = manager->boat.Get();
    engine::GameObject* fog = engine::GameObject::Create("Fog");
    fog->AddComponent<engine::MeshRenderer>();
    auto* props = fog->AddComponent<holms::RendererMaterialProperties>();
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<holms::SplineMarker>();
    zone->SetSplinePosition(holms::SplinePosition(boat->spline(), 10.0f));
    // The curve is a triangle: 0 at -1, 1 at the middle and 0 at 1. With a sweet spot of 4 around
    // offset 10, a boat at 8 is at -2/4 = -0.5 on the curve, which gives a strength of 0.5, and a
    // boat at 0 is outside it.
    zone->curve = engine::AnimationCurve(
        {{-1.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}});
    zone->sweetSpotSize = 4.0f;
    auto* fogger = engine::GameObject::Create("Fogger")->AddComponent<holms::MemoryFogger>();
    fogger->zone = zone;
    fogger->boatTracker = boat;
    fogger->fogRenderer = props;
    fogger->scale = {2.0f, 4.0f, 2.0f};
    // The scale curve falls from 1 to 0 as the strength rises, so at strength 0.5 the height is 4
    // x 0.5 = 2 and at the heart of the zone it is 0.
    fogger->scaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    fogger->editorCompletion = 0.25f;

    struct Case
    {
        float boatOffset;
        float strength;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{8.0f, 0.5f}, Case{10.0f, 1.0f}, Case{12.0f, 0.5f}, Case{20.0f, 0.0f}})
    {
        SetBoat(c.boatOffset);
        Step();
        EXPECT_NEAR(props->lerpValue(), c.strength, 1e-4f) << "boat at " << c.boatOffset;
        EXPECT_NEAR(fog->GetTransform()->GetLocalScale().y, 4.0f * (1.0f - c.strength), 1e-3f)
            << "boat at " << c.boatOffset;
    }

    fogger->boatTracker = {};
    Step();
    EXPECT_FLOAT_EQ(props->lerpValue(), 0.25f) << "no boat: the editing value";
    // The boat comes back before the zone goes, so one reference is missing at a time. It is
    // placed at the heart of the zone, where the strength would be 1, so the 0.25 cannot come from
    // the zone.
    fogger->boatTracker = boat;
    fogger->zone = {};
    SetBoat(10.0f);
    Step();
    EXPECT_FLOAT_EQ(props->lerpValue(), 0.25f) << "no zone: the editing value";
    fogger->fogRenderer = {};
    EXPECT_NO_FATAL_FAILURE(Step()) << "without a renderer nothing is shown";
}

TEST_F(MapSelectionTest, ReturningFromTheLastSnapshotBeforeTheFinaleResolvesItAndUnlocksTheFinale)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    // The last level played being the snapshot of One is what makes this a return from it, with
    // the final memory next in line.
    Progress().LastLevelPlayed(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    auto* object = engine::GameObject::Create("Director");
    auto* machine = object->AddComponent<engine::StateMachine>();
    machine->AddState("Idle");
    machine->AddState("Intro");
    machine->AddState("Finale");
    machine->AddState("Resolve");
    machine->AddGlobalTransition("WillPlayMapIntro", "Intro");
    machine->AddGlobalTransition("GotoFinale", "Finale");
    machine->AddGlobalTransition("GotoNewSequence", "Resolve");
    // The machine has to be in Idle before the director exists. The listener notes the state at
    // the moment of the event, and Idle there shows that the intro transition had not yet been
    // taken.
    Step();
    std::vector<std::string> states;
    engine::Subscription intros = holms::MapStateController::OnMapIntroWillPlay.Subscribe(
        [&] { states.push_back("will:" + machine->GetActiveStateName()); });
    auto* director = object->AddComponent<holms::MapStateController>();
    director->inputController = controller;
    director->transitionStateMachine = machine;
    // Within this one step the director announces the intro, moves the selection off the snapshot
    // and brings the machine to Finale.
    Step();
    EXPECT_TRUE(director->playedIntro());
    EXPECT_EQ(states, std::vector<std::string>{"will:Idle"}) << "raised before the intro plays";
    EXPECT_EQ(controller->selectedHolm(), Get(HolmID::S01G2_MovingIn_FrontDoor))
        << "the memory's last level that is not the snapshot";
    EXPECT_EQ(machine->GetActiveStateName(), "Finale") << "nothing of the final memory is done yet";
}

TEST_F(MapSelectionTest, SelectingAnUndiscoveredSnapshotDiscoversItAndItsResolveWaitsForTheAnimation)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01G2_MovingIn_FrontDoor));
    Open();
    HolmReferenceObject* s1 = Get(HolmID::S01GX_MovingIn_Snapshot);
    engine::Animator* animator =
        flowtest::AddAnimator(s1->GetGameObject(), {{"Selected", engine::AnimatorParameterType::Bool},
                                                    {"Discovered", engine::AnimatorParameterType::Bool},
                                                    {"Resolve", engine::AnimatorParameterType::Trigger}});
    auto* facade = s1->GetGameObject()->AddComponent<holms::MapGameLevelAnimatorSnapshot>();
    facade->animator = animator;
    // The facade addresses the animator's parameters by hash, so these names must match the ones
    // declared above exactly.
    facade->boolSelected = engine::Animator::StringToHash("Selected");
    facade->boolDiscovered = engine::Animator::StringToHash("Discovered");
    facade->triggerShowConstellationResolve = engine::Animator::StringToHash("Resolve");
    s1->holmObject = facade;
    int discoveries = 0;
    engine::Subscription heard =
        HolmReferenceObject::OnDiscoveredNewLevel.Subscribe([&](HolmReferenceObject*) { ++discoveries; });

    // The order inside the selection matters: the marker tells its facade about the selection
    // first and discovers the level afterwards. On the first visit the facade therefore ends up
    // discovered but not selected, and the second visit finds the level discovered already.
    s1->Select();
    EXPECT_FALSE(facade->Selected()) << "not yet discovered when it became the selection";
    EXPECT_TRUE(facade->Discovered());
    EXPECT_EQ(discoveries, 1);
    EXPECT_EQ(Progress().HighestLevelDiscovered(), static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Get(HolmID::S01G2_MovingIn_FrontDoor)->Select();
    s1->Select();
    EXPECT_TRUE(facade->Selected()) << "discovered now";
    EXPECT_EQ(discoveries, 1) << "discovered once";

    bool resolved = false;
    s1->Resolve([&] { resolved = true; });
    // No frame passes after Resolve, so the trigger is still set and can be read like a bool.
    EXPECT_TRUE(animator->GetBool(facade->triggerShowConstellationResolve));
    EXPECT_FALSE(resolved) << "the animation has not ended";
    // This call marks the end of the animation, and the callback given to Resolve is held back
    // until it comes.
    facade->FinishedSnapshotResolve();
    EXPECT_TRUE(resolved);
}

TEST_F(MapSelectionTest, ASwipeFlipHandsOverToTheSelectionEasingAndTheDragStopsSoftlyAtTheRouteStart)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    controller->InitialiseSelectedHolm(Get(HolmID::S01G2_MovingIn_FrontDoor));
    auto* object = engine::GameObject::Create("Touch");
    auto* path = object->AddComponent<holms::MapBoatPathRenderer>();
    path->boat = manager->boat;
    auto* touch = object->AddComponent<holms::GameLevelsMapTouchInputController>();
    touch->boat = path;
    touch->flipDuration = 0.5f;
    Step();

    // The boat is at the start of the route: the preview eases into a hard stop at parameter 0.02.
    EXPECT_NEAR(touch->LimitMovement(-1.0f), 0.02f, 1e-6f);
    // A request 0.005 past the stop at 0.02 is granted half of that, 0.0025, while 0.5 is far from
    // the stop and passes unchanged.
    EXPECT_NEAR(touch->LimitMovement(0.025f), 0.0225f, 1e-6f);
    EXPECT_NEAR(touch->LimitMovement(0.5f), 0.5f, 1e-6f);

    HolmReferenceObject* c = Get(HolmID::S02G1_Backyard_JumperIntro);
    // The flip is a custom tween: it moves the stage time itself and leaves the selection alone
    // until it ends, when the controller's own easing takes over.
    touch->GoTo(c);
    EXPECT_TRUE(controller->IsCustomTweening());
    EXPECT_EQ(controller->GetCustomTweenTarget(), c);
    int frames = 0;
    while (controller->IsCustomTweening() && frames++ < 600)
    {
        // Checked before the step, so the frame in which the tween ends and selects C is not
        // judged by it.
        EXPECT_NE(controller->selectedHolm(), c) << "selected when the tween ends, not before";
        Step();
    }
    EXPECT_EQ(controller->selectedHolm(), c);
    EXPECT_LE(std::fabs(StageTime() - c->arrivalTime()), 1.0f);
    EXPECT_GT(std::fabs(StageTime() - c->arrivalTime()), 0.0f) << "the easing finishes the journey";
    // The hand-over is one journey: the boat arrives once, when the easing brings it within selection
    // reach, and does not set off again.
    EXPECT_EQ(arrivals, 0) << "arrived a second away from the memory";
    // Overwritten after each step, so when the loop stops it holds the stage time of the frame in
    // which the arrival was raised.
    float arrivedAt = -1.0f;
    for (frames = 0; frames < 600 && arrivals == 0; ++frames)
    {
        Step();
        arrivedAt = StageTime();
    }
    EXPECT_LE(std::fabs(arrivedAt - c->arrivalTime()), controller->timeToAllowSelection);
    // Two more seconds in which a journey wrongly started again would show up as a second flip or
    // arrival.
    Step(120);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MapSelectionTest, TheFingersPlaceOnTheRouteIsWhereTheCameraSeesItWithinTheSearchAroundTheBoat)
{
    // The boat at offset 10 of the 30-long route: parameter 1/3, searched from 0.233 to 0.433.
    Open();
    SetBoat(10.0f);
    auto* object = engine::GameObject::Create("Touch");
    auto* path = object->AddComponent<holms::MapBoatPathRenderer>();
    path->boat = manager->boat;
    auto* touch = object->AddComponent<holms::GameLevelsMapTouchInputController>();
    touch->boat = path;
    // The resolution is fixed first because the screen positions below are projected with it.
    engine::Screen::SetResolution(1280, 720);
    auto* cameraObject = engine::GameObject::Create("MainCamera");
    // The touch controller is not given a camera; the tag marks this one as the main camera.
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    const engine::Spline* route = manager->boat->spline();
    const float boat = 1.0f / 3.0f;

    struct View
    {
        const char* name;
        engine::Vector3 position;
        engine::Vector3 euler;
    };
    // The views differ in how the route lies on the screen: seen from above, foreshortened from
    // behind its start, and from the side. The search has to work in each.
    const View views[] = {
        {"straight down over the boat", {0, 20, 10}, {90, 0, 0}},
        {"straight down over the route's middle", {0, 30, 15}, {90, 0, 0}},
        {"down the route from behind the start", {0, 8, -10}, {25, 0, 0}},
        {"across the route from its side", {-20, 12, 10}, {30, 90, 0}},
    };
    for (const View& view : views)
    {
        cameraObject->GetTransform()->SetPosition(view.position);
        cameraObject->GetTransform()->SetEulerAngles(view.euler);
        for (const float offset : {-0.08f, -0.03f, 0.0f, 0.03f, 0.08f})
        {
            // The check goes there and back: a known parameter is turned into a point on the
            // route, then into a screen position, and the finger placed there must lead back to
            // the same parameter. The offsets stay inside the search range of 0.1 on either side,
            // and the tolerance of 0.002 is 0.06 units of the route.
            const engine::Vector3 seen = camera->WorldToScreenPoint(route->GetPointAtParam(boat + offset));
            engine::Input::SetMousePosition(engine::Vector2(seen.x, seen.y));
            Step();
            EXPECT_NEAR(touch->GetSplinePositionFromTouch(boat), boat + offset, 0.002f)
                << view.name << ", " << offset << " from the boat";
        }
        // A finger beyond the search stops at its edge on the finger's side.
        const engine::Vector3 far = camera->WorldToScreenPoint(route->GetPointAtParam(boat + 0.3f));
        // The finger is at parameter 0.633, which is 0.2 beyond the end of the search, so the
        // answer is held at 0.433.
        engine::Input::SetMousePosition(engine::Vector2(far.x, far.y));
        Step();
        EXPECT_NEAR(touch->GetSplinePositionFromTouch(boat), boat + 0.1f, 0.002f) << view.name;
    }
}

TEST_F(MapSelectionTest, ThePathsGradientIsTheTwoGradientsStitchedAtTheBoat)
{
    auto* path = engine::GameObject::Create("Path")->AddComponent<holms::MapBoatPathRenderer>();
    engine::Gradient stitched;
    path->StitchGradients(stitched, 0.25f);
    std::vector<float> alphaTimes;
    for (const auto& key : stitched.GetAlphaKeys())
        alphaTimes.push_back(key.time);
    // The first gradient is squeezed into 0 to 0.25, so its keys at 0, 0.8, 0.9 and 1 land on 0,
    // 0.2, 0.225 and 0.25. The second is squeezed into the remaining 0.75, so 0.1 becomes 0.325
    // and 0.2 becomes 0.4. The end of the first and the start of the second share one key at the
    // boat: 4 + 4 - 1 = 7.
    const std::vector<float> expected{0.0f, 0.2f, 0.225f, 0.25f, 0.25f + 0.75f * 0.1f, 0.25f + 0.75f * 0.2f,
                                      1.0f};
    ASSERT_EQ(alphaTimes.size(), expected.size()) << "pre + post - 1 keys";
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(alphaTimes[i], expected[i], 1e-6f) << "key " << i;
    ASSERT_EQ(stitched.GetColorKeys().size(), 5u);
    // The colour keys are joined in the same way, and the middle one of the five is the shared key
    // at the boat.
    EXPECT_NEAR(stitched.GetColorKeys()[2].time, 0.25f, 1e-6f);
    EXPECT_EQ(stitched.GetColorKeys()[2].color, engine::Color::Green());
}

namespace
{
/// A machine whose "Run" state holds one action, moving to "Done" when it has finished.
engine::StateMachine* MapMachine()
{
    auto* machine = engine::GameObject::Create("MapLogic")->AddComponent<engine::StateMachine>();
    machine->AddState("Run");
    machine->AddState("Done");
    machine->startState = "Run";
    // The finished event leads out of Run, so the tests can read the active state as a sign: Run
    // while an action is busy, Done once it has finished.
    machine->AddTransition("Run", engine::StateMachine::kFinishedEvent, "Done");
    return machine;
}
}  // namespace

TEST_F(MapSelectionTest, MapActionsFindTheirMarkerByTheSavesProgressionOrTheSelection)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01G1_MovingIn_LanternIsland));
    Progress().HighestLevelDiscovered(static_cast<int32_t>(HolmID::S01G2_MovingIn_FrontDoor));
    Progress().LastLevelPlayed(static_cast<int32_t>(HolmID::S01G1_MovingIn_LanternIsland));
    Open();
    controller->InitialiseSelectedHolm(Get(HolmID::S01GX_MovingIn_Snapshot));
    using Type = holms::MapSelectHolm::HolmType;
    struct Case
    {
        Type type;
        int32_t offset;
        HolmID expected;
    };
    // Only A is completed, so the highest unlocked marker is B, the one after it. An offset counts
    // markers along the whole map and crosses from one memory to the next: one after S1 is C.
    // Three before A would lie ahead of the first marker and is held there.
    const Case cases[] = {
        {Type::Selected, 0, HolmID::S01GX_MovingIn_Snapshot},
        {Type::LastPlayed, 0, HolmID::S01G1_MovingIn_LanternIsland},
        {Type::LastDiscovered, 0, HolmID::S01G2_MovingIn_FrontDoor},
        {Type::HighestCompleted, 0, HolmID::S01G1_MovingIn_LanternIsland},
        {Type::HighestUnlocked, 0, HolmID::S01G2_MovingIn_FrontDoor},
        {Type::HighestCompleted, 1, HolmID::S01G2_MovingIn_FrontDoor},
        {Type::Selected, 1, HolmID::S02G1_Backyard_JumperIntro},
        {Type::LastPlayed, -3, HolmID::S01G1_MovingIn_LanternIsland},  // held at the first level
        {static_cast<Type>(7), 0, HolmID::S01GX_MovingIn_Snapshot},    // any other kind: the selection
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(engine::EnumToName(c.type)) + " " + std::to_string(c.offset));
        EXPECT_EQ(holms::MapSelectHolm::GetHolm(c.type, c.offset), Get(c.expected));
    }
    // A level without a marker falls back on the first marker of the first memory.
    Progress().LastLevelPlayed(static_cast<int32_t>(HolmID::S03G1_Inside_Boardgames));
    EXPECT_EQ(holms::MapSelectHolm::GetHolm(Type::LastPlayed), Get(HolmID::S01G1_MovingIn_LanternIsland));

    engine::StateMachine* machine = MapMachine();
    machine->AddVariable("Id", engine::FsmVariableType::Enum).enumType = "HolmID";
    machine->AddVariable("Number", engine::FsmVariableType::Int);
    // Starts at -1 because the expected time is 0, so an action that wrote nothing would be
    // noticed.
    machine->AddVariable("Time", engine::FsmVariableType::Float).floatValue = -1.0f;
    auto* id = machine->AddAction<holms::MapGetHolmID>("Run");
    id->holm = Type::HighestUnlocked;
    id->assignVariable = engine::FsmValue<HolmID>::Bound("Id");
    auto* number = machine->AddAction<holms::MapGetHolmNumber>("Run");
    number->holm = Type::Selected;
    number->assignVariable = engine::FsmInt::Bound("Number");
    auto* time = machine->AddAction<holms::GetMapHolmTime>("Run");
    time->holm = Type::Selected;
    time->holmTimeVariable = engine::FsmFloat::Bound("Time");
    // With everyFrame on, this action would keep running and hold the machine in Run.
    time->everyFrame = false;
    // The actions write their variables in the first step, and the move to Done is checked after
    // the second.
    Step();
    EXPECT_EQ(machine->FindVariable("Id")->intValue, static_cast<int32_t>(HolmID::S01G2_MovingIn_FrontDoor));
    EXPECT_EQ(machine->FindVariable("Number")->intValue,
              static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    EXPECT_EQ(machine->FindVariable("Time")->floatValue, 0.0f) << "the first memory is reached at 0";
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done") << "without everyFrame they all finish";
}

TEST_F(MapSelectionTest, GetMapHolmTimeFollowsTheSelectionEveryFrame)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    controller->InitialiseSelectedHolm(Get(HolmID::S01G1_MovingIn_LanternIsland));
    engine::StateMachine* machine = MapMachine();
    machine->AddVariable("Time", engine::FsmVariableType::Float).floatValue = -1.0f;
    auto* time = machine->AddAction<holms::GetMapHolmTime>("Run");
    time->holmTimeVariable = engine::FsmFloat::Bound("Time");
    Step();
    EXPECT_EQ(machine->FindVariable("Time")->floatValue, 0.0f);
    // The selection lands on C, the first marker of the final memory; the time read is the same
    // for C and D because it belongs to their memory.
    Get(HolmID::S02G2_Backyard_Hillshoist)->Select();
    Step();
    EXPECT_EQ(machine->FindVariable("Time")->floatValue, 10.0f) << "the final memory's arrival time";
    EXPECT_EQ(machine->GetActiveStateName(), "Run") << "everyFrame is on by default";
}

TEST_F(MapSelectionTest, MapSelectHolmSailsByItsCurveSelectsAtTheEndAndWaitsForTheArrival)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    // The snapshot is already discovered, so the only new discovery left for this journey is C.
    Progress().HighestLevelDiscovered(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    controller->InitialiseSelectedHolm(Get(HolmID::S01G2_MovingIn_FrontDoor));
    std::vector<float> delays;
    GameLevelsInputController::OnBeginCustomTransition.Add(
        owner, [&delays](HolmReferenceObject*, float, float animDelay) { delays.push_back(animDelay); });

    engine::StateMachine* machine = MapMachine();
    auto* select = machine->AddAction<holms::MapSelectHolm>("Run");
    select->holm = holms::MapSelectHolm::HolmType::HighestCompleted;
    // The highest completed level is S1, and one marker further is C, so the journey crosses into
    // the next memory.
    select->offset = engine::FsmInt(1);
    select->animationCurve =
        engine::FsmAnimationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    select->duration = 2.0f;
    select->discoveredSequenceTriggerDelay = 0.5f;
    select->waitForFinish = true;
    HolmReferenceObject* c = Get(HolmID::S02G1_Backyard_JumperIntro);
    Step();
    EXPECT_EQ(delays, std::vector<float>{1.0f}) << "a state-machine journey delays the listeners by 1 s";
    EXPECT_TRUE(controller->IsCustomTweening());
    EXPECT_EQ(controller->GetCustomTweenTarget(), c);
    EXPECT_NE(controller->selectedHolm(), c) << "the marker is selected when the journey ends";

    // The discovery comes from the trigger delay of 0.5 and not from the selection, which is still
    // B at this point. The stage time has covered 0.5 of 2 seconds, a quarter of 10; the tolerance
    // takes in the extra frame stepped above.
    Step(30);  // half a second: the discovery check has run
    EXPECT_EQ(Progress().HighestLevelDiscovered(), static_cast<int32_t>(HolmID::S02G1_Backyard_JumperIntro));
    EXPECT_NEAR(StageTime(), 2.5f, 0.2f) << "a linear journey of 10 s of stage time over 2 s";
    EXPECT_EQ(machine->GetActiveStateName(), "Run");

    for (int frame = 0; frame < 300 && arrivals == 0; ++frame)
        Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(controller->selectedHolm(), c);
    // The arrival is raised inside a step, and one more lets the machine leave Run.
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done") << "it finishes on the arrival";
    Step(200);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(MapSelectionTest, MapSelectHolmWithoutWaitingFinishesAtOnceAndANegativeDelayChecksNoDiscovery)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    controller->InitialiseSelectedHolm(Get(HolmID::S01G1_MovingIn_LanternIsland));
    engine::StateMachine* machine = MapMachine();
    auto* select = machine->AddAction<holms::MapSelectHolm>("Run");
    select->holm = holms::MapSelectHolm::HolmType::HighestUnlocked;
    select->duration = 1.0f;
    // The duration is 1 second, so after two frames the machine is in Done while the journey
    // itself goes on in the controller.
    Step(2);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(controller->GetCustomTweenTarget(), Get(HolmID::S02G1_Backyard_JumperIntro));
    // The test set the completed level alone, and the discovered one reads the same, so C has not
    // been added yet.
    EXPECT_EQ(Progress().HighestLevelDiscovered(), static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot))
        << "no discovery check with a negative delay";
    // A second and a half is enough for the journey of 1 second to end and select its marker.
    Step(90);
    EXPECT_EQ(controller->selectedHolm(), Get(HolmID::S02G1_Backyard_JumperIntro));
    EXPECT_EQ(Progress().HighestLevelDiscovered(), static_cast<int32_t>(HolmID::S02G1_Backyard_JumperIntro))
        << "selecting the marker at the journey's end discovers it";
}

TEST_F(MapSelectionTest, NavigationButtonsAndTheirHitAreasFollowTheSelectionAndAreOffDuringAJourney)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    // Each button gets a graphic on its own object, which is then set as its hit area, so
    // navigation has none to look for.
    auto button = [](const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        return std::pair{object->AddComponent<engine::Button>(), object->AddComponent<engine::Graphic>()};
    };
    const auto [prev, prevHit] = button("Prev");
    const auto [next, nextHit] = button("Next");
    const auto [down, downHit] = button("Down");
    auto* navigation = engine::GameObject::Create("Navigation")->AddComponent<SequenceNavigation>();
    navigation->prevButton = engine::Ref<engine::Button>(prev);
    navigation->nextButton = engine::Ref<engine::Button>(next);
    navigation->downButton = engine::Ref<engine::Button>(down);
    navigation->prevHit = engine::Ref<engine::Graphic>(prevHit);
    navigation->nextHit = engine::Ref<engine::Graphic>(nextHit);
    navigation->downHit = engine::Ref<engine::Graphic>(downHit);
    Step();
    controller->InitialiseSelectedHolm(Get(HolmID::S01G2_MovingIn_FrontDoor));
    struct Expect
    {
        bool prev, next, down;
    };
    // Named captures: structured bindings cannot be captured by a plain [&] in every compiler.
    const auto check = [&, prev = prev, next = next, down = down, prevHit = prevHit, nextHit = nextHit,
                        downHit = downHit](const char* where, Expect e)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(prev->IsInteractable(), e.prev);
        EXPECT_EQ(next->IsInteractable(), e.next);
        EXPECT_EQ(down->IsInteractable(), e.down);
        // raycastTarget decides whether a graphic catches the pointer, so an area left on would
        // still take touches for a button that is off.
        EXPECT_EQ(prevHit->raycastTarget, e.prev) << "the hit area follows its button";
        EXPECT_EQ(nextHit->raycastTarget, e.next);
        EXPECT_EQ(downHit->raycastTarget, e.down);
    };
    // One has no memory before it, so there is no way back, and its completed snapshot has
    // unlocked Two, so there is a way forward.
    check("first memory", {false, true, false});

    ASSERT_TRUE(next->Press());
    EXPECT_EQ(controller->selectedHolm(), Get(HolmID::S02G1_Backyard_JumperIntro));
    Step();
    check("sailing", {false, false, false});
    // The buttons stay off until the arrival, so the next check has to wait for it.
    for (int frame = 0; frame < 600 && arrivals == 0; ++frame)
        Step();
    check("in the final memory the down button replaces the previous one", {false, false, true});

    // The down button leads to the last ordinary level of the previous memory, B, and skips the
    // snapshot that follows it.
    ASSERT_TRUE(down->Press());
    EXPECT_EQ(controller->selectedHolm(), Get(HolmID::S01G2_MovingIn_FrontDoor));
}

// A hit area left unset is the first invisible touch area under its button, which then follows the
// button; a button without one keeps none.
TEST_F(MapSelectionTest, UnsetHitAreasAreTheInvisibleTouchAreasUnderTheButtons)
{
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S01GX_MovingIn_Snapshot));
    Open();
    auto* prev = engine::GameObject::Create("Prev")->AddComponent<engine::Button>();
    engine::GameObject* area = engine::GameObject::Create("TouchArea");
    // The area is put under its button before the navigation starts, because the search for unset
    // hit areas runs then.
    area->GetTransform()->SetParent(prev->GetTransform());
    auto* touch = area->AddComponent<holms::EmptyGraphic>();
    auto* next = engine::GameObject::Create("Next")->AddComponent<engine::Button>();
    // An ordinary child without an EmptyGraphic is not taken for a hit area, so this button keeps
    // none.
    engine::GameObject::Create("Label")->GetTransform()->SetParent(next->GetTransform());
    auto* navigation = engine::GameObject::Create("Navigation")->AddComponent<SequenceNavigation>();
    navigation->prevButton = engine::Ref<engine::Button>(prev);
    navigation->nextButton = engine::Ref<engine::Button>(next);
    Step();
    EXPECT_EQ(navigation->prevHit.Get(), touch);
    EXPECT_EQ(navigation->nextHit.Get(), nullptr);
    // The selection is in the first memory, which turns the previous button off, and the found
    // area has to go off with it.
    controller->InitialiseSelectedHolm(Get(HolmID::S01G2_MovingIn_FrontDoor));
    Step();
    EXPECT_FALSE(prev->IsInteractable());
    EXPECT_FALSE(touch->raycastTarget) << "the found area follows its button";
}
