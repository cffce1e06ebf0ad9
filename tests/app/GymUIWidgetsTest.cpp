// The widgets gym: a quit button shown on this platform and one kept to the desktops, a status line
// emptied as it wakes, and a code panel showing its entered symbols with a caret blinking at the next
// slot, played as `holms run --scene Gym_UIWidgets` plays them: the keyboard moves down to a slider and
// back up to the quit button, and clicks it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/app/GymPlay.h"
#include "ui/hud/UIImageCode.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_UIWidgets";

TEST(GymUIWidgets, TheQuitButtonSoundsAsItIsClicked)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 180));
    ASSERT_EQ(run.VoicesStarted(), std::vector<std::string>{"Gym_Quit"});
    EXPECT_EQ(run.voices.front().first, 100);
}

class GymUIWidgetsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

// The app goes to the background half a second after the click; the process keeps running.
TEST_F(GymUIWidgetsInPlay, TheQuitButtonSendsTheAppToTheBackgroundAfterItsDelay)
{
    PlayTo(2);
    EXPECT_TRUE(engine::GameObject::Find("Menu/QuitButton")->GetActiveSelf()) << "Android is listed";
    EXPECT_EQ(engine::GameObject::Find("Menu/DesktopQuitButton"), nullptr) << "hidden: only the desktops";
    PlayTo(125);
    EXPECT_TRUE(engine::AndroidRuntime::GetTasksMovedToBack().empty());
    PlayTo(140);
    EXPECT_EQ(engine::AndroidRuntime::GetTasksMovedToBack(), std::vector<bool>{true});
    PlayScript();
    EXPECT_EQ(engine::AndroidRuntime::GetMoveTaskToBackCount(), 1);
}

TEST_F(GymUIWidgetsInPlay, TheStatusLineStartsEmpty)
{
    PlayTo(1);
    EXPECT_EQ(Find<engine::Text>("Menu/Status")->GetText(), "");
}

// Three slots of two symbols; the caret sits under the first, on for a quarter second of every three
// quarters.
TEST_F(GymUIWidgetsInPlay, TheCodePanelShowsItsSymbolsAndBlinksItsCaret)
{
    PlayTo(2);
    const auto* english = engine::Resources::Load<engine::Sprite>("Gym/UI/FlagEnglish");
    const auto* french = engine::Resources::Load<engine::Sprite>("Gym/UI/FlagFrench");
    EXPECT_EQ(Find<engine::Image>("Menu/Code/Code_Slot1")->GetSprite(), french);
    EXPECT_EQ(Find<engine::Image>("Menu/Code/Code_Slot2")->GetSprite(), english);
    EXPECT_EQ(Find<engine::Image>("Menu/Code/Code_Slot3")->GetSprite(), french);
    const auto* panel = Find<UIImageCode>("Menu/Code");
    ASSERT_NE(panel, nullptr);
    const engine::RectTransform* caret = panel->caret.Get();
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->anchoredPosition.x, -100.0f);
    int on = 0;
    int switches = 0;
    bool was = caret->GetGameObject()->GetActiveSelf();
    for (int frame = 3; frame <= 92; ++frame)
    {
        PlayTo(frame);
        const bool shown = caret->GetGameObject()->GetActiveSelf();
        on += shown ? 1 : 0;
        switches += shown != was ? 1 : 0;
        was = shown;
    }
    // 90 frames are two blinks: 30 frames on and 60 off.
    EXPECT_NEAR(on, 30, 2);
    EXPECT_EQ(switches, 4);
}

}  // namespace
}  // namespace holms
