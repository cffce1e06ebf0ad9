/*
 * Drives a dropdown's open list as a player would, with pad moves, submit, cancel and taps, and
 * checks selection, scrolling, sounds and clean-up. MakeDropdown places the control at fixed
 * screen coordinates, so the tests can work out by hand which point lies on an item, on the
 * blocker around the list or on nothing. Opening creates a list and a blocker; choosing,
 * cancelling, tapping outside or disabling the dropdown must remove both. A Step is needed after
 * building the objects and again before looking for the removed ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycast.h"
#include "tests/support/MathExpectations.h"
#include "tests/ui/panels/MenuTestWorld.h"
#include "ui/widgets/DropdownWithSelection.h"
#include "ui/widgets/MenuDropdown.h"

using engine::Vector2;
using engine::Vector3;
using holms::DropdownWithSelection;
using Direction = engine::StandaloneInputModule::MoveDirection;
using Pointer = engine::StandaloneInputModule::PointerKind;

namespace
{
using engine::test::ExpectFloatEq;
/// A dropdown 200 x 40 centred at (500, 500) on the screen; its list opens below it, items 20 high.
class DropdownListTest : public uitest::MenuWorldTest
{
protected:
    void SetUp() override
    {
        MenuWorldTest::SetUp();
        page = MakePanel("Page", true);
    }

    // Without a parent the dropdown goes straight onto the page. The list height is an upper limit
    // for the view: 10 options need 200 units, so a height of 60 scrolls, while 3 options need 60
    // and fit into 150.
    DropdownWithSelection* MakeDropdown(int optionCount, float listHeight,
                                        engine::Transform* parent = nullptr)
    {
        engine::GameObject* object =
            engine::GameObject::Create("Dropdown", parent ? parent : page->GetTransform());
        object->GetTransform()->SetPosition(Vector3(500.0f, 500.0f, 0.0f));
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->sizeDelta = Vector2(200.0f, 40.0f);
        object->AddComponent<engine::Image>();
        auto* dropdown = object->AddComponent<DropdownWithSelection>();
        dropdown->listHeight = listHeight;
        std::vector<engine::Dropdown::OptionData> options;
        for (int i = 0; i < optionCount; ++i)
            options.push_back({"Option " + std::to_string(i), {}});
        dropdown->AddOptions(options);
        return dropdown;
    }

    /// The screen point at the centre of item `index` while the list is scrolled to the top.
    static Vector2 ItemAtTop(int index) { return Vector2(500.0f, 480.0f - 20.0f * index - 10.0f); }

    bool Tap(Vector2 point) { return module->TapAt(point, Pointer::Touch); }

    /// The item's lower and upper edges relative to the list's visible part, in item heights from the
    /// view's lower edge.
    static std::pair<float, float> ItemInView(DropdownWithSelection* dropdown, int index)
    {
        engine::ScrollRect* view = dropdown->currentScrollRect.Get();
        const float content = view->content->RectSize().y;
        const float visible = view->GetGameObject()->GetComponent<engine::RectTransform>()->RectSize().y;
        // Position 1 is the top of the list and 0 the bottom. With 10 items the content is 200 and
        // the view 60 high, so at position 1 the view starts 140 above the content's lower edge.
        // Item 0 starts at 180 and gives (2, 3), the top slot of three; item 7 starts at 40 and
        // gives (-5, -4), below the view.
        const float shownBottom = view->verticalNormalizedPosition() * (content - visible);
        const float itemBottom = 20.0f * static_cast<float>(dropdown->GetOptions().size() - 1 - index);
        return {(itemBottom - shownBottom) / 20.0f, (itemBottom + 20.0f - shownBottom) / 20.0f};
    }

    holms::CanvasGroupShowHideAnimator* page = nullptr;
};

TEST_F(DropdownListTest, MovingThroughALongListKeepsTheHighlightInViewAndSubmitChooses)
{
    DropdownWithSelection* dropdown = MakeDropdown(10, 60.0f);
    // Option 1 is set before opening, so the test can tell that the list starts on the chosen
    // option and not simply on the first.
    dropdown->SetValueWithoutNotify(1);
    Step();
    dropdown->Select();
    PadSubmit();

    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->GetItems().size(), 10u);
    ASSERT_NE(dropdown->currentScrollRect.Get(), nullptr);
    for (engine::Toggle* item : dropdown->GetItems())
        EXPECT_NE(item->GetComponent<DropdownWithSelection::DropdownSelection>(), nullptr);
    EXPECT_EQ(Selected(), dropdown->GetItems()[1]->GetGameObject()) << "the chosen option's item";
    EXPECT_TRUE(dropdown->GetItems()[1]->GetIsOn());
    EXPECT_EQ(Playing("Submit"), 1);
    const int refreshes = dropdown->GetRefreshCount();

    // Seven moves, from item 1 to item 8, run past the three visible items. An item is fully in
    // view when its lower edge is at least 0 and its upper edge at most 3, with a small tolerance
    // for rounding.
    for (int index = 2; index <= 8; ++index)
    {
        SCOPED_TRACE(index);
        Move(Direction::Down);
        ASSERT_EQ(Selected(), dropdown->GetItems()[static_cast<size_t>(index)]->GetGameObject());
        const auto [bottom, top] = ItemInView(dropdown, index);
        EXPECT_GE(bottom, -1e-4f);
        EXPECT_LE(top, 3.0f + 1e-4f) << "three items show";
    }
    EXPECT_EQ(dropdown->GetRefreshCount(), refreshes + 7) << "each move refreshes the caption";
    EXPECT_GE(Playing("Navigate"), 3) << "each move plays the change sound";
    Move(Direction::Up);
    EXPECT_EQ(Selected(), dropdown->GetItems()[7]->GetGameObject());
    // A scrolled-out item keeps a position on the screen, but the view must clip it for pointers
    // too. The ray at its centre therefore has to meet the blocker behind the list.
    const Vector3 first = dropdown->GetItems()[0]->GetTransform()->GetPosition();
    EXPECT_EQ(engine::UIRaycast::Hit(Vector2(first.x, first.y)), engine::GameObject::Find("Blocker"))
        << "the first item has scrolled out of the list's view";

    PadSubmit();
    EXPECT_EQ(dropdown->GetValue(), 7);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Playing("Submit"), 2) << "open and choose";
    EXPECT_EQ(Playing("Cancel"), 0);
    EXPECT_EQ(dropdown->currentScrollRect.Get(), nullptr);
    EXPECT_EQ(Selected(), dropdown->GetGameObject()) << "closing selects the dropdown again";
    EXPECT_TRUE(dropdown->IsInteractable());
    // The list and the blocker are looked up after a step, so the test does not demand that they
    // vanish in the very frame of the choice.
    Step();
    EXPECT_EQ(dropdown->GetTransform()->Find("Dropdown List"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Blocker"), nullptr);
}

TEST_F(DropdownListTest, AListThatFitsDoesNotScroll)
{
    DropdownWithSelection* dropdown = MakeDropdown(3, 150.0f);
    Step();
    dropdown->Select();
    PadSubmit();
    engine::ScrollRect* view = dropdown->currentScrollRect.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->GetGameObject()->GetComponent<engine::RectTransform>()->RectSize().y, 60.0f)
        << "the view shrinks to its content";
    // Two moves lead from item 0 to item 2, the last one. A further move has to report false
    // instead of wrapping round, and the position stays at 1 because there is nothing to scroll.
    Move(Direction::Down);
    Move(Direction::Down);
    EXPECT_EQ(Selected(), dropdown->GetItems()[2]->GetGameObject());
    EXPECT_FALSE(module->SendMove(Direction::Down)) << "the last item";
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
}

TEST_F(DropdownListTest, CancelOnAnItemClosesTheListWithoutChoosing)
{
    DropdownWithSelection* dropdown = MakeDropdown(4, 150.0f);
    Step();
    dropdown->Select();
    PadSubmit();
    // The highlight moves to item 1 first, so a value still at 0 afterwards shows that moving
    // alone chooses nothing.
    Move(Direction::Down);
    module->SendCancel();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->GetValue(), 0);
    EXPECT_EQ(Playing("Submit"), 1);
    EXPECT_EQ(Playing("Cancel"), 1);
    EXPECT_EQ(Selected(), dropdown->GetGameObject());
    EXPECT_TRUE(page->IsShowing()) << "only the list closed";
}

// The list has four items and covers y 400 to 480 below the dropdown. The other button covers y
// 180 to 220, clear of the list, so while the list is open only the blocker can keep a tap from
// reaching it.
TEST_F(DropdownListTest, TapsOpenChooseAndCloseFromOutside)
{
    DropdownWithSelection* dropdown = MakeDropdown(4, 150.0f);
    engine::GameObject* other = engine::GameObject::Create("Other", page->GetTransform());
    other->GetTransform()->SetPosition(Vector3(500.0f, 200.0f, 0.0f));
    other->AddComponent<engine::RectTransform>()->sizeDelta = Vector2(200.0f, 40.0f);
    other->AddComponent<engine::Image>();
    int otherClicks = 0;
    other->AddComponent<engine::Button>()->onClick.Add(other, [&] { ++otherClicks; });
    Step();

    EXPECT_FALSE(Tap(Vector2(10.0f, 1000.0f))) << "no UI there while closed";
    // The dropdown spans x 400 to 600 and y 480 to 520, so this point near its corner still counts
    // as a hit.
    ASSERT_TRUE(Tap(Vector2(590.0f, 510.0f)));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(Tap(Vector2(500.0f, 200.0f)));
    EXPECT_EQ(otherClicks, 0) << "the blocker takes taps outside the list";
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Playing("Cancel"), 1);
    EXPECT_EQ(dropdown->GetValue(), 0);

    ASSERT_TRUE(Tap(Vector2(500.0f, 500.0f)));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Item 2 has its centre at 480 - 40 - 10 = 430.
    EXPECT_TRUE(Tap(ItemAtTop(2)));
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Playing("Submit"), 3) << "two opens and a choice";
    EXPECT_EQ(Playing("Cancel"), 1);
    // The step gives the blocker time to go before the same point is tapped again; this time the
    // tap has to reach the button.
    Step();
    Tap(Vector2(500.0f, 200.0f));
    EXPECT_EQ(otherClicks, 1) << "the blocker went with the list";
}

// The row spans x 0 to 800 and the dropdown sits at its right end. The hit box is a child of the
// dropdown, which lets a tap on the label reach the dropdown without any code for taps in the row.
TEST_F(DropdownListTest, ARowsHitBoxOpensTheDropdownFromAnywhereOnTheRow)
{
    engine::GameObject* row = engine::GameObject::Create("Row", page->GetTransform());
    row->GetTransform()->SetPosition(Vector3(400.0f, 500.0f, 0.0f));
    row->AddComponent<engine::RectTransform>()->sizeDelta = Vector2(800.0f, 60.0f);
    auto* menuRow = row->AddComponent<holms::MenuDropdown>();
    DropdownWithSelection* dropdown = MakeDropdown(3, 150.0f, row->GetTransform());
    dropdown->GetTransform()->SetPosition(Vector3(800.0f, 500.0f, 0.0f));
    auto* dropdownRect = dropdown->GetGameObject()->GetComponent<engine::RectTransform>();
    // With the pivot on the right edge, x = 800 lines the dropdown up with the row's right edge,
    // so it covers x 600 to 800.
    dropdownRect->pivot = Vector2(1.0f, 0.5f);
    Step();

    ASSERT_EQ(menuRow->dropdown(), dropdown);
    engine::RectTransform* hitBox = menuRow->dropdownHitBoxTransform.Get();
    ASSERT_NE(hitBox, nullptr);
    EXPECT_EQ(hitBox->GetGameObject()->GetName(), "hitBoxObject");
    EXPECT_EQ(hitBox->GetTransform()->GetParent(), dropdown->GetTransform());
    EXPECT_EQ(menuRow->localRectTransforms.size(), 2u) << "the row's and the dropdown's";
    EXPECT_EQ(menuRow->dropdownRectTransform.Get(), dropdownRect);
    EXPECT_EQ(hitBox->RectSize(), Vector2(800.0f, 60.0f));
    // The vertical pivot is the dropdown's height over the row's, 40 / 60. Placed on the
    // dropdown's own pivot at (800, 500), the box covers x 0 to 800 and y 460 to 520, which
    // includes the point tapped below.
    ExpectFloatEq(hitBox->pivot, Vector2(1.0f, 40.0f / 60.0f));
    EXPECT_EQ(hitBox->GetTransform()->GetLocalPosition(), Vector3(0.0f, 0.0f, 0.0f));

    EXPECT_TRUE(Tap(Vector2(100.0f, 505.0f))) << "on the row's label, far left of the dropdown";
    EXPECT_TRUE(dropdown->IsExpanded());

    // A new height of 30 in a row of 60 must bring the pivot to 0.5 after one step, with no call
    // to the row.
    dropdownRect->sizeDelta = Vector2(200.0f, 30.0f);
    Step();
    EXPECT_FLOAT_EQ(hitBox->pivot.y, 0.5f) << "follows the dropdown every frame";
}

TEST_F(DropdownListTest, ADisabledDropdownTakesItsOpenListAlong)
{
    DropdownWithSelection* dropdown = MakeDropdown(3, 150.0f);
    Step();
    dropdown->Select();
    PadSubmit();
    // Disabling the object while its list is open skips the usual ways of closing. A blocker left
    // behind would go on swallowing taps, which the last tap on an empty corner checks.
    dropdown->GetGameObject()->SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->currentScrollRect.Get(), nullptr);
    Step();
    EXPECT_EQ(engine::GameObject::Find("Blocker"), nullptr);
    EXPECT_FALSE(Tap(Vector2(10.0f, 10.0f)));
}

}  // namespace
