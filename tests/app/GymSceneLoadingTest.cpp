// The scene loading gym: Odile opens a door, which wakes a loader that brings a resource folder into
// memory, keeps a bundle loaded and, half a second later, loads a hall through the loading screen; a
// state machine hears the load start and the heads-up display fades as it does. In the hall a button
// loads a level when the player submits. Played by the game on its shipped script (X at the door, Return
// in the hall, then the stick forwards in the level), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/scenes/ContentBundleManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_SceneLoading";

TEST(GymSceneLoading, TheGymLoadsTheHallAndTheHallsButtonLoadsTheLevel)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;

    const std::vector<std::pair<int, std::string>> expected = {
        {61, "scene loaded: Loading"},  // half a second after the door opens
        {96, "scene loaded: Globals"},     {160, "scene loaded: Gym_SceneLoadingHall"},
        {240, "scene loaded: Loading"},  // Return in the hall
        {336, "scene loaded: Holm_Short"}, {338, "level loaded: Short (Direct)"},
    };
    std::vector<std::pair<int, std::string>> loads;
    for (const auto& [frame, event] : run.events)
    {
        if (event.starts_with("scene loaded") || event.starts_with("level loaded"))
            loads.emplace_back(frame, event);
    }
    EXPECT_EQ(loads, expected);
    // The gym's flag goes up as the load starts and leaves with the gym; the hall stands until the level
    // replaces it, and the stick then moves the level's clock.
    EXPECT_EQ(run.FirstEvent("Odile used Door"), 30);
    EXPECT_EQ(run.DrawnSpans("LoadFlag"), (test::Spans{{61, 91}}));
    EXPECT_EQ(run.DrawnSpans("Sign"), (test::Spans{{0, 91}}));
    EXPECT_EQ(run.DrawnSpans("HallSign"), (test::Spans{{160, 270}}));
    EXPECT_GT(run.StageTimeAt(run.frames.size() - 1), 1.0f);
}

class GymSceneLoadingInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymSceneLoadingInPlay, TheResourcesAreReadAheadAndTheKeptBundleGainsAUser)
{
    PlayTo(40);
    const size_t lookups = engine::Resources::GetFileLookupCount();
    EXPECT_NE(engine::Resources::Load("Gym/Loading/Preloaded"), nullptr);
    EXPECT_EQ(engine::Resources::GetFileLookupCount(), lookups) << "already in memory";

    // Bundles are off in this build; when one arrives it gains a user for each listing that keeps it.
    LoadedAssetBundle kept{"gym_hall", 1};
    LoadedAssetBundle other{"elsewhere", 1};
    ContentBundleManager::OnAssetBundleLoaded.Raise("gym_hall", &kept);
    ContentBundleManager::OnAssetBundleLoaded.Raise("elsewhere", &other);
    EXPECT_EQ(kept.m_ReferencedCount, 2);
    EXPECT_EQ(other.m_ReferencedCount, 1);
}

TEST_F(GymSceneLoadingInPlay, TheHeadsUpDisplayFadesAsTheLoadStarts)
{
    auto* hud = Find("Hud")->GetComponent<engine::CanvasGroup>();
    PlayTo(61);
    EXPECT_EQ(hud->alpha, 1.0f);
    PlayTo(69);
    EXPECT_GT(hud->alpha, 0.0f);
    EXPECT_LT(hud->alpha, 1.0f);
    PlayTo(81);
    EXPECT_EQ(hud->alpha, 0.0f) << "a quarter of a second on";
}

TEST_F(GymSceneLoadingInPlay, TheLoadingScreenTintsItsRuleInThePanelsOtherColour)
{
    PlayTo(64);
    // A plain load fades through the screen's fade colour (black): its rule takes the other one, white,
    // at both ends and along a gradient that holds it.
    auto* screen = Find<GameLoadingScreen>("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->useReverseColour.Get(), Find<EpicColourTinter>("LoadingScreen/LoadingRule"));
    const auto* rule = Find<engine::LineRenderer>("LoadingScreen/LoadingRule");
    EXPECT_EQ(rule->startColor, screen->ssColour);
    EXPECT_EQ(rule->endColor, screen->ssColour);
    EXPECT_EQ(rule->colorGradient.mode, engine::GradientMode::Fixed);
    ASSERT_EQ(rule->colorGradient.GetColorKeys().size(), 2u);
    ASSERT_EQ(rule->colorGradient.GetAlphaKeys().size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(rule->colorGradient.GetColorKeys()[i].color, screen->ssColour) << i;
        EXPECT_FLOAT_EQ(rule->colorGradient.GetColorKeys()[i].time, static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(rule->colorGradient.GetAlphaKeys()[i].alpha, screen->ssColour.a) << i;
    }
}

}  // namespace
}  // namespace holms
