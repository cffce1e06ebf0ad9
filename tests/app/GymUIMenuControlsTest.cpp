// The menu controls gym: a two-panel menu driven by the console's standalone input module, where rows
// that only stand for their widgets (a plain button row, a plain toggle row, and the console rows that do
// nothing here) tell the panel which widget to select as it opens, with a platform toggle, a slider that
// a finger drags only while it is the selection, a back button that rumbles, the options scenes' data
// components and the platform's rules. Played as `holms run --scene Gym_UIMenuControls` plays it: the
// keyboard opens the rows, walks and presses each, a finger drags the slider twice (with the slider
// selected, then with the back button selected), the back button returns and the second button opens
// the rows again at the toggle row.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "flow/levels/PlatformSettings.h"
#include "tests/app/GymPlay.h"
#include "ui/options/OptionsDebugToggle.h"
#include "ui/panels/PanelButtonSelectionContext.h"
#include "ui/widgets/MenuToggle.h"
#include "ui/widgets/PS4InputModule.h"
#include "ui/widgets/UIButton.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_UIMenuControls";

std::vector<int> EventFrames(const test::GymRun& run, const std::string& text)
{
    std::vector<int> frames;
    for (const auto& [frame, event] : run.events)
    {
        if (event == text)
            frames.push_back(frame);
    }
    return frames;
}

// This build has no console quality row: the platform's rules only say so, once, as the menu starts.
TEST(GymUIMenuControls, TheButtonsRumbleTheMovesSoundAndThePlatformRulesAreLogged)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    EXPECT_EQ(run.report.frames, 301);
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    EXPECT_EQ(run.warnings, std::vector<std::string>{"Failed To Find QualitySetting 'Mobile'"});
    // The two console rows' presses (Return in frames 100 and 120), the back button's (frame 210).
    EXPECT_EQ(EventFrames(run, "rumble plays: Gym Menu Submit"), (std::vector<int>{100, 120}));
    EXPECT_EQ(EventFrames(run, "rumble plays: Gym Menu Cancel"), std::vector<int>{210});
    // Six moves down the rows, each to a widget that reports its selection; the first selection of each
    // opening is silent.
    EXPECT_EQ(run.VoiceStarts("Gym_Navigate"), (std::vector<int>{70, 90, 110, 130, 150, 180}));
}

class GymUIMenuControlsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static std::string Selected()
    {
        const engine::EventSystem* events = engine::EventSystem::current();
        const engine::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
        return selected ? selected->GetName() : std::string();
    }
    static float RowsAlpha() { return Find<engine::CanvasGroup>("Menu/Panels/Rows")->alpha; }
};

// Frame N here is frame N - 1 of the script. The selection at each step, whether the rows panel shows,
// the toggle row's widget and the platform toggle.
TEST_F(GymUIMenuControlsInPlay, EachRowHandsTheSelectionToItsWidgetAndOnlyTheWidgetsChange)
{
    const struct
    {
        int frame;
        const char* selected;
        bool rows;
        int switchOption;
        bool checked;
    } steps[] = {
        {10, "Open", false, 0, false},
        // The plain button row stands for its widget as the panel opens without a context.
        {55, "Plain_Widget", true, 0, false},
        // Its press changes nothing.
        {68, "Plain_Widget", true, 0, false},
        {75, "Switch_Widget", true, 0, false},
        {85, "Switch_Widget", true, 1, false},
        // The console rows' presses change nothing either.
        {105, "Reconnect_Widget", true, 1, false},
        {125, "SignIn_Widget", true, 1, false},
        {145, "Check", true, 1, true},
        {155, "Volume", true, 1, true},
        {185, "Back", true, 1, true},
        // Back to the main panel, at the button the context names.
        {250, "OpenAtSwitch", false, 1, true},
        // Opened with the toggle row's context, the panel selects that row's widget.
        {300, "Switch_Widget", true, 1, true},
    };
    for (const auto& step : steps)
    {
        PlayTo(step.frame);
        SCOPED_TRACE(step.frame);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(RowsAlpha(), step.rows ? 1.0f : 0.0f);
        EXPECT_EQ(Find<MenuToggle>("Menu/Panels/Rows/Switch/Switch_Widget")->selected, step.switchOption);
        EXPECT_EQ(Find<engine::Toggle>("Menu/Panels/Rows/Check")->GetIsOn(), step.checked);
    }
}

// The first drag comes while the slider is the selection; the second while the back button is, so the
// slider lets it go at its first move.
TEST_F(GymUIMenuControlsInPlay, AFingerDragsTheSliderOnlyWhileItIsSelected)
{
    const auto* slider = Find<engine::Slider>("Menu/Panels/Rows/Volume");
    ASSERT_NE(slider, nullptr);
    PlayTo(160);
    EXPECT_EQ(slider->GetDragCount(), 0);
    PlayTo(175);
    EXPECT_EQ(Selected(), "Volume");
    EXPECT_EQ(slider->GetDragCount(), 3);
    PlayTo(205);
    EXPECT_EQ(Selected(), "Back");
    EXPECT_EQ(slider->GetDragCount(), 3);
}

// The markers and data of the options scenes load where the menu keeps them; the console's input module
// is the one that runs the menu.
TEST_F(GymUIMenuControlsInPlay, TheMenuRunsOnTheConsoleModuleAndKeepsItsSceneData)
{
    PlayTo(2);
    const engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_NE(dynamic_cast<PS4InputModule*>(events->GetCurrentInputModule()), nullptr);
    EXPECT_EQ(Find<ColouredLabel>("Menu/Panels/Rows/Title")->colour, engine::Color32(255, 128, 0, 255));
    EXPECT_NE(Find<UIButterfliesTarget>("Menu/Panels/Rows/Plain/Plain_Widget"), nullptr);
    EXPECT_NE(Find<OptionsMenu>("Menu"), nullptr);
    const auto* debugPanel = Find<OptionsDebugPanel>("Menu/Panels/Rows");
    ASSERT_NE(debugPanel, nullptr);
    EXPECT_EQ(debugPanel->selectionCtrl.Get(), Find<PanelButtonSelectionContext>("Menu/Panels/Rows"));
    EXPECT_EQ(Find<PlatformSettings>("Systems/Platform")->StateMaxFrameRate(), 60) << "not in the map";
}

}  // namespace
}  // namespace holms
