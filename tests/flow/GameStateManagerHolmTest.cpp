/*
 * Drives GameStateManager through the game's signals with a small test catalogue of levels and
 * memories, and checks the state, current level and memory, snapshot candidate and saved progress
 * that result. A test makes the manager and then calls Step, which lets it start and look at the
 * open scene. After that it raises the events for loaded levels, the map, the menus and the
 * loading screen, and reads the outcome from the manager's getters or from a broadcast recorder.
 * The catalogue belongs to the test world, so it is rebuilt whenever that world is reset.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/event/Subscription.h"
#include "engine/text/Format.h"
#include "flow/GameStateManager.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/game/GameFlowSignals.h"
#include "tests/flow/BroadcastRecorder.h"
#include "tests/flow/SaveTestSupport.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::GameStateManager;
using holms::HolmConstellation;
using holms::HolmID;
using State = holms::GameStateManager::State;

namespace
{
class GameStateManagerHolmTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        catalogue = flowtest::Catalogue();  // in the fresh world
    }

    /// The manager with the test catalogue, woken (so the catalogue is registered) but not started.
    GameStateManager* MakeManager()
    {
        auto* object = engine::GameObject::Create("GameState");
        // Kept inactive while the component is added, because waking is when the manager registers
        // its catalogue. On an active object it would wake inside AddComponent, before
        // `levelSequenceList` is set.
        object->SetActive(false);
        auto* manager = object->AddComponent<GameStateManager>();
        manager->levelSequenceList = catalogue.list;
        object->SetActive(true);
        return manager;
    }

    // Raises the event the manager follows, so a level counts as loaded without a scene being
    // read. A null level is passed on as it is, which the missing-data test uses.
    static void Load(holms::HolmData* holm)
    {
        HolmConstellation::OnLoadedNewHolm.Raise(holm, HolmConstellation::LoadState::InSequence);
    }

    // Returns a reference into the active player's data, so tests can both prepare progress
    // through it and read what the manager wrote.
    static holms::GameProgression& Progress()
    {
        return holms::Progression::activePlayerData().gameProgression;
    }

    // Replaced in SetUp and again after ResetWorld, so that its pointers refer to objects of the
    // current world.
    flowtest::Catalogue catalogue;
};
}  // namespace

TEST_F(GameStateManagerHolmTest,
       TheSnapshotStaysACandidateOnlyWhenItsMemoryIsPlayedFromItsStartOrAheadOfProgress)
{
    GameStateManager* manager = MakeManager();
    Step();
    // Progress is put at the second memory's snapshot, which makes the levels below count as
    // already passed. Without this the first row would be ahead of progress and would keep its
    // candidate.
    Progress().HighestLevelCompleted(static_cast<int32_t>(HolmID::S02GX_Backyard_Snapshot));
    struct Case
    {
        const char* what;
        holms::HolmData* holm;
        HolmID candidate;
        State state;
    };
    // The rows share one manager and depend on their order. Level b gives no candidate in the
    // first row, but keeps it in the third, because level a has made the snapshot a candidate in
    // between. The last row drops it again by moving to another memory part-way in.
    const Case cases[] = {
        {"an earlier level part-way into its memory", catalogue.b, HolmID::NONE, State::Holm},
        {"the memory's first level", catalogue.a, HolmID::S01GX_MovingIn_Snapshot, State::Holm},
        {"the next level, already a candidate", catalogue.b, HolmID::S01GX_MovingIn_Snapshot, State::Holm},
        {"the snapshot itself", catalogue.s1, HolmID::S01GX_MovingIn_Snapshot, State::Snapshot},
        {"another memory part-way in", catalogue.d, HolmID::NONE, State::Holm},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Pausing before the load lets the IsPaused check below show that a new level lifts the
        // pause.
        holms::PauseMenu::OnGamePaused.Raise();
        Load(c.holm);
        EXPECT_EQ(manager->candidateSnapshotId, c.candidate);
        EXPECT_EQ(manager->lastHolmPlayedId, c.holm->holmId);
        EXPECT_EQ(GameStateManager::state(), c.state);
        EXPECT_EQ(GameStateManager::currentHolm(), c.holm);
        EXPECT_EQ(GameStateManager::currentMemory(), c.holm->memory());
        EXPECT_FALSE(GameStateManager::IsPaused());
        EXPECT_EQ(Progress().LastLevelPlayed(), static_cast<int32_t>(c.holm->holmId));
    }
}

TEST_F(GameStateManagerHolmTest, ALevelPartWayIntoItsMemoryButAheadOfProgressKeepsItsSnapshotACandidate)
{
    GameStateManager* manager = MakeManager();
    Step();
    // The same level b gave no candidate in the test above. Here nothing has been completed yet,
    // so it lies ahead of progress and its snapshot stays a candidate although the memory was not
    // begun at its start.
    Load(catalogue.b);
    EXPECT_EQ(manager->candidateSnapshotId, HolmID::S01GX_MovingIn_Snapshot);
}

TEST_F(GameStateManagerHolmTest, TheMapKeepsTheSnapshotPairOnlyWhenTheSnapshotWasTheLastLevelPlayed)
{
    GameStateManager* manager = MakeManager();
    Step();
    // Level a makes the snapshot a candidate and s1 is that snapshot, so the candidate and the
    // last level played match when the map is entered.
    Load(catalogue.a);
    Load(catalogue.s1);
    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    EXPECT_EQ(GameStateManager::state(), State::Map);
    EXPECT_TRUE(manager->CanPlaySnapshotTransition());

    // Loading c means the last level played is no longer the snapshot, so the transition is
    // refused at once, and entering the map then clears both ids.
    Load(catalogue.c);
    EXPECT_FALSE(manager->CanPlaySnapshotTransition());
    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    EXPECT_EQ(manager->candidateSnapshotId, HolmID::NONE);
    EXPECT_EQ(manager->lastHolmPlayedId, HolmID::NONE);

    // Sets the ids again, so that the start menu is seen to clear them by itself and does not
    // merely find them empty.
    Load(catalogue.a);
    holms::IntroStartMenu::OnEnableStartMenu.Raise();
    EXPECT_EQ(manager->candidateSnapshotId, HolmID::NONE);
    EXPECT_EQ(manager->lastHolmPlayedId, HolmID::NONE);
}

TEST_F(GameStateManagerHolmTest, TheConstellationTransitionLeavesTheLevelButKeepsItsMemory)
{
    MakeManager();
    std::vector<std::string> heard;
    // Made before Step, so the recorder's machine has had a frame to start before the first
    // broadcast arrives.
    flowtest::MakeBroadcastRecorder({"State_Holm", "State_Constellation"}, heard);
    Step();
    Load(catalogue.a);
    HolmConstellation::OnBeganConstellationTransition.Raise(catalogue.a);
    // The level is dropped as soon as the transition begins, but its memory remains readable,
    // unlike at the start of a load, where both become null.
    EXPECT_EQ(GameStateManager::currentHolm(), nullptr);
    EXPECT_EQ(GameStateManager::currentMemory(), catalogue.one);
    EXPECT_EQ(GameStateManager::state(), State::Constellation);
    EXPECT_EQ(heard, (std::vector<std::string>{"State_Holm", "State_Constellation"}));
}

TEST_F(GameStateManagerHolmTest, AtStartItEntersTheOpenLevelOrTheStartMenu)
{
    struct Case
    {
        const char* openScene;
        State state;
        bool inLevel;
    };
    // The start state follows the open scene: a level's scene enters that level, the intro scene
    // gives the start menu, and a scene the catalogue does not know leaves the initial load in
    // place.
    const Case cases[] = {
        {"Holm_A", State::Holm, true},
        {"Intro", State::Menu_Start, false},
        {"Elsewhere", State::Initial_Load, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.openScene);
        // The order matters: the reset discards the old world, the catalogue is then built in the
        // new one, and the scene has to be open before the manager starts, since that is when it
        // looks.
        ResetWorld();
        catalogue = flowtest::Catalogue();
        engine::SceneManager::CreateScene(c.openScene);
        MakeManager();
        Step();
        EXPECT_EQ(GameStateManager::state(), c.state);
        EXPECT_EQ(GameStateManager::currentHolm(), c.inLevel ? catalogue.a : nullptr);
    }
}

TEST_F(GameStateManagerHolmTest, ANewLevelWithoutItsDataIsReportedAndIgnored)
{
    MakeManager();
    Step();
    // Capturing begins after the manager has started, so the expected list holds just the warning
    // caused by the null level.
    engine::test::LogCapture log;
    Load(nullptr);
    EXPECT_EQ(GameStateManager::state(), State::Initial_Load);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"A new level was announced without its level data"}));
}

TEST_F(GameStateManagerHolmTest, LoadsPassThroughLoadingAndTheIntroGroupEndsAtTheStartMenu)
{
    using holms::GameLoadingScreen;
    MakeManager();
    std::vector<std::string> heard;
    flowtest::MakeBroadcastRecorder({"State_Loading", "State_Menu", "State_Holm"}, heard);
    Step();
    // A finished group counts as the intro when it brings the constellation scene together with
    // the intro scene. The level group has neither and is used to show the opposite case.
    const std::vector<holms::AssetBundleSceneReference> introGroup{catalogue.one->constellationSceneRef,
                                                                   catalogue.intro->sceneRef};
    const std::vector<holms::AssetBundleSceneReference> levelGroup{catalogue.a->sceneRef};

    // The boot load stays the initial load until the intro group is in.
    GameLoadingScreen::OnLoadSceneStarted.Raise();
    EXPECT_EQ(GameStateManager::state(), State::Initial_Load);
    GameLoadingScreen::OnLoadSceneFinished.Raise(introGroup);
    EXPECT_EQ(GameStateManager::state(), State::Menu_Start);

    // Enters a level first, so that the next load leaves a real level and memory behind. Clearing
    // `heard` then drops the broadcasts made up to here.
    Load(catalogue.a);
    heard.clear();
    GameLoadingScreen::OnLoadSceneStarted.Raise();
    EXPECT_EQ(GameStateManager::state(), State::Loading);
    EXPECT_EQ(GameStateManager::currentHolm(), nullptr);
    EXPECT_EQ(GameStateManager::currentMemory(), nullptr);
    // A finished level group does not end the loading state. Entering a level is left to the
    // OnLoadedNewHolm event, which is not raised here.
    GameLoadingScreen::OnLoadSceneFinished.Raise(levelGroup);
    EXPECT_EQ(GameStateManager::state(), State::Loading);
    GameLoadingScreen::OnLoadSceneFinished.Raise(introGroup);
    // The repeated finish finds the start menu already reached, so `heard` ends with one
    // State_Menu and not two.
    GameLoadingScreen::OnLoadSceneFinished.Raise(introGroup);
    EXPECT_EQ(GameStateManager::state(), State::Menu_Start);
    EXPECT_EQ(heard, (std::vector<std::string>{"State_Loading", "State_Menu"}));
}

TEST_F(GameStateManagerHolmTest, BelowTheFlowEachNewStateIsHeardInTurnWithItsRenderingReductions)
{
    using Flags = holms::GameFlowSignals::OptimisationSettings;
    using holms::GameFlowSignals;
    // Three different settings are given to the level, its snapshot and the map, so a value left
    // over from the previous state would show up in the next row.
    catalogue.a->mobileSettings = Flags::NoShadows | Flags::Max30FPS;
    catalogue.s1->mobileSettings = Flags::NOReflections;
    catalogue.map->mobileSettings = Flags::ReducedReflections;
    MakeManager();
    Step();
    // A listener of the flow's name, one of the layers below, then the flow's again: one event, heard in
    // the order they were added, with the state and its reductions already set.
    std::vector<std::string> heard;
    // Makes a listener that writes one line: who heard it, the state passed in, the state read
    // back from GameFlowSignals, and the reductions as a number. Reading the last two inside the
    // callback proves they were set before the event was raised.
    const auto listener = [&heard](const char* who)
    {
        return [&heard, who](State state)
        {
            heard.push_back(engine::Format("{0} {1} {2} {3}", who, engine::EnumToName(state),
                                           engine::EnumToName(GameFlowSignals::state()),
                                           static_cast<int>(GameFlowSignals::stateOptimisationSettings())));
        };
    };
    std::vector<engine::Subscription> subscriptions;
    subscriptions.push_back(GameStateManager::OnStateChanged.Subscribe(listener("flow")));
    subscriptions.push_back(GameFlowSignals::OnStateChanged.Subscribe(listener("below")));
    subscriptions.push_back(GameStateManager::OnStateChanged.Subscribe(listener("flow")));

    struct Case
    {
        const char* what;
        // A plain function pointer, so the rows cannot capture anything and get the catalogue as
        // an argument instead.
        void (*raise)(const flowtest::Catalogue&);
        const char* state;
        Flags flags;
    };
    // The rows run one after another on the same manager, each entering a state different from the
    // one before. The load comes last and must bring the reductions back to NONE after the map's.
    const Case cases[] = {
        {"a level", [](const flowtest::Catalogue& c) { Load(c.a); }, "Holm",
         Flags::NoShadows | Flags::Max30FPS},
        {"its snapshot", [](const flowtest::Catalogue& c) { Load(c.s1); }, "Snapshot", Flags::NOReflections},
        {"the map",
         [](const flowtest::Catalogue&) { holms::GameLevelsInputController::OnEnteredWorldMap.Raise(); },
         "Map", Flags::ReducedReflections},
        {"a load", [](const flowtest::Catalogue&) { holms::GameLoadingScreen::OnLoadSceneStarted.Raise(); },
         "Loading", Flags::NONE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.raise(catalogue);
        // The state name appears twice because the argument and the value read back must agree. A
        // level thus gives "flow Holm Holm n", with n the number of its combined flags.
        const std::string tail = engine::Format("{0} {0} {1}", c.state, static_cast<int>(c.flags));
        EXPECT_EQ(heard, (std::vector<std::string>{"flow " + tail, "below " + tail, "flow " + tail}));
        EXPECT_EQ(GameFlowSignals::stateOptimisationSettings(), c.flags);
    }
}

TEST_F(GameStateManagerHolmTest, TheManagerLoadsThePlayersSavedDataWhenItIsCreated)
{
    // Declared before the factory that captures it by reference, because the handler made later
    // writes into it.
    savetest::HandlerLog log;
    holms::Progression::SetSaveHandlerFactory(
        [&log]
        {
            return std::make_unique<savetest::MemorySaveHandler>(
                log, "{\"gameProgression\":{\"highestLevelCompleted\":1020}}");
        });
    // Guards the test's meaning: if data were loaded already, the load seen below could not be
    // credited to the manager.
    ASSERT_FALSE(holms::Progression::IsDataLoaded());
    MakeManager();
    EXPECT_TRUE(holms::Progression::IsDataLoaded());
    EXPECT_EQ(log.loads, 1);
    EXPECT_TRUE(holms::Progression::HasLoaded());
    EXPECT_EQ(Progress().HighestLevelCompleted(), 1020);
}
