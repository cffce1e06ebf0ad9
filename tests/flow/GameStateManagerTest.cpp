/*
 * Checks the parts of GameStateManager that need no level data: state changes, pausing, acts and
 * removal. SetUp wires one vector to both outputs, the OnStateChanged event and the broadcasts to
 * state machines, so a single list shows what was announced and in which order. Tests raise menu,
 * map, outro or beacon events and compare that list together with the static getters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/Outro.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/PauseMenu.h"
#include "interaction/beacons/EndBeacon.h"
#include "tests/flow/BroadcastRecorder.h"
#include "tests/support/EngineTest.h"

using holms::Act;
using holms::ActManager;
using holms::GameStateManager;
using State = holms::GameStateManager::State;
using Names = std::vector<std::string>;

namespace
{
class GameStateManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        manager = engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
        // The recorder listens to the state broadcasts and also to the pause and act names, so an
        // unexpected broadcast of one of these shows up in `heard` too.
        Names names(GameStateManager::EventNames.begin(), GameStateManager::EventNames.end());
        for (const char* name : {"GAME_PAUSED", "GAME_RESUMED", "LevelIntro", "Act1", "LevelOuttro"})
            names.emplace_back(name);
        flowtest::MakeBroadcastRecorder(names, heard);
        // The "event " prefix tells a listener's call from the broadcast of the same name. The
        // state's number is used as an index, so EventNames has to keep the order of the State
        // values.
        stateListener = GameStateManager::OnStateChanged.Subscribe(
            [this](State state)
            { heard.push_back("event " + GameStateManager::EventNames[static_cast<std::size_t>(state)]); });
        Step();
    }

    GameStateManager* manager = nullptr;
    Names heard;
    engine::Subscription stateListener;
};
}  // namespace

TEST_F(GameStateManagerTest, EachNewStateIsAnnouncedToListenersAndThenToTheStateMachines)
{
    struct Case
    {
        const char* what;
        void (*raise)();
        State state;
        Names heard;
    };
    // The rows continue from one another. The second asks for the start menu while it is already
    // the state, and the empty list shows that a repeated state is announced neither as an event
    // nor as a broadcast.
    const Case cases[] = {
        {"start menu",
         [] { holms::IntroStartMenu::OnEnableStartMenu.Raise(); },
         State::Menu_Start,
         {"event State_Menu", "State_Menu"}},
        {"start menu again", [] { holms::IntroStartMenu::OnEnableStartMenu.Raise(); }, State::Menu_Start, {}},
        {"intro",
         [] { holms::IntroStartMenu::OnStartIntroCinematic.Raise(); },
         State::Cine_Intro,
         {"event State_Cine_Intro", "State_Cine_Intro"}},
        {"map",
         [] { holms::GameLevelsInputController::OnEnteredWorldMap.Raise(); },
         State::Map,
         {"event State_Map", "State_Map"}},
        {"outro",
         [] { holms::Outro::OnOutroStarted.Raise(holms::Outro::OutroType::Map); },
         State::Cine_Outro,
         {"event State_Cine_Outro", "State_Cine_Outro"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.raise();
        EXPECT_EQ(GameStateManager::state(), c.state);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(GameStateManagerTest, PausingSetsTheFlagAndBroadcastsWithoutChangingTheState)
{
    holms::PauseMenu::OnGamePaused.Raise();
    EXPECT_TRUE(GameStateManager::IsPaused());
    holms::PauseMenu::OnGameUnpaused.Raise();
    EXPECT_FALSE(GameStateManager::IsPaused());
    // The list has no "event" entries, which shows that pausing goes out to the state machines
    // without passing through a state change.
    EXPECT_EQ(heard, (Names{"GAME_PAUSED", "GAME_RESUMED"}));
    EXPECT_EQ(GameStateManager::state(), State::Initial_Load);

    // Reaching the map clears a pause that was never lifted.
    holms::PauseMenu::OnGamePaused.Raise();
    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    EXPECT_FALSE(GameStateManager::IsPaused());
}

TEST_F(GameStateManagerTest, LightingTheEndBeaconMovesTheLevelToItsOuttroOnce)
{
    auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
    // Starts from a running act. The list is cleared afterwards so that the broadcast for Act1
    // does not mix with what the beacon causes.
    acts->SetAct(Act::Act1);
    heard.clear();

    holms::EndBeacon::OnBeaconLit.Raise(nullptr);
    // The second lighting finds the level already in its outtro, so LevelOuttro is heard once.
    holms::EndBeacon::OnBeaconLit.Raise(nullptr);
    EXPECT_EQ(acts->currentAct(), Act::LevelOuttro);
    EXPECT_EQ(GameStateManager::currentAct(), Act::LevelOuttro);
    EXPECT_EQ(heard, (Names{"LevelOuttro"}));
}

TEST_F(GameStateManagerTest, AGoneManagerNoLongerFollowsTheGame)
{
    engine::Object::Destroy(manager->GetGameObject());
    // Gives the destruction a frame to take effect before the signals are raised.
    Step();
    holms::PauseMenu::OnGamePaused.Raise();
    holms::IntroStartMenu::OnStartIntroCinematic.Raise();
    EXPECT_FALSE(GameStateManager::IsPaused());
    EXPECT_EQ(GameStateManager::state(), State::Initial_Load);
    // Covers the event listener as well as the recorder, which both still exist: nothing is
    // announced once the manager is gone.
    EXPECT_TRUE(heard.empty());
}
