/*
 * Checks that the rows of the graphics options and the quality manager stay in step. A choice in a
 * widget goes through its row into the manager, and the other rows then read the new state back,
 * most of the time at once and in one case not before the panel is shown again. SetUp prepares the
 * manager with known quality rows, device tiers and scores before activating it, and then a hidden
 * panel. The tests build their rows under that panel, show it where a row needs that to refresh,
 * and compare widgets with the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/localisation/Localisation.h"
#include "ui/options/AddOptionsGraphicsDropdowns.h"
#include "ui/options/AddOptionsGraphicsToggles.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/widgets/ButtonWithSelection.h"
#include "ui/widgets/DropdownWithSelection.h"
#include "ui/widgets/MenuDropdown.h"
#include "ui/widgets/MenuToggle.h"

using namespace holms;

namespace
{
// The settings hold plain integers, hence the casts. Anti-aliasing and anisotropic filtering start
// switched off, so the presets differ in just the three values passed in.
GraphicsQualitySettings Row(ShadowLevel shadows, FrameLimitingOption frames, ReflectionQuality reflections)
{
    GraphicsQualitySettings row;
    row.shadowLevel = static_cast<int32_t>(shadows);
    row.antiAliasing = static_cast<int32_t>(AntiAliasing::Off);
    row.anisotropicFiltering = static_cast<int32_t>(AnisotropicFilteringQuality::Disable);
    row.frameLimitingOption = static_cast<int32_t>(frames);
    row.reflections = static_cast<int32_t>(reflections);
    return row;
}

// One number serves as the minimum for the device rating, the CPU and the GPU, so a device with
// equal scores passes or fails a tier as a whole.
AndroidQualitySetting Tier(const char* name, float minimum, MobileQuality quality, FixedResScaling res)
{
    AndroidQualitySetting tier;
    tier.name = LocalisedString(name);
    tier.deviceRating = tier.minCPU = tier.minGPU = minimum;
    tier.quality = quality;
    tier.resScale = res;
    return tier;
}

/// The graphics panel of the options: a manager with three quality rows and three device tiers (the
/// device meets the middle one), and rows made as the panel's rows are.
class GraphicsOptionRowsTest : public LocalisationTest
{
protected:
    void SetUp() override
    {
        LocalisationTest::SetUp();
        engine::Screen::SetSystemResolution(2400, 1080);
        engine::Screen::SetResolution(2400, 1080);
        // Scores of 6 meet the tiers with minimum 0 and 5 but not the one with 10, so tier 1 is
        // the recommended one. Its quality is AllOff, from which the tests take their starting
        // values.
        engine::DevicePerformanceRating::SetMeasuredScores({6.0f, 6.0f, 6.0f, 0.0f, 0.0f});
        engine::GameObject* object = engine::GameObject::Create("GraphicsQualityManager");
        // The manager is filled in while its object is inactive, so that activation finds the
        // levels and tiers in place.
        object->SetActive(false);
        manager = object->AddComponent<GraphicsQualityManager>();
        manager->useSustainedPerformanceMode = false;
        manager->mobileQualityLevels = {
            Row(ShadowLevel::Off, FrameLimitingOption::FPS30, ReflectionQuality::Off),
            Row(ShadowLevel::Off, FrameLimitingOption::FPS30, ReflectionQuality::Reduced),
            Row(ShadowLevel::High, FrameLimitingOption::FPS60, ReflectionQuality::On),
        };
        manager->androidQualitySettings = {
            Tier("GREETING", 0.0f, MobileQuality::AllOff, FixedResScaling::_540p),
            Tier("ONLY_ENGLISH", 5.0f, MobileQuality::AllOff, FixedResScaling::_720p),
            Tier("COUNT", 10.0f, MobileQuality::Shadows, FixedResScaling::_1080p),
        };
        object->SetActive(true);

        panelObject = engine::GameObject::Create("GraphicsPanel");
        auto* group = panelObject->AddComponent<engine::CanvasGroup>();
        // The panel starts out transparent, so ShowPanel is a real change from hidden to shown.
        group->alpha = 0.0f;
        panel = panelObject->AddComponent<CanvasGroupShowHideAnimator>();
        panel->canvas.Reset(group);
        Step();
    }

    // Inside this template and the next one, Row names the row's type and hides the helper
    // function of the same name.
    template <class Row>
    Row* MakeToggleRow(int options = 2)
    {
        engine::GameObject* widget = engine::GameObject::Create("ToggleRow");
        widget->AddComponent<ButtonWithSelection>();
        auto* made = widget->AddComponent<MenuToggle>();
        made->options.resize(static_cast<size_t>(options));
        // No option is selected at first. A matching selection later on must therefore come from
        // the row and cannot be the widget's default.
        made->ForceSelection(-1);
        engine::GameObject* object = engine::GameObject::Create("Row", panelObject->GetTransform());
        object->SetActive(false);
        auto* row = object->AddComponent<Row>();
        row->toggle.Reset(made);
        // Some toggle rows have no canvasParent. The check happens at compile time, so those types
        // build without the assignment.
        if constexpr (requires { row->canvasParent; })
            row->canvasParent.Reset(panel);
        object->SetActive(true);
        return row;
    }

    // The number of entries must cover the highest index a test expects to see. The texts are the
    // same greeting throughout, because these tests look at indices.
    template <class Row>
    Row* MakeDropdownRow(int entries)
    {
        engine::GameObject* widget = engine::GameObject::Create("DropdownRow");
        widget->AddComponent<DropdownWithSelection>();
        auto* made = widget->AddComponent<MenuDropdown>();
        engine::GameObject* object = engine::GameObject::Create("Row", panelObject->GetTransform());
        object->SetActive(false);
        auto* row = object->AddComponent<Row>();
        row->dropdown.Reset(made);
        row->canvasParent.Reset(panel);
        row->optionStrings.assign(static_cast<size_t>(entries), LocalisedString("GREETING"));
        object->SetActive(true);
        return row;
    }

    static int Shown(AddOptionsToggle* row) { return row->toggle.Get()->selected; }
    static engine::Dropdown* Widget(AddOptionsDropdown* row) { return row->dropdown.Get()->dropdown(); }
    // For a dropdown row the shown value is the entry's index, for a toggle row the selected
    // option. The overloads let the tests compare both kinds in the same way.
    static int Shown(AddOptionsDropdown* row) { return Widget(row)->GetValue(); }
    /// The player picks an entry or presses a toggle.
    static void Choose(AddOptionsDropdown* row, int entry) { Widget(row)->SetValue(entry); }
    static void Press(AddOptionsToggle* row) { row->toggle.Get()->button()->Press(); }
    static std::vector<std::string> Entries(AddOptionsDropdown* row)
    {
        std::vector<std::string> texts;
        for (const engine::Dropdown::OptionData& entry : Widget(row)->GetOptions())
            texts.push_back(entry.text);
        return texts;
    }
    void ShowPanel() { panel->Show(); }

    GraphicsQualityManager* manager = nullptr;
    engine::GameObject* panelObject = nullptr;
    CanvasGroupShowHideAnimator* panel = nullptr;
};

TEST_F(GraphicsOptionRowsTest, ShadowRowsFollowEachOtherThroughTheManager)
{
    auto* shadows = MakeToggleRow<AddOptionsShadowsToggle>();
    auto* level = MakeDropdownRow<AddOptionsShadowQualityDropdown>(5);
    // High is set before the panel is shown, so the first checks cover what the rows read on
    // showing. The later ones cover changes made while it is open.
    manager->SetShadowLevel(ShadowLevel::High);
    ShowPanel();
    EXPECT_EQ(Shown(shadows), shadows->ENABLED);
    EXPECT_EQ(Shown(level), 3);

    Choose(level, static_cast<int>(ShadowLevel::Off));
    EXPECT_EQ(manager->GetShadowLevel(), ShadowLevel::Off);
    EXPECT_EQ(Shown(shadows), shadows->DISABLED) << "the toggle follows at once";

    // The tier's default row has no shadows: switching them on gives the manager's level.
    Press(shadows);
    EXPECT_EQ(manager->GetShadowLevel(), ShadowLevel::Medium);
    EXPECT_EQ(Shown(shadows), shadows->ENABLED);
    // The dropdown's entries stand in the order of the ShadowLevel values, so a level converts
    // directly to an index.
    EXPECT_EQ(Shown(level), static_cast<int>(ShadowLevel::Medium));
}

TEST_F(GraphicsOptionRowsTest, ThePresetDropdownListsTheTiersAndACustomEntryWhileOverridesExist)
{
    // This row starts with no strings of its own, because PopulateDropdown builds the list from
    // the manager's tiers. The format and the custom text have to be set before that call.
    auto* preset = MakeDropdownRow<AddOptionsAndroidQualityDropdown>(0);
    preset->reccommendedFormatStr = LocalisedString("TAGGED");
    preset->custom = LocalisedString("GREETING");
    preset->PopulateDropdown();
    // The recommended tier's name is put into the tagged format, the other two names stand as they
    // are.
    EXPECT_EQ(Entries(preset), (std::vector<std::string>{"Hello", "<b>Bold</b> Only here", "{0} of {1}"}));
    EXPECT_EQ(Shown(preset), 1) << "with no saved tier the recommended one shows";

    manager->SetAntiAliasing(AntiAliasing::X4);
    EXPECT_TRUE(preset->IsShowingCustomOption());
    // The custom text and the first tier's name are both "Hello", so the size is what proves the
    // extra entry. It goes in front and moves the tiers from 0, 1, 2 to 1, 2, 3.
    EXPECT_EQ(Entries(preset).size(), 4u);
    EXPECT_EQ(Entries(preset)[0], "Hello");
    EXPECT_EQ(Shown(preset), 0) << "the custom entry shows";

    Choose(preset, 0);
    EXPECT_TRUE(manager->HasCustomSettings()) << "choosing the custom entry changes nothing";

    const int rebuilds = engine::Canvas::GetForceUpdateCount();
    // Entry 3 means tier 2 while the custom entry is in the list. Choosing it clears the
    // overrides, the custom entry goes away and the same tier then shows at index 2.
    Choose(preset, 3);
    EXPECT_EQ(manager->GetAndroidQualityIndex(), 2);
    EXPECT_FALSE(manager->HasCustomSettings());
    EXPECT_FALSE(preset->IsShowingCustomOption());
    EXPECT_EQ(Shown(preset), 2);
    // Two steps leave room for a second relayout, so the check also proves that the choice causes
    // exactly one.
    Step(2);
    EXPECT_EQ(engine::Canvas::GetForceUpdateCount(), rebuilds + 1) << "the canvases relayout a frame later";

    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    EXPECT_EQ(Entries(preset), (std::vector<std::string>{"Bonjour", "<i>Gras</i> ", "{0} sur {1}"}))
        << "every entry follows the language (a name the language lacks is empty)";
}

TEST_F(GraphicsOptionRowsTest, TheSixtyFpsSwitchSetsTheFrameLimitAndTheFrameLimitShowsInTheSwitch)
{
    auto* fps = MakeToggleRow<AddOptionsFPSToggle>();
    auto* limit = MakeDropdownRow<AddOptionsFrameLimitDropdown>(3);
    auto* vsync = MakeDropdownRow<AddOptionVsyncDropdown>(3);
    ShowPanel();
    // The recommended tier uses a quality row limited to 30 frames, which is why the switch starts
    // there.
    EXPECT_EQ(Shown(fps), fps->ThirtyFPS);

    Press(fps);
    EXPECT_EQ(manager->GetFrameLimitingOption(), FrameLimitingOption::FPS60);
    EXPECT_EQ(Shown(limit), 2);
    EXPECT_EQ(Shown(fps), fps->SixtyFPS);
    EXPECT_EQ(Shown(vsync), 0) << "vertical sync is not applied on this platform";

    Press(fps);
    EXPECT_EQ(Shown(limit), 1);
    Choose(limit, static_cast<int>(FrameLimitingOption::FPS60));
    EXPECT_EQ(Shown(fps), fps->SixtyFPS);
    // No limit is not the same as sixty, so the two-way switch falls back to its thirty side.
    Choose(limit, static_cast<int>(FrameLimitingOption::Off));
    EXPECT_EQ(Shown(fps), fps->ThirtyFPS);
    // The entry is put back to 0 at once, because the row shows what is applied and not what was
    // picked.
    Choose(vsync, 2);
    EXPECT_EQ(Shown(vsync), 0);
}

TEST_F(GraphicsOptionRowsTest, ChoosingCustomInTheRecommendedToggleChangesNothingUntilTheNextShow)
{
    auto* recommended = MakeToggleRow<AddOptionsRecommendedToggle>();
    EXPECT_EQ(Shown(recommended), recommended->Recommended);
    Press(recommended);
    // The toggle moves to Custom although there is no override yet. The row keeps that choice
    // without writing anything to the manager.
    EXPECT_EQ(Shown(recommended), recommended->Custom);
    EXPECT_FALSE(manager->HasCustomSettings());
    // Switching the object off and on makes the row read the manager again. As nothing was
    // overridden, the row returns to Recommended.
    recommended->GetGameObject()->SetActive(false);
    recommended->GetGameObject()->SetActive(true);
    EXPECT_EQ(Shown(recommended), recommended->Recommended);

    // A real override made elsewhere moves the toggle to Custom without a press. The press that
    // follows is then the way back.
    manager->SetReflections(ReflectionQuality::On);
    EXPECT_EQ(Shown(recommended), recommended->Custom);
    Press(recommended);
    EXPECT_FALSE(manager->HasCustomSettings()) << "recommended clears every override";
    EXPECT_EQ(Shown(recommended), recommended->Recommended);
}

TEST_F(GraphicsOptionRowsTest, QualityAndReflectionRowsWriteAndShowTheManager)
{
    auto* quality = MakeToggleRow<AddOptionsQualityToggle>(3);
    auto* qualityList = MakeDropdownRow<AddOptionsQualityDropdown>(3);
    auto* reflections = MakeToggleRow<AddOptionsReflectionsToggle>();
    ShowPanel();
    EXPECT_EQ(Shown(quality), quality->Low) << "the recommended tier's level";
    EXPECT_EQ(Shown(reflections), reflections->DISABLED);

    // One press moves from Low to Medium and selects the second quality row, whose reflections are
    // Reduced. The reflections toggle has two states and counts Reduced as enabled.
    Press(quality);
    EXPECT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::Medium);
    EXPECT_EQ(Shown(quality), quality->Medium);
    EXPECT_EQ(Shown(qualityList), 0) << "the quality dropdown waits for the next will-show";
    EXPECT_EQ(Shown(reflections), reflections->ENABLED) << "the Medium row has reduced reflections";

    Press(reflections);
    EXPECT_EQ(manager->GetReflections(), ReflectionQuality::Off);
    EXPECT_EQ(Shown(reflections), reflections->DISABLED);

    // The dropdown still shows 0 at this point, so picking entry 2 is a change and reaches the
    // manager as High.
    Choose(qualityList, 2);
    EXPECT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::High);
    EXPECT_EQ(Shown(quality), quality->High);

    manager->SetGraphicsQuality(GraphicsQuality::PS4);
    EXPECT_EQ(Shown(quality), quality->Low) << "a level of another platform shows as Low";
    // The index 7 lies outside the three options. The manager must keep PS4 even though the toggle
    // shows Low, so a bad index may not write the shown option back.
    quality->CurrentQuality(7);
    EXPECT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::PS4) << "an unknown option is ignored";
}

}  // namespace
