// The intro menu's gym: an intro animation that shows the start menu at its menu frame and holds there;
// the start button starts a new game on a fresh save, which plays the intro on (fireflies belong to the
// intro cinematic only), and the skip button, held for a second, loads the first level through its
// loader. Played by the game on its shipped script (Return on the start button, then the pad's A held),
// and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/GameStateManager.h"
#include "tests/app/GymPlay.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_IntroMenu";

TEST(GymIntroMenu, TheMenuStartsANewGameAndTheSkipLoadsTheFirstLevel)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const std::vector<std::pair<int, std::string>> expected = {
        {60, "game state State_Menu"},         // the intro's menu frame, a second in
        {100, "game state State_Cine_Intro"},  // Return: a new game on a fresh save
        {240, "game state State_Loading"},     // the skip held for a second
        {339, "scene loaded: Holm_Short"},    {341, "game state State_Holm"},
    };
    std::vector<std::pair<int, std::string>> flow;
    for (const auto& [frame, event] : run.events)
    {
        if (event.starts_with("game state") || event == "scene loaded: Holm_Short")
            flow.emplace_back(frame, event);
    }
    EXPECT_EQ(flow, expected);
}

class GymIntroMenuInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymIntroMenuInPlay, TheIntroHoldsOnTheMenuAndPlaysOnForANewGame)
{
    auto* intro = Find("Intro")->GetComponent<engine::Animator>();
    auto* fireflies = Find("Fireflies")->GetComponent<engine::ParticleSystem>();
    auto* skip = Find("Skip")->GetComponent<PressAndHoldButton>();
    auto* label = FindEvenInactive("Start")->GetComponent<LocalisedUIText>();
    PlayTo(30);
    EXPECT_EQ(intro->GetSpeed(), 1.0f);
    EXPECT_FALSE(fireflies->GetEnabled());
    EXPECT_FALSE(skip->IsInteractable());

    PlayTo(90);
    EXPECT_EQ(GameStateManager::state(), GameStateManager::State::Menu_Start);
    EXPECT_EQ(intro->GetSpeed(), 0.0f) << "held on the menu frame";
    // The gym borrows two of the shipped texts for its labels: the new game's is "Exit to title".
    EXPECT_EQ(label->GetString(), "Exit to title") << "no progress in the save: a new game";

    PlayTo(120);
    EXPECT_EQ(GameStateManager::state(), GameStateManager::State::Cine_Intro);
    EXPECT_EQ(intro->GetSpeed(), 1.0f);
    EXPECT_EQ(intro->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash("Cinematic"));
    EXPECT_TRUE(fireflies->GetEnabled()) << "on for the intro cinematic";
    EXPECT_TRUE(skip->IsInteractable());
}

}  // namespace
}  // namespace holms
