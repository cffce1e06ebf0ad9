// The options menu's gym: the pause menu opened on a still scene, its options panel with switches for
// vibration and the touch controls, buttons that open the graphics panel (the Android one), the
// controller map and a further panel (each left again by its on-screen back button) and a sub-menu that
// stands in for the options panel until its back button; rows this platform does not offer hide as the
// panel shows. The exit button's label is the level's, a state machine follows the pause, the scenery
// moves to another layer while paused, and subtitles follow the language. Played by the game on its
// shipped script (the keyboard's arrows and Return, the pad's Start and B), and stepped frame by frame
// on it.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/GameStateManager.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/controls/RumbleManager.h"
#include "tests/app/GymPlay.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/widgets/MenuToggle.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_OptionsMenu";

TEST(GymOptionsMenu, TheStateMachineFollowsThePauseFromStartToBack)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    // Start opens the menu in frame 30, B closes it from the options panel in frame 600.
    EXPECT_EQ(run.DrawnSpans("PauseFlag"), (test::Spans{{30, 599}}));
    EXPECT_GE(run.FirstEvent("save written"), 100) << "the switches are saved";
}

class GymOptionsMenuInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static float Alpha(const char* panel)
    {
        return FindEvenInactive(panel)->GetComponent<engine::CanvasGroup>()->alpha;
    }
    static int Switch(const char* row) { return FindEvenInactive(row)->GetComponent<MenuToggle>()->selected; }
};

TEST_F(GymOptionsMenuInPlay, EachRowOpensItsPanelOrFlipsItsSwitch)
{
    const char* panels[] = {"MainPanel",          "OptionsPanel", "GraphicsPanel", "AndroidGraphicsPanel",
                            "ControllerMapPanel", "MorePanel",    "ExtrasPanel"};
    // Frame N here is frame N - 1 of the trace. The panel fully shown at each frame (none when closed),
    // and the vibration and touch-controls switches (0 on, 1 off) with what they switch.
    const struct
    {
        int frame;
        const char* shown;
        int vibration;
        int touch;
    } steps[] = {
        {20, nullptr, 0, 0},         {50, "MainPanel", 0, 0},
        {100, "OptionsPanel", 0, 0}, {130, "OptionsPanel", 1, 0},
        {160, "OptionsPanel", 1, 1}, {200, "AndroidGraphicsPanel", 1, 1},
        {240, "OptionsPanel", 1, 1}, {320, "ControllerMapPanel", 1, 1},
        {360, "OptionsPanel", 1, 1}, {430, "MorePanel", 1, 1},
        {470, "OptionsPanel", 1, 1}, {550, "ExtrasPanel", 1, 1},
        {590, "OptionsPanel", 1, 1}, {620, nullptr, 1, 1},
    };
    for (const auto& step : steps)
    {
        PlayTo(step.frame);
        SCOPED_TRACE(step.frame);
        for (const char* panel : panels)
            EXPECT_EQ(Alpha(panel), step.shown && std::string(step.shown) == panel ? 1.0f : 0.0f) << panel;
        EXPECT_EQ(GameStateManager::IsPaused(), step.shown != nullptr);
        EXPECT_EQ(Switch("Vibration"), step.vibration);
        EXPECT_EQ(RumbleManager::RumbleEnabled(), step.vibration == 0);
        EXPECT_EQ(Progression::activePlayerData().gamePreferences.VibrationEnabled(), step.vibration == 0);
        EXPECT_EQ(Switch("TouchUI"), step.touch);
        EXPECT_EQ(Progression::activePlayerData().gamePreferences.TouchUIVisible(), step.touch == 0);
    }
}

TEST_F(GymOptionsMenuInPlay, RowsThisPlatformDoesNotOfferHideAsTheOptionsShow)
{
    PlayTo(60);
    for (const char* row : {"ControllerSounds", "SwitchProfile", "ContinueGame", "Achievements"})
        EXPECT_TRUE(FindEvenInactive(row)->GetActiveSelf()) << row;
    PlayTo(100);
    // No controller sounds or profiles here, no progress to continue; the game service is signed in.
    for (const char* row : {"ControllerSounds", "SwitchProfile", "ContinueGame"})
        EXPECT_FALSE(FindEvenInactive(row)->GetActiveSelf()) << row;
    EXPECT_TRUE(FindEvenInactive("Achievements")->GetActiveSelf());
}

TEST_F(GymOptionsMenuInPlay, TheLabelLayersAndSubtitlesFollowThePauseAndTheLanguage)
{
    engine::GameObject* hill = Find("Hill");
    auto* label = FindEvenInactive("ExitLabel")->GetComponent<LocalisedUIText>();
    PlayTo(31);
    EXPECT_EQ(hill->GetLayer(), 0) << "two frames after the pause";
    PlayTo(33);
    EXPECT_EQ(hill->GetLayer(), 5);
    EXPECT_EQ(Find("Tree")->GetLayer(), 5);
    PlayTo(60);
    EXPECT_EQ(label->GetString(), "Exit Holm") << "the exit label of a level, not the map's";
    PlayTo(610);
    EXPECT_EQ(hill->GetLayer(), 0);

    const std::vector<engine::ParticleSystem*> subtitles =
        Find("Subtitles")->GetComponents<engine::ParticleSystem>();
    ASSERT_EQ(subtitles.size(), 2u);
    EXPECT_TRUE(subtitles[0]->GetEnabled()) << "on in English";
    EXPECT_FALSE(subtitles[1]->GetEnabled()) << "on in French only";
}

}  // namespace
}  // namespace holms
