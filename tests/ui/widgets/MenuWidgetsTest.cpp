/*
 * Tests the building blocks of the menus: selection states, dropdowns, toggles, sliders, tints and
 * colours named by the level's lighting. The widget tests put controls on a shown page and drive
 * them through the event system or by direct calls, then compare states, sounds, rumble requests
 * and colours. The tests of named colours use a second fixture with a lighting controller and two
 * sets of settings, and look at the graphics after a step. In both, components are wired by hand
 * and need a Step before they are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "tests/ui/panels/MenuTestWorld.h"
#include "ui/hud/UINamedColour.h"
#include "ui/panels/PanelBackButton.h"
#include "ui/widgets/ButtonWithSelection.h"
#include "ui/widgets/DropdownWithSelection.h"
#include "ui/widgets/MenuRumble.h"
#include "ui/widgets/MenuToggle.h"
#include "ui/widgets/SelectionExtensions.h"
#include "ui/widgets/UIButton.h"

using engine::Color;
using holms::ButtonWithSelection;
using holms::SelectionExtensions;
using State = holms::SelectionHelper::UISelectionState;

namespace
{
class MenuWidgetsTest : public uitest::MenuWorldTest
{
protected:
    void SetUp() override
    {
        MenuWorldTest::SetUp();
        page = MakePanel("Page", true);
    }

    holms::CanvasGroupShowHideAnimator* page = nullptr;
};

// The event carries the new state, and the callback also asks the widget for it. Comparing the two
// lists proves that the widget updates itself before it tells its listeners.
TEST_F(MenuWidgetsTest, WidgetsReportEveryChangeOfTheirSelectionState)
{
    auto* button = MakeControl<ButtonWithSelection>(page, "Button");
    Step();
    std::vector<State> heard;
    std::vector<State> seenInside;
    engine::Subscription listening = button->onSelectionChanged().Subscribe(
        [&](holms::ISelectableAccessor* widget, State state)
        {
            heard.push_back(state);
            seenInside.push_back(widget->selectionState());
        });
    button->Select();
    EXPECT_TRUE(SelectionExtensions::IsSelected(button));
    button->OnPointerDown();
    button->OnPointerUp();
    eventSystem->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(SelectionExtensions::IsSelected(button));
    // Releasing the pointer returns the button to Highlighted and not to Normal, because it is
    // still the selected object until the event system's selection is cleared.
    EXPECT_EQ(heard,
              (std::vector<State>{State::Highlighted, State::Pressed, State::Highlighted, State::Normal}));
    EXPECT_EQ(seenInside, heard) << "the state is current inside the event";

    // The button is selected again first, so IsSelected can turn false just because the button is
    // no longer interactable.
    button->Select();
    button->SetInteractable(false);
    EXPECT_EQ(heard.back(), State::Disabled);
    EXPECT_FALSE(SelectionExtensions::IsSelected(button)) << "not interactable";
    EXPECT_FALSE(SelectionExtensions::IsSelected(nullptr));
}

TEST_F(MenuWidgetsTest, ADropdownPlaysOpenThenCloseOrChoose)
{
    auto* dropdown = MakeControl<holms::DropdownWithSelection>(page, "Dropdown");
    dropdown->AddOptions({{"Low", {}}, {"High", {}}});
    Step();
    dropdown->Select();
    PadSubmit();
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(Playing("Submit"), 1);
    EXPECT_FALSE(dropdown->IsInteractable()) << "the list takes the input while it is open";
    module->SendCancel();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Playing("Cancel"), 1);
    EXPECT_TRUE(dropdown->IsInteractable());

    PadSubmit();
    dropdown->ChooseOption(1);
    EXPECT_EQ(dropdown->GetValue(), 1);
    // The counts run on from the first half: one submit sound for the first opening, one for the
    // second and one for the choice. The single cancel sound also dates from the first half.
    EXPECT_EQ(Playing("Submit"), 3) << "open and choose";
    EXPECT_EQ(Playing("Cancel"), 1) << "no cancel after choosing";
}

// With its list closed the dropdown has no use for the cancel, so it must reach the back button on
// the panel around it. An open list would take the cancel for itself.
TEST_F(MenuWidgetsTest, CancelOnADropdownGoesBackThroughThePanelsBackButton)
{
    holms::CanvasGroupShowHideAnimator* previous = MakePanel("Previous");
    auto* back = page->GetGameObject()->AddComponent<holms::PanelBackButton>();
    back->canvasManager.Reset(manager);
    back->thisPanel.Reset(page);
    back->previousPanel.Reset(previous);
    auto* dropdown = MakeControl<holms::DropdownWithSelection>(page, "Dropdown");
    Step();
    dropdown->Select();
    module->SendCancel();
    EXPECT_FALSE(page->IsShowing());
    // The page stops showing at once, while the previous panel is checked after thirty frames,
    // which leaves time for the change of panels.
    Step(30);
    EXPECT_TRUE(previous->IsShowing());
}

TEST(DropdownWithSelection, ScrollKeepsTheItemInView)
{
    // Position 0 shows the bottom of the content and 1 the top. An item is in view between (bottom
    // + item - view) / (content - view) and bottom / (content - view). For a bottom of 100 that is
    // 60 / 140 to 100 / 140, or 3/7 to 5/7: a current 0.6 lies inside and stays, while 1.0 comes
    // down to 5/7. For the top item the lower bound is 140 / 140, so the position becomes 1.
    struct Case
    {
        float content, view, item, bottom, current, expected;
    };
    // 10 items of 20 in a view of 60: k = 1/7.
    const Case cases[] = {
        {100.0f, 200.0f, 20.0f, 40.0f, 0.3f, 0.3f},         // everything fits: no scrolling
        {200.0f, 60.0f, 20.0f, 0.0f, 0.5f, 0.0f},           // the bottom item
        {200.0f, 60.0f, 20.0f, 180.0f, 0.0f, 1.0f},         // the top item from the bottom
        {200.0f, 60.0f, 20.0f, 100.0f, 0.6f, 0.6f},         // already in view
        {200.0f, 60.0f, 20.0f, 100.0f, 1.0f, 5.0f / 7.0f},  // above: down to its upper bound
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bottom);
        EXPECT_NEAR(holms::DropdownWithSelection::ScrollPositionToShow(c.content, c.view, c.item, c.bottom,
                                                                       c.current),
                    c.expected, 1e-6f);
    }
}

TEST_F(MenuWidgetsTest, AToggleCyclesItsOptionsWithSoundAndColour)
{
    auto* button = MakeControl<ButtonWithSelection>(page, "Toggle");
    auto* toggle = button->GetGameObject()->AddComponent<holms::MenuToggle>();
    std::vector<holms::UINamedSelectionToggleColour*> marks;
    for (int i = 0; i < 3; ++i)
    {
        auto* mark = MakeControl<holms::UINamedSelectionToggleColour>(button, "Mark" + std::to_string(i));
        mark->graphic.Reset(mark->GetGameObject()->AddComponent<engine::Graphic>());
        mark->selectableButton.Reset(button);
        // Four different colours, one for each mix of on or off and selected or not, so a wrong
        // mix cannot pass by chance.
        mark->normalOn._colour = Color::Green();
        mark->normalOff._colour = Color::Gray();
        mark->selectedOn._colour = Color::Yellow();
        mark->selectedOff._colour = Color::Blue();
        marks.push_back(mark);
        holms::MenuToggle::OptionData option;
        option.graphics.emplace_back(mark);
        // Sound is given to option 0 alone, which ties the one "Navigate" to the option that the
        // press lands on.
        option.playSound = i == 0 ? "Navigate" : "";
        toggle->options.push_back(option);
    }
    // Starting on the last of three options makes the first submit wrap round to 0, so the test
    // covers the wrap as well as the step.
    toggle->ForceSelection(2);
    Step();
    std::vector<int> heard;
    engine::Subscription listening =
        toggle->OnToggleValueChanged.Subscribe([&](int index) { heard.push_back(index); });
    EXPECT_TRUE(marks[2]->isOn());
    EXPECT_EQ(Playing("Navigate"), 0) << "forcing a selection plays nothing";

    button->Select();
    PadSubmit();
    EXPECT_EQ(heard, (std::vector<int>{0}));
    EXPECT_EQ(toggle->selected, 0);
    EXPECT_EQ(Playing("Navigate"), 1);
    EXPECT_TRUE(marks[0]->isOn());
    EXPECT_FALSE(marks[2]->isOn());
    EXPECT_EQ(marks[0]->graphic->color, Color::Yellow()) << "on and selected";
    // Mark 1 is off but takes its selected colour, since the selection belongs to the button that
    // the marks share.
    EXPECT_EQ(marks[1]->graphic->color, Color::Blue());
    eventSystem->SetSelectedGameObject(nullptr);
    EXPECT_EQ(marks[0]->graphic->color, Color::Green()) << "the deselect recolours at once";
    EXPECT_EQ(marks[1]->graphic->color, Color::Gray());
}

TEST_F(MenuWidgetsTest, AToggleAsksForTheRumbleOfTheOptionItChoseAndNoneWithoutOptions)
{
    using Kind = holms::MenuRumble::Kind;
    auto* toggle =
        MakeControl<ButtonWithSelection>(page, "Toggle")->GetGameObject()->AddComponent<holms::MenuToggle>();
    for (const bool rumbleOn : {true, false})
    {
        holms::MenuToggle::OptionData option;
        option.playRumbleOn = rumbleOn;
        toggle->options.push_back(option);
    }
    Step();
    std::vector<Kind> asked;
    engine::Subscription listening =
        holms::MenuRumble::OnRequested.Subscribe([&](Kind kind) { asked.push_back(kind); });
    // The rumble follows the option arrived at, not the one left. From option 0 the first press
    // lands on option 1, which asks for ToggleOff, and the second wraps to option 0 and asks for
    // ToggleOn.
    toggle->ForceSelection(0);
    toggle->button()->Press();
    toggle->button()->Press();
    EXPECT_EQ(asked, (std::vector<Kind>{Kind::ToggleOff, Kind::ToggleOn}));

    asked.clear();
    // With an empty list there is no option to read a rumble from, so a press must get by without
    // looking one up.
    toggle->options.clear();
    toggle->button()->Press();
    EXPECT_TRUE(asked.empty()) << "the index counts up past every option";
}

TEST_F(MenuWidgetsTest, ButtonTintRecoloursItsSubGraphicsKeepingTheirAlpha)
{
    auto* tint = MakeControl<holms::ButtonTint>(page, "Tint");
    auto* icon = tint->GetGameObject()->AddComponent<engine::Graphic>();
    // White at half alpha makes both parts of the result visible: the red comes from the button's
    // highlight colour, the 0.5 from the icon itself.
    icon->color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    tint->subGraphics.emplace_back(icon);
    engine::ColorBlock block;
    block.highlightedColor = Color::Red();
    block.fadeDuration = 0.25f;
    tint->SetColors(block);
    Step();
    tint->Select();
    EXPECT_EQ(icon->color, Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(icon->lastCrossFade.duration, 0.25f);
}

// A drag may go on after the selection has moved elsewhere. The slider then has to end it by
// clearing the flag and the target in the event data, and must not count it as a drag of its own.
TEST_F(MenuWidgetsTest, DraggingASliderWhileAnotherControlIsSelectedStops)
{
    auto* slider = MakeControl<holms::SliderWithSelection>(page, "Slider");
    auto* other = MakeControl<ButtonWithSelection>(page, "Other");
    Step();
    engine::PointerEventData drag;
    drag.dragging = true;
    drag.pointerDrag = slider->GetGameObject();
    other->Select();
    slider->OnDrag(drag);
    EXPECT_FALSE(drag.dragging);
    EXPECT_EQ(drag.pointerDrag, nullptr);
    EXPECT_EQ(slider->GetDragCount(), 0);
    slider->Select();
    // The refused drag cleared this flag, so it is set again before the second try, now with the
    // slider selected.
    drag.dragging = true;
    slider->OnDrag(drag);
    EXPECT_EQ(slider->GetDragCount(), 1);
}

TEST_F(MenuWidgetsTest, ATextSliderRoundsHalvesToEven)
{
    auto* slider = MakeControl<engine::Slider>(page, "Slider");
    // The slider's object is inactive while the text bar gets its slider, count and texts, so the
    // bar does not wake up half wired.
    slider->GetGameObject()->SetActive(false);
    auto* bar = slider->GetGameObject()->AddComponent<holms::UITextSlider>();
    bar->slider.Reset(slider);
    bar->totalCount = 10;
    bar->onChar = "#";
    bar->onText.Reset(MakeControl<engine::Text>(page, "On"));
    bar->offText.Reset(MakeControl<engine::Text>(page, "Off"));
    slider->GetGameObject()->SetActive(true);
    Step();
    // A quarter of 10 is 2.5, which goes to the even 2 and leaves 8 for the other text. Rounding
    // halves up would give 3 and 7.
    slider->SetNormalizedValue(0.25f);
    EXPECT_EQ(bar->onText->GetText(), "##");
    EXPECT_EQ(bar->offText->GetText(), "||||||||");
    EXPECT_EQ(bar->containerLayoutCount, 1);
}

/// A level whose lighting state names its menu colours.
class NamedColourTest : public uitest::MenuWorldTest
{
protected:
    void SetUp() override
    {
        MenuWorldTest::SetUp();
        day.namedColours = {{"Menu", Color::Red()}, {"Accent", Color::Blue()}};
        night.namedColours = {{"Menu", Color::Green()}, {"Accent", Color::Black()}};
        engine::GameObject* lighting = engine::GameObject::Create("Lighting");
        lighting->SetActive(false);
        controller = lighting->AddComponent<holms::SceneLightingController>();
        controller->settingsA = &day;
        lighting->SetActive(true);
        graphic = engine::GameObject::Create("Graphic")->AddComponent<engine::Graphic>();
    }

    holms::SceneLightingSettings day;
    holms::SceneLightingSettings night;
    holms::SceneLightingController* controller = nullptr;
    engine::Graphic* graphic = nullptr;
};

TEST_F(NamedColourTest, ALightingChangeRecoloursEveryMember)
{
    auto* plain = graphic->GetGameObject()->AddComponent<holms::UINamedColour>();
    plain->graphic.Reset(graphic);
    plain->colour._key = "Menu";
    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::Graphic>();
    auto* blend = second->GetGameObject()->AddComponent<holms::UIMultiNamedColourBlend>();
    blend->graphics.emplace_back(second);
    blend->colour1._key = "Menu";
    blend->colour2._key = "Accent";
    blend->blend = 0.5f;
    auto* withAlpha = engine::GameObject::Create("Third")->AddComponent<holms::UINamedColourWithAlpha>();
    withAlpha->graphic.Reset(withAlpha->GetGameObject()->AddComponent<engine::Graphic>());
    withAlpha->colour._key = "Accent";
    withAlpha->alpha = 0.25f;
    Step();
    EXPECT_EQ(graphic->color, Color::Red());
    // Half of red and half of blue, with full alpha. After the change the same names mean green
    // and black, which gives half green.
    EXPECT_EQ(second->color, Color(0.5f, 0.0f, 0.5f, 1.0f));
    // The named colour supplies red, green and blue, while the alpha of 0.25 comes from the
    // component and has to survive the change of lighting as well.
    EXPECT_EQ(withAlpha->graphic->color, Color(0.0f, 0.0f, 1.0f, 0.25f));

    controller->SetSettings(&night);
    Step();
    EXPECT_EQ(graphic->color, Color::Green());
    EXPECT_EQ(second->color, Color(0.0f, 0.5f, 0.0f, 1.0f)) << "the blend takes the new pair";
    EXPECT_EQ(withAlpha->graphic->color, Color(0.0f, 0.0f, 0.0f, 0.25f));
}

TEST_F(NamedColourTest, WithoutLightingTheFallbackIsUsed)
{
    controller->GetGameObject()->SetActive(false);
    // The controller is destroyed immediately, so it is gone before the component is added and
    // looks for its colour.
    engine::Object::DestroyImmediate(controller->GetGameObject());
    auto* plain = graphic->GetGameObject()->AddComponent<holms::UINamedColour>();
    plain->graphic.Reset(graphic);
    plain->colour._key = "Menu";
    plain->colour._colour = Color::Cyan();
    Step();
    EXPECT_EQ(graphic->color, Color::Cyan());
}

// A name that the level lacks is treated differently here: the button already has a colour for
// that state and keeps it. The three colours differ, so the test can tell the level's red, the
// button's own magenta and the fallback cyan apart.
TEST_F(NamedColourTest, AButtonKeepsTheColoursItsLevelDoesNotName)
{
    auto* button = MakeControl<engine::Button>(controller, "Button");
    engine::ColorBlock block;
    block.pressedColor = Color::Magenta();
    button->SetColors(block);
    auto* named = button->GetGameObject()->AddComponent<holms::UINamedButtonColour>();
    named->button.Reset(button);
    named->normal._key = "Menu";
    named->pressed._key = "NotInThisLevel";
    named->pressed._colour = Color::Cyan();
    Step();
    EXPECT_EQ(button->GetColors().normalColor, Color::Red());
    EXPECT_EQ(button->GetColors().pressedColor, Color::Magenta()) << "not the fallback";
}

// The timer goes from 0.5 to 2.5 in one frame of 2 seconds. One duration of 1 is taken off, which
// leaves 1.5, still above the duration. The curve rises from 0 to 1 over 2 seconds and so reads
// 0.75 there; wrapping fully would give 0.5 and a blend of 0.25.
TEST_F(NamedColourTest, AnAnimatedBlendWrapsOncePerFrame)
{
    auto* blend = graphic->GetGameObject()->AddComponent<holms::UIMultiNamedColourBlend>();
    auto* animated = graphic->GetGameObject()->AddComponent<holms::UIAnimatedNamedColourBlend>();
    animated->blends.emplace_back(blend);
    animated->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    animated->duration = 1.0f;
    animated->timer = 0.5f;
    Step(1, 2.0);
    EXPECT_FLOAT_EQ(animated->timer, 1.5f);
    EXPECT_FLOAT_EQ(blend->blend, 0.75f) << "the curve read at 1.5";
}

}  // namespace
