/*
 * Checks that the options rows for cheats write the global cheat flags and show them back. MakeRow
 * builds a toggle widget with a subtitle and two icons, hooks a row up to it and steps once; a
 * press on the widget's button then travels through the row to a static flag. ShowCheat goes the
 * other way and brings the widget back in line with the flags and the active input style. Those
 * flags and that style are static, so TearDown has to reset them after a test.
 */
#include "ui/options/AddOptionsCheatsToggle.h"

#include <gtest/gtest.h>

#include "characters/animation/BigHairCheat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "input/ActiveControllerUI.h"
#include "input/InputManager.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/widgets/ButtonWithSelection.h"
#include "ui/widgets/MenuToggle.h"

using namespace holms;

namespace
{
// The members made, left and right describe the row built last. A test with two rows must reach
// the earlier one through its own toggle.
class CheatsToggleTest : public LocalisationTest
{
protected:
    void TearDown() override
    {
        BigHairCheat::SetEnableMassiveHair(false);
        InputManager::EnableSpeedHacks(false);
        InteractiveTutorialGUI::SetHideTutorials(false);
        ActiveControllerUI::activeInputStyle(InputStyle::Unknown);
        LocalisationTest::TearDown();
    }

    AddOptionsCheatsToggle* MakeRow(AddOptionsCheatsToggle::Cheat cheat, const char* subtitleKey = "")
    {
        engine::GameObject* widget = engine::GameObject::Create("CheatRow");
        widget->AddComponent<ButtonWithSelection>();
        made = widget->AddComponent<MenuToggle>();
        made->options.resize(2);
        engine::GameObject* subtitleObject = engine::GameObject::Create("Subtitle", widget->GetTransform());
        subtitleObject->AddComponent<engine::Text>();
        made->subtitle = subtitleObject->AddComponent<LocalisedUIText>();
        left = engine::GameObject::Create("Left", widget->GetTransform());
        right = engine::GameObject::Create("Right", widget->GetTransform());
        made->iconForNonKeyboard_left = left;
        made->iconForNonKeyboard_right = right;
        engine::GameObject* rowObject = engine::GameObject::Create("Row");
        // The row stays inactive until its cheat, toggle and texts are set, so nothing that runs
        // on activation finds them missing.
        rowObject->SetActive(false);
        auto* row = rowObject->AddComponent<AddOptionsCheatsToggle>();
        row->cheat = cheat;
        row->toggle = made;
        row->buttonParam = "Shift";
        row->consoleSpace = "  ";
        row->subTitle = LocalisedString(subtitleKey);
        made->subtitle->localisedString(row->subTitle);
        rowObject->SetActive(true);
        Step();
        return row;
    }
    void Press() { made->button()->Press(); }
    std::string Subtitle() const { return made->subtitle.Get()->GetText()->GetText(); }

    MenuToggle* made = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
};

TEST_F(CheatsToggleTest, EachCheatWritesItsFlagAndShowsIt)
{
    auto* hair = MakeRow(AddOptionsCheatsToggle::Cheat::BigHeadMode);
    auto* tutorials = MakeRow(AddOptionsCheatsToggle::Cheat::HideTutorials);
    EXPECT_EQ(hair->toggle.Get()->selected, hair->Disabled);
    EXPECT_EQ(tutorials->toggle.Get()->selected, tutorials->Enabled) << "tutorials show while not hidden";

    hair->toggle.Get()->button()->Press();
    EXPECT_TRUE(BigHairCheat::GetEnableMassiveHair());
    tutorials->toggle.Get()->button()->Press();
    EXPECT_TRUE(InteractiveTutorialGUI::HideTutorials());
    // The widget shows the opposite of this flag: hiding the tutorials puts the row on Disabled.
    tutorials->ShowCheat();
    EXPECT_EQ(tutorials->toggle.Get()->selected, tutorials->Disabled);
}

TEST_F(CheatsToggleTest, TheSpeedRunnerSubtitleNamesTheKeyOrPlacesTheButtonOnThePlaceholdersSide)
{
    ActiveControllerUI::activeInputStyle(InputStyle::Keyboard);
    auto* speed = MakeRow(AddOptionsCheatsToggle::Cheat::SpeedRunner, "COUNT");
    // The English text is "{0} of {1}". The key name fills the first placeholder and the second is
    // left empty, hence the trailing space.
    EXPECT_EQ(Subtitle(), "Shift of ");
    EXPECT_FALSE(left->GetActiveSelf());
    EXPECT_FALSE(right->GetActiveSelf());
    Press();
    EXPECT_TRUE(InputManager::EnableSpeedHacks());

    ActiveControllerUI::activeInputStyle(InputStyle::XboxOneControlPad);
    speed->ShowCheat();
    // On a pad the two spaces of consoleSpace replace the key name and leave room for the icon:
    // two spaces plus " of " give three in front of the word.
    EXPECT_EQ(Subtitle(), "   of ");
    EXPECT_TRUE(left->GetActiveSelf()) << "the text begins with the placeholder";
    EXPECT_FALSE(right->GetActiveSelf());

    // No ShowCheat follows here: setting a new string on the subtitle must move the icon by
    // itself.
    made->subtitle.Get()->localisedString(LocalisedString("TAGGED"));
    EXPECT_FALSE(left->GetActiveSelf());
    EXPECT_TRUE(right->GetActiveSelf()) << "a placeholder later in the text puts the icon on the right";
}

}  // namespace
