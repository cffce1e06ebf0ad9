/*
 * Checks where the game goes when an animation ends a level: to the memory's next level, to the
 * overworld, or into the constellation sequence. A test first puts the game into a level with
 * PlayIn, then ends it and reads three traces: the order of recorded events, the scenes requested
 * from the loading screen, and the log. Act and constellation managers are created only where
 * their presence changes the outcome or must be shown not to.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/flow/scenes/LoadingTestWorld.h"
#include "tests/support/LogCapture.h"

using holms::Act;
using holms::EndLevelFromAnimation;
using holms::GameLoadingScreen;
using Level = engine::LogLevel;

namespace
{
// Adds "Ended" to the event list of the loading test world, so the end of the level can be ordered
// against the "Started" of a load.
class EndLevelFromAnimationTest : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        EndLevelFromAnimation::OnTriggeredEndLevel.Add(owner(), [this] { events.push_back("Ended"); });
        owner();
        hook = keeper->AddComponent<EndLevelFromAnimation>();
    }

    /// The game in a level: its state manager has heard the level announced.
    void PlayIn(holms::HolmData* holm)
    {
        // The manager has to exist before the level is announced, because it learns the level in
        // play from that event.
        auto* state = engine::GameObject::Create("GameState");
        state->AddComponent<holms::GameStateManager>()->levelSequenceList = catalogue->list;
        engine::SceneManager::CreateScene(holm->sceneRef.sceneName);
        holms::HolmConstellation::OnLoadedNewHolm.Raise(holm, holms::HolmConstellation::LoadState::Direct);
        // Drops whatever the setup recorded, so tests can compare the whole list.
        events.clear();
    }

    static std::string Requested()
    {
        // Joins the requested scene names with spaces in loading order; the result is empty when
        // nothing was requested.
        std::string names;
        if (GameLoadingScreen::scenesToLoad)
            for (const auto& scene : *GameLoadingScreen::scenesToLoad)
                names += (names.empty() ? "" : " ") + scene.sceneName;
        return names;
    }

    EndLevelFromAnimation* hook = nullptr;
};
}  // namespace

TEST_F(EndLevelFromAnimationTest, WithoutAConstellationTheMemorysNextLevelIsLoadedDirectly)
{
    PlayIn(catalogue->a);
    engine::test::LogCapture log;
    hook->TriggerEndLevelFromAnimation();
    EXPECT_EQ(events, (std::vector<std::string>{"Ended", "Started"})) << "the end is announced first";
    // Level A belongs to memory "One", whose next level is B. The memory's own scene is requested
    // ahead of the level.
    EXPECT_EQ(Requested(), "Memory_One Holm_B");
    EXPECT_TRUE(log.Contains(Level::Warning, "No Constellation found - Loading next holm")) << log.Describe();
}

TEST_F(EndLevelFromAnimationTest, WithoutAMemoryToGoOnInTheGameReturnsToTheOverworld)
{
    PlayIn(flowtest::MakeHolm("Alone"));  // a level of no memory
    engine::test::LogCapture log;
    EndLevelFromAnimation::DoEndLevel();
    EXPECT_EQ(Requested(), "Overworld");
    EXPECT_FALSE(GameLoadingScreen::doSnapshotLoading);
    EXPECT_TRUE(log.Contains(Level::Warning, "NO MEMORY FOUND - EXITING TO OVERWORLD")) << log.Describe();
}

TEST_F(EndLevelFromAnimationTest, ASnapshotReturnsToTheOverworldThroughWhite)
{
    PlayIn(catalogue->s1);
    auto* acts = engine::GameObject::Create("Acts")->AddComponent<holms::ActManager>();
    // A constellation is present on purpose: the snapshot has to be recognised before it, or the
    // act would move to the outtro.
    engine::GameObject::Create("Constellation")->AddComponent<holms::HolmConstellation>();
    engine::test::LogCapture log;
    EndLevelFromAnimation::DoEndLevel();
    EXPECT_EQ(events, (std::vector<std::string>{"Ended", "Started"}));
    EXPECT_EQ(Requested(), "Overworld");
    EXPECT_TRUE(GameLoadingScreen::doSnapshotLoading);
    EXPECT_TRUE(log.Contains(Level::Message, "EXITING TO OVERWORLD")) << log.Describe();
    EXPECT_FALSE(log.Contains(Level::Message, "QZTriggerConstellationCutscene"));
    EXPECT_EQ(acts->currentAct(), Act::LevelIntro) << "a snapshot never starts the constellation sequence";
}

TEST_F(EndLevelFromAnimationTest, WithAConstellationTheLevelMovesToItsOuttroAndLoadsNothingItself)
{
    PlayIn(catalogue->a);
    auto* acts = engine::GameObject::Create("Acts")->AddComponent<holms::ActManager>();
    engine::GameObject::Create("Constellation")->AddComponent<holms::HolmConstellation>();
    std::vector<Act> changes;
    // Records each act change as it is raised, so the check after the call shows that no frame was
    // needed.
    holms::ActManager::OnActChanged.Add(owner(), [&changes](Act act) { changes.push_back(act); });
    engine::test::LogCapture log;
    EndLevelFromAnimation::DoEndLevel();
    EXPECT_TRUE(log.Contains(Level::Message, "QZTriggerConstellationCutscene")) << log.Describe();
    EXPECT_EQ(changes, std::vector<Act>{Act::LevelOuttro}) << "the act changes at once";
    EXPECT_EQ(acts->currentAct(), Act::LevelOuttro);
    // No "Started" follows the end, since this path requests no load.
    EXPECT_EQ(events, std::vector<std::string>{"Ended"});
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "the constellation loads the next level";

    // Already in the outtro: the act is not set again.
    changes.clear();
    EndLevelFromAnimation::DoEndLevel();
    EXPECT_TRUE(changes.empty());
}
