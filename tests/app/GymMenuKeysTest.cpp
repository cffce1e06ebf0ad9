// The menu keys' gym: a menu scene without a clock, whose input manager is nobody's time controller. On
// the keyboard the first press of a way up or down selects the
// first row, the UI's input module toggles the selected row with Return and moves down the rows with
// the arrow; the pad's B goes through the input manager as a cancel, on which the sound panel's back
// button shows the main panel. Played by the game on its shipped script, and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "input/InputManager.h"
#include "tests/app/GymPlay.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_MenuKeys";

TEST(GymMenuKeys, TheShippedScriptPlaysCleanly)
{
    const test::GymRun run = test::PlayGym(kGym);
    EXPECT_TRUE(test::PlayedCleanly(run, 240));
}

class GymMenuKeysInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static bool IsOn(const char* row) { return Find<engine::Toggle>(row)->GetIsOn(); }
    static bool Showing(const char* panel)
    {
        return FindEvenInactive(panel)->GetComponent<CanvasGroupShowHideAnimator>()->IsShowing();
    }
};

TEST_F(GymMenuKeysInPlay, TheKeysWorkTheRowsAndThePadsCancelGoesBackThroughTheInputManager)
{
    PlayTo(5);
    ASSERT_NE(InputManager::instance(), nullptr);
    EXPECT_FALSE(InputManager::instance()->isFocused()) << "no clock to drive";
    EXPECT_EQ(engine::EventSystem::current()->GetCurrentSelectedGameObject(), nullptr);
    // The first touch of a way up or down selects the panel's first row.
    PlayTo(20);
    EXPECT_EQ(engine::EventSystem::current()->GetCurrentSelectedGameObject(), Find("Music"));
    EXPECT_FALSE(IsOn("Music"));
    EXPECT_TRUE(IsOn("Voices"));

    // Return flips the selected row; the arrow moves the selection down; Return flips the next row.
    PlayTo(40);
    EXPECT_TRUE(IsOn("Music"));
    PlayTo(70);
    EXPECT_EQ(engine::EventSystem::current()->GetCurrentSelectedGameObject(), Find("Voices"));
    PlayTo(100);
    EXPECT_FALSE(IsOn("Voices"));
    EXPECT_TRUE(IsOn("Music"));

    // B: the input manager's cancel, taken by the showing panel's back button.
    EXPECT_TRUE(Showing("SoundPanel"));
    EXPECT_FALSE(Showing("MainPanel"));
    PlayTo(220);
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_FALSE(Showing("SoundPanel"));
}

}  // namespace
}  // namespace holms
