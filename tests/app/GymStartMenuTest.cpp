// The simpler start menu's gym: a continue button and a new-game button over the boot's audio object,
// which keeps itself through the first load, starts the intro ambience when the global scene has loaded
// and goes when that load has finished. On a fresh save only new game is offered and selected, and
// Return loads the intro level it names; on a save with progress continue is selected and loads the map.
// The scene also keeps the level and memory assets it lists. Played by the game on its shipped script
// (Return once), on a fresh save and on one that finished the first level.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/BigOldListOfSceneRefrences.h"
#include "tests/app/GymPlay.h"
#include "tests/support/SavedProgress.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_StartMenu";

/// The run's scene and level loads and the ambience it started, with their frames.
std::vector<std::pair<int, std::string>> Loads(const test::GymRun& run)
{
    return run.EventsStartingWith({"scene loaded", "level loaded", "PlaylistControllerAmbience"});
}

TEST(GymStartMenu, ANewGameLoadsTheIntroLevelAndTheBootAudioLastsUntilItHasLoaded)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run));
    const std::vector<std::pair<int, std::string>> expected = {
        {60, "scene loaded: Loading"},  // Return on new game, the only choice on a fresh save
        {95, "scene loaded: Globals"},
        {96, "PlaylistControllerAmbience plays Intro_Loop"},  // the boot audio hears the global scene
        {159, "scene loaded: Holm_Short"},
        {161, "level loaded: Short (Direct)"},
    };
    EXPECT_EQ(Loads(run), expected);
    // The boot audio's object stays through the loading screen (drawn whenever a camera is up) and goes
    // as the load finishes.
    EXPECT_EQ(run.DrawnSpans("BootAudio"), (test::Spans{{0, 90}, {95, 160}}));
}

TEST(GymStartMenu, ContinueLoadsTheMapOnceTheFirstLevelIsDone)
{
    const engine::test::TempFolder folder("holms-gym-start");
    test::WriteSavedProgress(folder / "data", 1010, 1010, 1010);
    const test::GymRun run = test::PlayGym(kGym, folder / "data");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    EXPECT_EQ(run.FirstEvent("scene loaded: Loading"), 60);
    EXPECT_GT(run.FirstEvent("scene loaded: Overworld"), 60);
    EXPECT_EQ(run.FirstEvent("Holm_Short"), -1) << "continue, not a new game";
    EXPECT_GT(run.FirstEvent("PlaylistControllerAmbience plays Intro_Loop"), 60);
}

class GymStartMenuInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymStartMenuInPlay, OnAFreshSaveOnlyNewGameIsOfferedAndTheListedAssetsAreKept)
{
    PlayTo(1);
    const auto* continuing = Find<engine::Button>("Continue");
    ASSERT_NE(continuing, nullptr);
    EXPECT_FALSE(continuing->IsInteractable());
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->GetCurrentSelectedGameObject(), Find("NewGame"));

    const auto* kept = Find<BigOldListOfSceneRefrences>("SceneReferences");
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->holms.size(), 2u);
    ASSERT_NE(kept->holms[0].Get(), nullptr);
    EXPECT_EQ(kept->holms[0]->holmId, HolmID::S01G2_MovingIn_FrontDoor);
    ASSERT_EQ(kept->memories.size(), 1u);
    EXPECT_NE(kept->memories[0].Get(), nullptr);
}

}  // namespace
}  // namespace holms
