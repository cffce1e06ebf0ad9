/*
 * Checks how the act manager announces acts: to code through an event, to state machines through a
 * broadcast named after the act, and to the game state, which remembers it. The fixture records
 * the event in a list, and a recorder machine notes the broadcasts. Setting an act already
 * announces it, so both records are cleared after the setup where only later announcements count.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/event/Subscription.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "tests/flow/BroadcastRecorder.h"
#include "tests/support/EngineTest.h"

using holms::Act;
using holms::ActManager;
using holms::GameStateManager;

namespace
{
class ActManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The subscription is kept in a member, so listening lasts as long as the fixture does.
        listening = ActManager::OnActChanged.Subscribe([this](Act act) { raised.push_back(act); });
    }

    ActManager* CreateActManager(Act startingAct)
    {
        auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
        acts->SetAct(startingAct);
        // SetAct has just raised the event; dropping it leaves only what the test itself causes.
        raised.clear();
        return acts;
    }

    engine::Subscription listening;
    std::vector<Act> raised;
};
}  // namespace

TEST_F(ActManagerTest, AnnouncesItsStartingActWhenItStarts)
{
    ActManager* acts = CreateActManager(Act::Act1);
    // The list was empty before this frame, so its single entry comes from the manager's start and
    // not from SetAct.
    Step();
    EXPECT_EQ(raised, (std::vector<Act>{Act::Act1}));
    EXPECT_EQ(acts->currentAct(), Act::Act1);
}

TEST_F(ActManagerTest, SettingTheCurrentActAgainRaisesNothingButSetActAlwaysRaisesAndBroadcasts)
{
    std::vector<std::string> heard;
    flowtest::MakeBroadcastRecorder({"Act2", "LevelOuttro"}, heard);
    // Lets the recorder start first, so that it is ready for broadcasts sent between frames.
    Step();
    ActManager* acts = CreateActManager(Act::Act2);
    heard.clear();
    acts->currentAct(Act::Act2);
    // currentAct compares with the present act and skips an equal one, while SetAct below raises
    // even for the same act.
    EXPECT_TRUE(raised.empty());
    acts->currentAct(Act::LevelOuttro);
    acts->SetAct(Act::LevelOuttro);
    EXPECT_EQ(raised, (std::vector<Act>{Act::LevelOuttro, Act::LevelOuttro}));
    // The second broadcast reaches the machine in the state it already is in: it enters it again.
    EXPECT_EQ(heard, (std::vector<std::string>{"LevelOuttro", "LevelOuttro"}));
}

TEST_F(ActManagerTest, TheGameStateKeepsTheLastActAfterTheLevelIsGone)
{
    engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
    const engine::Scene level = engine::SceneManager::CreateScene("Level");
    // The manager lives in the level's scene and goes with it on unloading, while the game state
    // was created outside that scene and stays.
    auto* acts = engine::GameObject::Create("Acts", level)->AddComponent<ActManager>();
    acts->currentAct(Act::Act3);
    EXPECT_EQ(GameStateManager::currentAct(), Act::Act3);

    engine::SceneManager::UnloadSceneNow(level);
    EXPECT_FALSE(ActManager::HasInstance());
    EXPECT_TRUE(GameStateManager::HasInstance());
    EXPECT_EQ(GameStateManager::currentAct(), Act::Act3);
}

// Reads only static members and creates no manager, so these are the values before any game state
// object exists.
TEST(GameStateManager, StartsInTheInitialLoadWithItsBroadcastNames)
{
    EXPECT_EQ(GameStateManager::state(), GameStateManager::State::Initial_Load);
    EXPECT_FALSE(GameStateManager::IsInHolm());
    EXPECT_FALSE(GameStateManager::IsInSnapshot());
    EXPECT_FALSE(GameStateManager::IsInOverworld());
    EXPECT_EQ(GameStateManager::EventNames[0], "State_Menu");
    EXPECT_EQ(GameStateManager::EventNames[static_cast<int>(GameStateManager::State::Constellation)],
              "State_Constellation");
}

TEST_F(ActManagerTest, MachinesLoadedWithTheLevelHearItsStartingActEvenWhenTheyStartAfterIt)
{
    auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
    // This broadcast comes before the recorder exists and can't be heard. The single "Act1"
    // expected below therefore stems from the manager's start.
    acts->SetAct(Act::Act1);
    std::vector<std::string> heard;
    flowtest::MakeBroadcastRecorder({"Act1"}, heard);  // starts after the act manager, in the same frame
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Act1"}));
}
