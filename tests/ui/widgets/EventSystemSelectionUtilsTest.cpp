/*
 * Checks when the event system's current selection can be used for navigation. One test walks
 * through the cases in turn: no event system, nothing selected, a plain object, a usable button, a
 * disabled button and a button under an inactive parent. IsSelectionInvalid is expected to be the
 * opposite answer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/EventSystemSelectionUtils.h"

using holms::EventSystemSelectionUtils;

class EventSystemSelectionUtilsTest : public EngineTest
{
};

TEST_F(EventSystemSelectionUtilsTest, OnlyAnActiveUsableSelectionIsValid)
{
    EXPECT_FALSE(EventSystemSelectionUtils::IsCurrentSelectedValid(nullptr));
    EXPECT_TRUE(EventSystemSelectionUtils::IsSelectionInvalid(nullptr));

    auto* system = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    EXPECT_FALSE(EventSystemSelectionUtils::IsCurrentSelectedValid(system)) << "nothing selected";

    engine::GameObject* plain = engine::GameObject::Create("Label");
    system->SetSelectedGameObject(plain);
    // An object without a selectable control passes, since there is nothing on it that could be
    // disabled.
    EXPECT_TRUE(EventSystemSelectionUtils::IsCurrentSelectedValid(system)) << "no selectable control";

    engine::GameObject* parent = engine::GameObject::Create("Page");
    auto* button =
        engine::GameObject::Create("Button", parent->GetTransform())->AddComponent<engine::Button>();
    system->SetSelectedGameObject(button->GetGameObject());
    EXPECT_TRUE(EventSystemSelectionUtils::IsCurrentSelectedValid(system));
    button->SetInteractable(false);
    EXPECT_FALSE(EventSystemSelectionUtils::IsCurrentSelectedValid(system));
    // The button is made usable again first, so the inactive parent is the one reason left for the
    // next failure.
    button->SetInteractable(true);
    parent->SetActive(false);
    EXPECT_FALSE(EventSystemSelectionUtils::IsCurrentSelectedValid(system)) << "inactive in the hierarchy";
    EXPECT_TRUE(EventSystemSelectionUtils::IsSelectionInvalid(system));
}
