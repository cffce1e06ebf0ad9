/*
 * Checks the option rows for resolution, render scale and full screen against the engine's screen
 * state. Each test sets up the screen, builds a widget and an inactive row that refers to it, then
 * activates the row and reads what the widget shows. A choice on the widget must then reach the
 * screen or the quality manager, and in the resolution and full-screen tests a change made on the
 * screen must reach the widget after one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "tests/support/EngineTest.h"
#include "ui/options/AddResolutionRows.h"
#include "ui/widgets/ButtonWithSelection.h"
#include "ui/widgets/DropdownWithSelection.h"
#include "ui/widgets/MenuDropdown.h"
#include "ui/widgets/MenuToggle.h"

using engine::Screen;
using namespace holms;

namespace
{
class ResolutionOptionRowsTest : public EngineTest
{
protected:
    // The row is still inactive when this returns, so the caller can fill in its other fields
    // first and must then activate `rowObject` itself. A second call replaces `rowObject`, which
    // refers to the latest row only.
    template <class Row>
    Row* MakeDropdownRow()
    {
        engine::GameObject* widget = engine::GameObject::Create("DropdownRow");
        widget->AddComponent<DropdownWithSelection>();
        auto* made = widget->AddComponent<MenuDropdown>();
        engine::GameObject* object = engine::GameObject::Create("Row");
        object->SetActive(false);
        auto* row = object->AddComponent<Row>();
        row->dropdown.Reset(made);
        rowObject = object;
        return row;
    }

    GraphicsQualityManager* MakeManager()
    {
        engine::GameObject* object = engine::GameObject::Create("GraphicsQualityManager");
        // Inactive until the settings are in place, so activation already finds the single tier
        // with its 720p step.
        object->SetActive(false);
        auto* manager = object->AddComponent<GraphicsQualityManager>();
        manager->useSustainedPerformanceMode = false;
        AndroidQualitySetting tier;
        tier.resScale = FixedResScaling::_720p;
        manager->androidQualitySettings = {tier};
        object->SetActive(true);
        return manager;
    }

    static engine::Dropdown* Widget(AddOptionsDropdown* row) { return row->dropdown.Get()->dropdown(); }
    static std::vector<std::string> Entries(AddOptionsDropdown* row)
    {
        std::vector<std::string> texts;
        for (const engine::Dropdown::OptionData& entry : Widget(row)->GetOptions())
            texts.push_back(entry.text);
        return texts;
    }

    engine::GameObject* rowObject = nullptr;
};

TEST_F(ResolutionOptionRowsTest, TheResolutionListHoldsTheCurrentSizeTheModesAndTheDesignersSizesThatFit)
{
    Screen::SetResolution(1700, 900);
    // 1920 x 1080 comes at two refresh rates and must give one entry.
    Screen::SetResolutions({{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 144}, {1024, 768, 60}});
    auto* row = MakeDropdownRow<AddResolutionDropDown>();
    // 800 x 600 joins the list, 2560 x 1080 is wider than the largest mode and is left out, and
    // 1280 x 720 is already there. The expected order follows the height, 600, 720, 768, 900,
    // 1080, so 1280 x 720 stands before 1024 x 768.
    row->alwaysAvailableResolutions = {{800, 600}, {2560, 1080}, {1280, 720}};
    rowObject->SetActive(true);
    EXPECT_EQ(Entries(row), (std::vector<std::string>{"800 x 600", "1280 x 720", "1024 x 768", "1700 x 900",
                                                      "1920 x 1080"}));
    EXPECT_EQ(Widget(row)->GetValue(), 3) << "the display's size is shown";

    // Starts windowed, so a size change that turned full screen on would be noticed.
    Screen::SetFullScreen(false);
    Widget(row)->SetValue(1);
    EXPECT_EQ(Screen::GetWidth(), 1280);
    EXPECT_EQ(Screen::GetHeight(), 720);
    EXPECT_FALSE(Screen::GetFullScreen()) << "choosing a size keeps the full-screen state";

    Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_EQ(Widget(row)->GetValue(), 4) << "a size set by the platform shows on the next frame";
    Screen::SetResolution(640, 480);
    Step();
    EXPECT_EQ(Widget(row)->GetValue(), 4) << "a size without an entry leaves the shown entry";
}

TEST_F(ResolutionOptionRowsTest, TheScaleListOffersTheStepsTheDisplaySupportsWithTheirPixelSizes)
{
    struct Case
    {
        int width, height;
        std::vector<std::string> entries;
    };
    // Percentages and widths follow from the step's height over the display's. On 2400 x 1080 the
    // 960 step gives 960 / 1080 = 89% and a width of 2133. On 1280 x 720 the taller steps are
    // missing, and 480 gives 67% and 853.
    const Case cases[] = {
        {2400,
         1080,
         {"100%  [2400\u20221080]", "89%  [2133\u2022960]", "67%  [1600\u2022720]", "50%  [1200\u2022540]",
          "44%  [1067\u2022480]", "33%  [800\u2022360]"}},
        {1280,
         720,
         {"100%  [1280\u2022720]", "75%  [960\u2022540]", "67%  [853\u2022480]", "50%  [640\u2022360]"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        ResetWorld();
        engine::PlayerPrefs::DeleteAll();  // the manager saved the last case's choice
        Screen::SetSystemResolution(c.width, c.height);
        Screen::SetResolution(c.width, c.height);
        GraphicsQualityManager* manager = MakeManager();
        auto* row = MakeDropdownRow<AddResolutionScaleDropDown>();
        rowObject->SetActive(true);
        EXPECT_EQ(Entries(row), c.entries);
        const auto shown = static_cast<size_t>(Widget(row)->GetValue());
        ASSERT_LT(shown, row->resolutionOptions.size());
        // Index 2 on the 1080 display and index 0, the 100% entry, on the 720 one.
        EXPECT_EQ(row->resolutionOptions[shown], FixedResScaling::_720p) << "the tier's default step";

        int changes = 0;
        engine::Subscription heard =
            GraphicsQualityManager::OnQualityLevelChanged.Subscribe([&] { ++changes; });
        // Taken before the choice, so the last check allows exactly one forced update for the
        // choice and the two frames after it.
        const int rebuilds = engine::Canvas::GetForceUpdateCount();
        // The last option is 360p in both cases: index 5 of six, then index 3 of four.
        Widget(row)->SetValue(static_cast<int>(row->resolutionOptions.size()) - 1);
        EXPECT_EQ(manager->GetScreenResolutionScaling(), FixedResScaling::_360p);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(static_cast<size_t>(Widget(row)->GetValue()), row->resolutionOptions.size() - 1);
        Step(2);
        EXPECT_EQ(engine::Canvas::GetForceUpdateCount(), rebuilds + 1);
    }
}

TEST_F(ResolutionOptionRowsTest, TheFullScreenToggleKeepsTheSizeAndFollowsTheDisplay)
{
    Screen::SetResolution(1600, 900, true);
    engine::GameObject* widget = engine::GameObject::Create("ToggleRow");
    widget->AddComponent<ButtonWithSelection>();
    auto* made = widget->AddComponent<MenuToggle>();
    // One option for each state, since the toggle's selected index is compared with the row's
    // Enabled and Disabled.
    made->options.resize(2);
    engine::GameObject* object = engine::GameObject::Create("Row");
    object->SetActive(false);
    auto* row = object->AddComponent<AddOptionsFullscreenToggle>();
    row->toggle.Reset(made);
    object->SetActive(true);
    EXPECT_EQ(made->selected, row->Enabled);

    made->button()->Press();
    EXPECT_FALSE(Screen::GetFullScreen());
    EXPECT_EQ(Screen::GetWidth(), 1600);
    EXPECT_EQ(Screen::GetHeight(), 900);
    EXPECT_EQ(made->selected, row->Disabled);

    Screen::SetFullScreen(true);
    Step();
    EXPECT_EQ(made->selected, row->Enabled) << "full screen set by the platform shows on the next frame";
}

}  // namespace
