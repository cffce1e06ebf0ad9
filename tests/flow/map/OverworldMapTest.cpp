// The shipped overworld map on the shipped catalogue: the map opens from the save's progression, the
// selection sails the boat to the next memory and entering its marker loads its first level.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/music/MapMusic.h"
#include "camera/director/CameraController.h"
#include "camera/shots/CameraShotData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/LevelSelectHolmCanvas.h"
#include "flow/map/MapBoatPathRenderer.h"
#include "flow/map/MapGameLevelAnimator.h"
#include "flow/map/MapHolmSelectionCaret.h"
#include "flow/map/MapLevelFogMask.h"
#include "flow/map/MapStateController.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SequenceNavigation.h"
#include "flow/map/SkyRotationFromSplineDistance.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/InputManager.h"
#include "input/MapInputManager.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/flow/scenes/ShippedFlowFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::GameLevelsInputController;
using holms::GameLevelsManager;
using holms::HolmID;
using holms::HolmReferenceObject;

namespace
{
// Progression setters and marker lookup both take plain integer ids, so the enumerators are cast
// once here instead of at each call.
constexpr int32_t kDemo = static_cast<int32_t>(HolmID::S01G1_MovingIn_LanternIsland);
constexpr int32_t kShort = static_cast<int32_t>(HolmID::S01G2_MovingIn_FrontDoor);

// The marker's animator, from its facade.
engine::Animator* AnimatorOf(const HolmReferenceObject* marker)
{
    // A null marker and a marker without a facade both end in a null animator, so the helpers
    // below can be asked about either without a check of their own.
    const holms::MapGameLevelAnimator* facade = marker ? marker->holmObject.Get() : nullptr;
    return facade ? facade->animator.Get() : nullptr;
}

// Whether the marker's animator is in that state on that layer (0: progress, 1: focus).
bool InState(const HolmReferenceObject* marker, int layer, const char* state)
{
    const engine::Animator* animator = AnimatorOf(marker);
    // State names are compared by hash, because the state info holds the short name in that form.
    // An animator that is absent or not yet initialised counts as not being in the state, so a
    // false result alone does not prove another state is active.
    return animator && animator->IsInitialized() &&
           animator->GetCurrentAnimatorStateInfo(layer).shortNameHash ==
               engine::Animator::StringToHash(state);
}

// Searches the animator's list of requests instead of its current state, which shows how a state
// was reached. "Selected" with a recorded "SnapSelect", for example, means the selection snapped
// into place.
bool Asked(const HolmReferenceObject* marker, engine::AnimatorRequest::Kind kind, const char* parameter)
{
    const engine::Animator* animator = AnimatorOf(marker);
    if (!animator)
        return false;
    const int32_t id = engine::Animator::StringToHash(parameter);
    for (const engine::AnimatorRequest& request : animator->GetRequests())
        if (request.kind == kind && request.id == id)
            return true;
    return false;
}

// Each test writes a save through Progress(), opens the map with one of the two helpers, then
// advances it with Step(). The counters must be attached before the map loads, since some of the
// events they count are raised during the load itself.
class OverworldMapTest : public ShippedFlowTest
{
protected:
    void SetUp() override
    {
        ShippedFlowTest::SetUp();
        // The handlers are tied to this object, not to anything in the map, because they are
        // registered before the map scene exists.
        keeper = engine::GameObject::Create("Keeper");
        // Opening the map changes scenes. Without this the keeper would go with the old scene, and
        // the handlers would lose the object they are registered under.
        engine::Object::DontDestroyOnLoad(keeper);
        GameLevelsInputController::OnFlipToNewSequence.Add(keeper, [this](HolmReferenceObject*) { ++flips; });
        GameLevelsInputController::OnArrivedAtNewSequence.Add(keeper,
                                                              [this](HolmReferenceObject*) { ++arrivals; });
        // The tests read this count straight after OpenMap(), before any step, so it has to be
        // listening while the scene is still loading.
        holms::MapStateController::OnMapIntroWillPlay.Add(keeper, [this] { ++resolveIntros; });
    }

    // Returns a reference into the active player's data, so a setter called on it changes the very
    // save that the map reads when it opens.
    static holms::GameProgression& Progress()
    {
        return holms::Progression::activePlayerData().gameProgression;
    }

    // Runs the load to its end but steps no further, which leaves the moment before the first
    // selection open to inspection. Tests that want the selection made must call Step() or use
    // OpenMapAt().
    void OpenMap()
    {
        holms::GameLoadingScreen::LoadIntoOverworld(false);
        RunLoad();
        manager = GameLevelsManager::instance();
        // A fatal gtest assertion needs a function that returns void, so the manager and the
        // controller are handed on through members.
        ASSERT_NE(manager, nullptr);
        controller = manager->inputController.Get();
        ASSERT_NE(controller, nullptr);
    }

    /// Opens the map on a save with that progression and lets it make its first selection.
    void OpenMapAt(int32_t completed, int32_t discovered, int32_t lastPlayed)
    {
        // All three values go in before the map opens, because the opening itself decides from
        // them what is unlocked, whether an intro plays and where the boat starts.
        Progress().HighestLevelCompleted(completed);
        Progress().HighestLevelDiscovered(discovered);
        Progress().LastLevelPlayed(lastPlayed);
        OpenMap();
        // The first selection after an intro is made in a frame update, not during the load, so
        // one step has to pass before selectedHolm() is worth reading.
        Step();
    }

    engine::GameObject* keeper = nullptr;
    // Set by OpenMap() and valid for the map it opened. A test that loads the map a second time
    // has to fetch the instance again.
    GameLevelsManager* manager = nullptr;
    GameLevelsInputController* controller = nullptr;
    int flips = 0;
    // Also ends the sailing loops below, which step until this leaves zero. It is not reset within
    // a test, so a second voyage would need its own starting count.
    int arrivals = 0;
    int resolveIntros = 0;
};
}  // namespace

// Follows one whole round: open the map, select the next memory, sail there, enter the level and
// load it. The checks are tied to exact frames, so moving or adding a Step() changes what the
// later animator checks see.
TEST_F(OverworldMapTest, AfterTheFirstMemoryTheSecondIsSelectableAndEnteringItLoadsItsFirstLevel)
{
    // The highest discovered level is deliberately left unset. That gap between completed and
    // discovered is what makes the intro play and puts the second marker in "Undiscovered".
    Progress().HighestLevelCompleted(kDemo);
    Progress().LastLevelPlayed(kDemo);
    OpenMap();
    EXPECT_TRUE(holms::GameStateManager::IsInOverworld()) << "the map's controller announced the map";

    HolmReferenceObject* demo = manager->GetHolmWithId(kDemo);
    HolmReferenceObject* next = manager->GetHolmWithId(kShort);
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(next, nullptr);
    // Guards the later comparisons: if both ids led to the same marker, checks such as "selection
    // moved from demo to next" would prove nothing.
    ASSERT_NE(demo, next);
    EXPECT_TRUE(demo->isComplete());
    EXPECT_TRUE(demo->memory()->IsCompleted());
    EXPECT_FALSE(next->isComplete());
    // The qualified name calls the base class's version directly, without virtual dispatch, so an
    // override further down cannot influence the answer.
    EXPECT_TRUE(next->selectable->engine::Selectable::IsInteractable()) << "unlocked by the completed memory";
    EXPECT_EQ(manager->GetHighestUnlockedMemoryGroup(), next->memory());

    // A level was unlocked that is not discovered yet: the intro selects the completed one first.
    auto* director = engine::FindObjectsOfType<holms::MapStateController>().front();
    EXPECT_TRUE(director->playedIntro());
    EXPECT_EQ(resolveIntros, 0) << "no snapshot was resolved";
    Step();
    EXPECT_EQ(controller->selectedHolm(), demo);
    // Compared as equal floats, since the opening selection sets stage time at once. After a
    // voyage the same comparison needs a tolerance of 0.4.
    EXPECT_FLOAT_EQ(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), demo->arrivalTime());
    EXPECT_TRUE(holms::SequenceNavigation::CanChooseNext(demo));
    EXPECT_EQ(holms::SequenceNavigation::GetHolmForNextSequence(), next);

    // The markers' animators show the save: the completed level discovered and selected, the unlocked
    // one not yet discovered, the memory after it locked.
    HolmReferenceObject* roadA =
        manager->GetHolmWithId(static_cast<int32_t>(HolmID::S02G1_Backyard_JumperIntro));
    ASSERT_NE(AnimatorOf(demo), nullptr) << "the shipped markers carry animators";
    EXPECT_TRUE(InState(demo, 0, "Discovered"));
    EXPECT_TRUE(InState(demo, 1, "Selected")) << "the first selection snaps";
    EXPECT_TRUE(Asked(demo, engine::AnimatorRequest::Kind::SetTrigger, "SnapSelect"));
    EXPECT_TRUE(InState(next, 0, "Undiscovered"));
    EXPECT_TRUE(InState(roadA, 0, "Locked"));
    EXPECT_FALSE(AnimatorOf(roadA)->GetBool(engine::Animator::StringToHash("MemoryUnlocked")));
    EXPECT_TRUE(AnimatorOf(next)->GetBool(engine::Animator::StringToHash("MemoryUnlocked")));

    // The selection and the discovered level change inside this call, so both are checked before
    // the next step. The animators react to them during the step that follows.
    holms::SequenceNavigation::TrySelectNext();
    EXPECT_EQ(controller->selectedHolm(), next);
    EXPECT_EQ(Progress().HighestLevelDiscovered(), kShort) << "selecting discovers the level";
    Step();
    EXPECT_TRUE(InState(next, 0, "Discover")) << "the discovery plays";
    // A transition is visible for a short while, so this has to be read right after the step that
    // starts it. By the time the boat arrives the layer has settled in "Idle".
    EXPECT_TRUE(AnimatorOf(demo)->IsInTransition(1)) << "the old marker lets go of its selection";
    const auto* label = engine::FindObjectsOfType<holms::LevelSelectHolmCanvas>().front()->text.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Short") << "the selected level's name is shown";
    // The limit of 600 steps turns a boat that does not arrive into a failed count below instead
    // of an endless loop.
    for (int frame = 0; frame < 600 && arrivals == 0; ++frame)
        Step();
    // The counters have been running since SetUp(), so a value of 1 here also shows that the
    // opening selection raised neither a flip nor an arrival.
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), next->arrivalTime(), 0.4f);
    EXPECT_FALSE(holms::SelectableInteractiveObject::SelectionBlocked()) << "the boat has arrived";
    EXPECT_NEAR(manager->boat->splinePosition().offset(),
                next->memory()->splineZone->splinePosition().offset(), 0.4f)
        << "the boat sails with stage time";
    EXPECT_NEAR(manager->GetClusterBoatDistance(next->memory()), 0.0f, 0.04f);

    EXPECT_TRUE(InState(next, 0, "Discovered")) << "the discovery has played to its end";
    // A marker selected before it was discovered is not shown selected, only its memory is.
    EXPECT_TRUE(InState(next, 1, "MemoryActive"));
    EXPECT_TRUE(InState(demo, 1, "Idle"));
    EXPECT_NEAR(AnimatorOf(next)->GetFloat(engine::Animator::StringToHash("DistanceToBoat")), 0.0f, 0.05f);

    // Read before the load, so that the comparison afterwards does not have to go through a marker
    // of the map that was left.
    const holms::HolmData* shortLevel = next->holm.Get();
    // Submits through the selectable, the same entry point a confirmed selection uses, instead of
    // asking the loading screen for the level directly.
    next->selectable->OnSubmit();
    Step();
    EXPECT_TRUE(InState(next, 0, "EnterLevel")) << "entering plays the marker's enter animation";
    EXPECT_TRUE(holms::SelectableInteractiveObject::SelectionBlocked()) << "entering blocks the map";
    ASSERT_NE(holms::MapInputManager::instance(), nullptr);
    EXPECT_EQ(holms::MapInputManager::instance()->GetBlocked(), holms::InputManager::BlockReason::FOCUS);
    // Waits for the load request, which comes some frames after the submit because the enter
    // animation and the fade run first.
    for (int frame = 0; frame < 120 && !holms::GameLoadingScreen::IsLoading(); ++frame)
        Step();
    // Fatal, because RunLoad() below depends on a load having been requested.
    ASSERT_TRUE(holms::GameLoadingScreen::IsLoading()) << "the level is asked for after the fade";
    RunLoad();
    EXPECT_EQ(holms::GameStateManager::currentHolm(), shortLevel);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Holm_Short");
    EXPECT_EQ(Progress().LastLevelPlayed(), kShort) << "the map stores the level it left from";
}

// Covers the two quiet cases: a choice that is turned down, and a return to the map with no news.
// The first visit supplies the seen state that the second visit depends on, so the two halves
// cannot be swapped.
TEST_F(OverworldMapTest, TheMapIntroPlaysOnceAndALockedMemoryIsRefused)
{
    // Nothing done yet: the second memory is locked and cannot be chosen.
    Progress().LastLevelPlayed(kDemo);
    OpenMap();
    HolmReferenceObject* demo = manager->GetHolmWithId(kDemo);
    HolmReferenceObject* next = manager->GetHolmWithId(kShort);
    Step();
    EXPECT_EQ(controller->selectedHolm(), demo);
    EXPECT_FALSE(next->selectable->engine::Selectable::IsInteractable());
    EXPECT_FALSE(holms::SequenceNavigation::CanChooseNext(demo));
    // A refused choice must leave no trace: the selection stays where it was, and the discovered
    // level stays at kDemo instead of moving on to kShort.
    holms::SequenceNavigation::TrySelectNext();
    EXPECT_EQ(controller->selectedHolm(), demo);
    EXPECT_EQ(Progress().HighestLevelDiscovered(), kDemo);

    // Back on the map with nothing new to show: no intro.
    holms::GameLoadingScreen::LoadIntoOverworld(false);
    RunLoad();
    auto* director = engine::FindObjectsOfType<holms::MapStateController>().front();
    // Read right after the load. With no intro to run, the selection is in place without a step,
    // unlike on the first visit.
    EXPECT_FALSE(director->playedIntro());
    // Goes through instance() because the fixture's manager and controller still point at the
    // objects of the first visit.
    EXPECT_EQ(GameLevelsManager::instance()->inputController->selectedHolm(),
              GameLevelsManager::instance()->GetHolmWithId(kDemo));
}

// Drives the map's state machine from "Resolving" through "SailToFinale" to "Browsing". No
// selection is made by the test itself; the save alone sets the chain off.
TEST_F(OverworldMapTest, AResolvedMemorySailsTheBoatToTheFinaleByTheMapsTransitionGraph)
{
    // Declared locally because the constants of the same names at namespace scope come further
    // down and are not visible here.
    constexpr int32_t kRoadSnapshot = static_cast<int32_t>(HolmID::S02GX_Backyard_Snapshot);
    constexpr int32_t kLantern = static_cast<int32_t>(HolmID::S03G1_Inside_Boardgames);
    Progress().HighestLevelCompleted(kRoadSnapshot);
    Progress().LastLevelPlayed(kRoadSnapshot);
    OpenMap();
    auto* transitions =
        engine::FindObjectsOfType<holms::MapStateController>().front()->transitionStateMachine.Get();
    ASSERT_NE(transitions, nullptr);
    EXPECT_EQ(resolveIntros, 1) << "the snapshot's memory is resolved";
    // The resolve animation plays first; its end event sends the map on.
    HolmReferenceObject* snapshot = manager->GetHolmWithId(kRoadSnapshot);
    // The trigger is requested during the load, while the "Resolve" state shows up after the next
    // step, so the request and the state are checked on either side of that step.
    EXPECT_TRUE(Asked(snapshot, engine::AnimatorRequest::Kind::SetTrigger, "ShowConstellationResolve"));
    EXPECT_EQ(transitions->GetActiveStateName(), "Resolving");
    Step();
    EXPECT_TRUE(InState(snapshot, 0, "Resolve"));
    // The map goes on in the step in which the resolve animation reaches its end, not before.
    engine::AnimatorStateInfo before;
    for (int frame = 0; frame < 200 && transitions->GetActiveStateName() == "Resolving"; ++frame)
    {
        // Sampled before each step, so when the loop ends this holds the last frame in which the
        // map was still resolving.
        before = AnimatorOf(snapshot)->GetCurrentAnimatorStateInfo(0);
        // Normalised time belongs to whichever state is current, so the checks after the loop mean
        // something only if each sample came from "Resolve".
        ASSERT_EQ(before.shortNameHash, engine::Animator::StringToHash("Resolve"));
        Step();
    }
    // Together these two limits pin the moment down: the last sample must lie above 1 - 2/120,
    // about 0.983, and below 1. A sample of 0.95 would mean the map moved on too early.
    EXPECT_LT(before.normalizedTime, 1.0f);
    EXPECT_GT(before.normalizedTime, 1.0f - 2.0f / 120.0f) << "the resolve animation was at its end";
    EXPECT_EQ(transitions->GetActiveStateName(), "SailToFinale") << "nothing of the final memory is done";
    Step();
    EXPECT_TRUE(InState(snapshot, 0, "Completed"));
    HolmReferenceObject* lantern = manager->GetHolmWithId(kLantern);
    ASSERT_NE(lantern, nullptr);
    // During this voyage the destination is held as the tween target while the selection stays on
    // the departure level. The selection becomes the finale by the time of arrival.
    EXPECT_EQ(controller->GetCustomTweenTarget(), lantern);
    EXPECT_EQ(controller->selectedHolm(),
              manager->GetHolmWithId(static_cast<int32_t>(HolmID::S02G2_Backyard_Hillshoist)))
        << "the map starts at the resolved memory's last level";

    for (int frame = 0; frame < 600 && arrivals == 0; ++frame)
        Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(controller->selectedHolm(), lantern);
    EXPECT_EQ(Progress().HighestLevelDiscovered(), kLantern) << "the finale is discovered on the way";
    EXPECT_NEAR(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), lantern->arrivalTime(), 0.4f);
    // The state machine answers the arrival in its next update, so the return to "Browsing" needs
    // one more step.
    Step();
    EXPECT_EQ(transitions->GetActiveStateName(), "Browsing") << "back to browsing on the arrival";
    EXPECT_TRUE(holms::SequenceNavigation::IsFinalSequenceSelected());
}

namespace
{
constexpr int32_t kRoadB = static_cast<int32_t>(HolmID::S02G2_Backyard_Hillshoist);
constexpr int32_t kRoadSnapshot = static_cast<int32_t>(HolmID::S02GX_Backyard_Snapshot);
constexpr int32_t kLantern = static_cast<int32_t>(HolmID::S03G1_Inside_Boardgames);

// The memory fog of the named memory.
holms::MemoryFogger* FogOf(const char* memory)
{
    for (holms::MemoryFogger* fogger : engine::FindObjectsOfType<holms::MemoryFogger>())
        if (fogger->GetTransform()->GetParent()->GetGameObject()->GetName() == memory)
            return fogger;
    return nullptr;
}

// Null stands for a missing object as well as for an object without the component, so the callers
// assert on the result before using it.
holms::CameraShotData* Shot(const char* name)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<holms::CameraShotData>() : nullptr;
}

engine::Button* ButtonNamed(const char* name)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// A tap of the player's finger on a button, through the UI input module of "Globals".
bool Tap(const char* button)
{
    const std::vector<engine::StandaloneInputModule*> modules =
        engine::FindObjectsOfType<engine::StandaloneInputModule>();
    engine::GameObject* object = engine::GameObject::Find(button);
    if (modules.empty() || !object)
        return false;
    // The x and y of the transform are passed on unconverted, so the button's position has to be
    // in the same coordinates that TapAt() expects.
    const engine::Vector3 at = object->GetTransform()->GetPosition();
    return modules.front()->TapAt({at.x, at.y}, engine::StandaloneInputModule::PointerKind::Touch);
}
}  // namespace

// The map's sound content says when its groups and playlists exist, so its directors start from the
// event they wait for rather than from finding the playlists by chance.
TEST_F(OverworldMapTest, TheMapsSoundContentTellsItsDirectorsThatItHasLoaded)
{
    Progress().LastLevelPlayed(kDemo);
    // Must exist before the map opens, because the warnings looked for at the end would be logged
    // while the sounds and their directors start up.
    engine::test::LogCapture log;
    OpenMap();
    Step();
    EXPECT_TRUE(engine::SoundBank::CustomEventExists("MapSoundsLoaded"));
    auto* music = engine::FindObjectsOfType<holms::MapMusic>().front();
    auto* ambience = engine::FindObjectsOfType<holms::MapAmbience>().front();
    EXPECT_TRUE(music->isSoundGroupLoaded());
    EXPECT_TRUE(ambience->isSoundGroupLoaded());
    EXPECT_EQ(music->currentTrackName, "Map_Theme");
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "is not defined")) << log.Describe();
}

// Each memory's fog is thick while the boat is away and thins, shrinking, as the boat sails in.
TEST_F(OverworldMapTest, AMemorysFogThinsAsTheBoatSailsIn)
{
    // The second memory is already discovered here, so no new unlock is waiting and the boat
    // starts at the first memory.
    OpenMapAt(kDemo, kShort, kDemo);
    holms::MemoryFogger* here = FogOf("Memory_Demo");
    holms::MemoryFogger* ahead = FogOf("Memory_Short");
    ASSERT_NE(here, nullptr);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<holms::MemoryFogger>().size(), 4u) << "one fog per memory";
    // A value of 1 means cleared fog and 0 means full fog, so the number rises as the fog thins.
    EXPECT_FLOAT_EQ(here->fogRenderer->lerpValue(), 1.0f) << "the boat is at the first memory";
    EXPECT_FLOAT_EQ(ahead->fogRenderer->lerpValue(), 0.0f) << "the next memory lies beyond the fog's reach";
    // A copy taken while this fog is at 0, which makes it the full size that the shrunken scale is
    // measured against after the voyage.
    const engine::Vector3 full = ahead->fogRenderer->GetTransform()->GetLocalScale();
    EXPECT_GT(full.x, here->fogRenderer->GetTransform()->GetLocalScale().x) << "a clear fog is shrunk";

    holms::SequenceNavigation::TrySelectNext();
    float previous = ahead->fogRenderer->lerpValue();
    bool thinning = true;
    for (int frame = 0; frame < 600 && arrivals == 0; ++frame)
    {
        Step();
        // Once false this stays false, so a single thickening frame anywhere on the way is
        // remembered. The margin absorbs rounding: from 0.5, a next value of 0.499995 passes while
        // 0.4999 fails.
        thinning = thinning && ahead->fogRenderer->lerpValue() >= previous - 1e-5f;
        previous = ahead->fogRenderer->lerpValue();
    }
    ASSERT_EQ(arrivals, 1);
    // Arrival is announced when the boat is close, not exactly in place. The extra steps let it
    // settle, which the tight limit of 1e-4 below relies on.
    for (int frame = 0; frame < 120; ++frame)
        Step();
    EXPECT_TRUE(thinning) << "the fog only thins while the boat comes nearer";
    EXPECT_NEAR(ahead->fogRenderer->lerpValue(), 1.0f, 1e-4f);
    EXPECT_NEAR(here->fogRenderer->lerpValue(), 0.0f, 1e-4f) << "the memory left behind fogs over";
    EXPECT_LT(ahead->fogRenderer->GetTransform()->GetLocalScale().x, full.x);
}

// The map's camera director frames the boat; the snapshot shot fades in while a snapshot is selected,
// the finale shot while the final memory is, and entering a level fades in the enter shot.
TEST_F(OverworldMapTest, TheMapsCameraShotsFollowTheSelectionAndTheEntry)
{
    // Starts on a level that shares its memory with a snapshot, so the snapshot can be selected
    // and left again without the boat changing memory.
    OpenMapAt(kRoadB, kRoadSnapshot, kRoadB);
    auto* director = holms::CameraController::instance();
    ASSERT_NE(director, nullptr);
    engine::Camera* main = engine::Camera::GetMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, director->camera()) << "the rig's camera is the map's main camera";
    auto* sky = engine::FindObjectsOfType<holms::SkyRotationFromSplineDistance>().front();
    EXPECT_EQ(sky->camera.Get(), main) << "the sky turns with it";
    holms::CameraShotData* snapshotShot = Shot("SnapshotFocus");
    holms::CameraShotData* finaleShot = Shot("FinaleFocus");
    holms::CameraShotData* enterShot = Shot("EnterHolm");
    ASSERT_NE(snapshotShot, nullptr);
    ASSERT_NE(finaleShot, nullptr);
    ASSERT_NE(enterShot, nullptr);
    EXPECT_FLOAT_EQ(snapshotShot->weight, 0.0f);
    // The map's followers wake before its first selection and hear it.
    EXPECT_EQ(sky->lastHolm.Get(), controller->selectedHolm());
    EXPECT_EQ(engine::FindObjectsOfType<holms::MapBoatPathRenderer>().front()->activeHolm.Get(),
              controller->selectedHolm());
    EXPECT_EQ(engine::FindObjectsOfType<holms::LevelSelectHolmCanvas>().front()->text->GetText(), "RoadB");
    const engine::Vector3 caret =
        engine::FindObjectsOfType<holms::MapHolmSelectionCaret>().front()->targetPosition;
    // The caret aims at a point near the marker, not at its exact position, hence a radius of 1.5
    // instead of equality.
    EXPECT_LT(glm::length(caret - controller->selectedHolm()->GetTransform()->GetPosition()), 1.5f)
        << "the caret heads for the first selection";
    // Kept as the reference for the unfocused camera, so it has to be read while the snapshot shot
    // still has no weight.
    const float overview = director->GetActiveCameraShot().cameraSettings().baseCameraDistance;

    HolmReferenceObject* roadB = manager->GetHolmWithId(kRoadB);
    HolmReferenceObject* snapshot = manager->GetHolmWithId(kRoadSnapshot);
    ASSERT_EQ(controller->selectedHolm(), roadB);
    const engine::Quaternion skyBefore = sky->GetTransform()->GetRotation();
    // Selected directly, because the previous and next navigation moves between memories and the
    // snapshot lies in the current one.
    snapshot->Select();
    EXPECT_FLOAT_EQ(sky->vTarget, 100.0f) << "the sky tips towards the snapshot";
    // The 15 steps land in the middle of the fade, where the weight is strictly between 0 and 1.
    // The 30 that follow carry it past the end, so 45 in total cover a complete fade in either
    // direction.
    Step(15);
    EXPECT_GT(snapshotShot->weight, 0.0f);
    EXPECT_LT(snapshotShot->weight, 1.0f) << "it fades in over half a second";
    Step(30);
    EXPECT_FLOAT_EQ(snapshotShot->weight, 1.0f);
    EXPECT_LT(director->GetActiveCameraShot().cameraSettings().baseCameraDistance, overview)
        << "the director composes the focus shot";
    EXPECT_FLOAT_EQ(finaleShot->weight, 0.0f);
    EXPECT_NE(sky->GetTransform()->GetRotation(), skyBefore) << "and turns about the main camera's axes";
    roadB->Select();
    Step(45);
    EXPECT_FLOAT_EQ(snapshotShot->weight, 0.0f) << "leaving the snapshot fades its shot out";

    // Entering the level: input blocked, the enter shot in, the level asked for after the fade.
    ASSERT_TRUE(roadB->Interact(nullptr));
    // Checked before any step, as the block has to be in force from the moment the level is
    // entered.
    EXPECT_TRUE(holms::InputManager::IsInputBlocked());
    Step(40);
    EXPECT_FLOAT_EQ(enterShot->weight, 1.0f);
    // With the enter shot at full weight, the composed distance has to equal that shot's own
    // value, with nothing of the overview distance left in it.
    EXPECT_NEAR(director->GetActiveCameraShot().cameraSettings().baseCameraDistance, 10.0f, 1e-3f);
}

// The counterpart to the fading shots: opening the map inside the final memory must show its shot
// at full weight after the single step in OpenMapAt(), while leaving it still takes a fade.
TEST_F(OverworldMapTest, TheFinaleShotHoldsInTheFinalMemoryFromTheStart)
{
    // The last level played decides where the map opens, so passing the finale here places the
    // first selection in the final memory.
    OpenMapAt(kRoadSnapshot, kLantern, kLantern);
    holms::CameraShotData* finaleShot = Shot("FinaleFocus");
    ASSERT_NE(finaleShot, nullptr);
    EXPECT_FLOAT_EQ(finaleShot->weight, 1.0f) << "at full weight at once";
    holms::SequenceNavigation::TrySelectPrevious();
    Step(60);
    EXPECT_FLOAT_EQ(finaleShot->weight, 0.0f);
}

// The previous, next and down buttons: a tap moves the selection to the neighbouring memory; they are
// off while the boat sails and while the game is paused; in the final memory the down button takes the
// previous button's place.
TEST_F(OverworldMapTest, TheNavigationButtonsMoveBetweenMemoriesWhenTheyMay)
{
    // Starts in a middle memory with the finale already discovered, so there is somewhere to go in
    // both directions and both side buttons should be on.
    OpenMapAt(kRoadSnapshot, kLantern, kRoadB);
    engine::Button* prev = ButtonNamed("PrevButton");
    engine::Button* next = ButtonNamed("NextButton");
    engine::Button* down = ButtonNamed("DownButton");
    ASSERT_NE(prev, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(down, nullptr);
    auto* navigation = engine::FindObjectsOfType<holms::SequenceNavigation>().front();
    ASSERT_NE(navigation->nextHit.Get(), nullptr) << "each button's touch area is found under it";
    HolmReferenceObject* roadB = manager->GetHolmWithId(kRoadB);
    HolmReferenceObject* lantern = manager->GetHolmWithId(kLantern);
    ASSERT_EQ(controller->selectedHolm(), roadB);
    EXPECT_TRUE(prev->IsInteractable());
    EXPECT_TRUE(next->IsInteractable());
    EXPECT_FALSE(down->IsInteractable()) << "not in the final memory";
    // The pause events are raised directly, without opening the menu. The buttons respond inside
    // the call, which is why no step lies between the event and the checks.
    holms::PauseMenu::OnGamePaused.Raise();
    EXPECT_FALSE(prev->IsInteractable()) << "off while paused";
    EXPECT_FALSE(next->IsInteractable());
    holms::PauseMenu::OnGameUnpaused.Raise();
    EXPECT_TRUE(next->IsInteractable());

    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_EQ(controller->selectedHolm(), lantern);
    // The selection has already moved with the tap, but the flip is counted and the buttons are
    // checked after one frame has run.
    Step();
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(next->IsInteractable()) << "off while the boat sails";
    EXPECT_FALSE(prev->IsInteractable());
    EXPECT_FALSE(navigation->prevHit->raycastTarget) << "and their touch areas take no taps";
    // The button was found earlier in this test, so false here means that the tap hit nothing, not
    // that the name was wrong. The selection check after it confirms that the boat's course did
    // not change.
    EXPECT_FALSE(Tap("PrevButton")) << "a tap on a switched-off button reaches nothing";
    EXPECT_EQ(controller->selectedHolm(), lantern);
    for (int frame = 0; frame < 600 && arrivals == 0; ++frame)
        Step();
    // Fatal, because the button states below describe a boat at rest and would mislead if it were
    // still sailing.
    ASSERT_EQ(arrivals, 1);
    EXPECT_FALSE(prev->IsInteractable()) << "in the final memory";
    EXPECT_TRUE(down->IsInteractable()) << "the down button leads back";
    EXPECT_FALSE(next->IsInteractable()) << "nothing after the final memory";

    // Relies on the voyage being over, as the down button takes taps only once it is switched on
    // in the final memory.
    ASSERT_TRUE(Tap("DownButton"));
    EXPECT_EQ(controller->selectedHolm(), roadB) << "the previous memory's last level";
}
