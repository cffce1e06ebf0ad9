// One level's road through the flow: the loading screen loads a level's group, the level becomes the
// game's current level, its intro runs and the level reaches its first act.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/HolmIntroManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

using holms::Act;
using holms::GameLoadingScreen;
using holms::GameStateManager;
using State = holms::GameStateManager::State;

namespace
{
// The ids 2 and 3 tie the driver's list to the input and stage time components above it. The two
// intro paths name the assets that SetUp writes.
constexpr const char* kLevel = R"({"objects": [
    {"name": "Input", "components": [{"type": "HolmInputManager", "id": 2}]},
    {"name": "StageTime", "components": [{"type": "StageTimeManager", "id": 3}]},
    {"name": "Driver", "components": [{"type": "ModalBehaviourManager",
        "fields": {"playModeBehaviours_serialized": [2, 3]}}]},
    {"name": "Acts", "components": [{"type": "ActManager"}]},
    {"name": "Intro", "components": [{"type": "HolmIntroManager", "fields": {
        "_introData": "Intros/Long", "_introDataSkipConstellation": "Intros/Quick"}}]}]})";

// Adds a game state manager and a loadable level scene to the loading world, and records the acts
// and states announced along the way.
class LevelRoadTest : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        // The level scene and intro assets name their types as text, so the game's types are
        // registered before any of them is loaded.
        holms::app::RegisterGameTypes();
        WriteResource(
            "Intros/Long.asset.json",
            R"({"type": "CameraIntroData", "fields": {"introRealDuration": 2, "introStageTime": 4}})");
        WriteResource(
            "Intros/Quick.asset.json",
            R"({"type": "CameraIntroData", "fields": {"introRealDuration": 1, "introStageTime": 3}})");
        WriteScene("Holm_A", kLevel);
        state = engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
        state->levelSequenceList = catalogue->list;
        // The manager starts in this step, before the listeners are added, so the recorded lists
        // leave out what it announces while starting.
        Step();
        holms::ActManager::OnActChanged.Add(owner(), [this](Act act) { acts.push_back(act); });
        GameStateManager::OnStateChanged.Add(owner(), [this](State s) { states.push_back(s); });
    }

    GameStateManager* state = nullptr;
    std::vector<Act> acts;
    std::vector<State> states;
};
}  // namespace

// Goes through the real loading screen. Opening a level this way counts as direct, so the quick
// intro runs: one second long, covering three units of stage time.
TEST_F(LevelRoadTest, ALevelLoadedThroughTheScreenBecomesCurrentRunsItsQuickIntroAndReachesAct1)
{
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    RunLoad();
    EXPECT_EQ(GameStateManager::currentHolm(), catalogue->a);
    // The first load of the run stays the initial load; then the level.
    EXPECT_EQ(states, std::vector<State>{State::Holm});
    holms::HolmIntroManager* intro = holms::HolmIntroManager::instance();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->quickIntro) << "opened directly";
    EXPECT_FLOAT_EQ(intro->introStageTime(), 3.0f);

    // Waits for the act instead of a fixed number of frames. The limit of 240 is four seconds,
    // well beyond the one-second intro, so a level that never gets there fails the check below
    // instead of looping on.
    for (int frame = 0; frame < 240 && GameStateManager::currentAct() != Act::Act1; ++frame)
        Step();
    EXPECT_EQ(GameStateManager::currentAct(), Act::Act1);
    // The long intro would end at 4, so 3 confirms that the quick one drove stage time to its end.
    EXPECT_FLOAT_EQ(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), 3.0f);
    EXPECT_FALSE(holms::InputManager::IsInputBlocked());
    ASSERT_FALSE(acts.empty());
    EXPECT_EQ(acts.front(), Act::LevelIntro) << "the level announces its starting act";
    EXPECT_EQ(acts.back(), Act::Act1);
    EXPECT_EQ(holms::Progression::activePlayerData().gameProgression.LastLevelPlayed(),
              static_cast<int32_t>(catalogue->a->holmId));
}

// The event is raised while no intro exists to hear it. The intro must therefore find out at its
// own start that the game is already in a level, and that it was opened directly.
TEST_F(LevelRoadTest, ALevelAnnouncedBeforeItsSceneHasLoadedBeginsItsIntroAtItsOwnStart)
{
    holms::HolmConstellation::OnLoadedNewHolm.Raise(catalogue->a,
                                                    holms::HolmConstellation::LoadState::Direct);
    ASSERT_TRUE(GameStateManager::IsInHolm());
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Holm_A", engine::LoadSceneMode::Additive));
    holms::HolmIntroManager* intro = holms::HolmIntroManager::instance();
    ASSERT_NE(intro, nullptr);
    // Loading the scene creates the intro but does not start it; that happens in the next step.
    EXPECT_FALSE(intro->hasStarted);
    Step();
    EXPECT_TRUE(intro->hasStarted);
    EXPECT_TRUE(intro->quickIntro);
    // Input is blocked once the intro has been pushed as the stage time controller, which comes a
    // frame after it begins.
    Step(2);
    EXPECT_TRUE(holms::InputManager::IsInputBlocked()) << "the intro has stage time";
}
