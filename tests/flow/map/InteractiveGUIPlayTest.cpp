#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/StandardElements.h"
#include "engine/ui/EventSystem.h"
#include "flow/controls/InteractiveGUI.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SelectableInteractiveZone.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/input/InputTestLevel.h"

namespace holms
{
namespace
{
// A level with its mapped input, level input manager and pad; the overlay's prompt, and a map marker
// whose selectable zone offers its object while the UI selects it.
class InteractiveGUIPlayTest : public inputtest::InputLevelTest
{
};
}  // namespace

TEST_F(InteractiveGUIPlayTest, ThePadsInteractButtonUsesTheFocusedObject)
{
    StartLevel();
    auto* gui = engine::GameObject::Create("Overlay")->AddComponent<InteractiveGUI>();
    auto* system = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* marker = engine::GameObject::Create("Marker");
    auto* selectable = marker->AddComponent<SelectableInteractiveObject>();
    auto* object = marker->AddComponent<SimpleInteractiveObject>();
    auto* zone = marker->AddComponent<SelectableInteractiveZone>();
    selectable->targetObject.Reset(object);
    zone->selectable.Reset(selectable);
    zone->targetObject.Reset(object);
    int handled = 0;
    int unhandled = 0;
    InputManager::OnGlobalActionButtonHandled.Add(gui, [&](InputManager::Interaction) { ++handled; });
    InputManager::OnGlobalActionButtonNotHandled.Add(gui, [&](InputManager::Interaction) { ++unhandled; });
    Step(1, 0.02);

    // Nothing focused: the press finds nothing to do.
    Tap(engine::PadElement::X);
    EXPECT_EQ(unhandled, 1);
    EXPECT_FALSE(object->isInteracting());
    Step(1, 0.02);

    system->SetSelectedGameObject(marker);
    ASSERT_TRUE(gui->focusedPair);
    EXPECT_EQ(gui->focusedPair->interactable(), object);
    Tap(engine::PadElement::X);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(object->isInteracting());
    EXPECT_TRUE(gui->focusedPair->IsPressed());

    // Deselected: the offer ends and the focus fades out.
    system->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(gui->focusedPair);
}

}  // namespace holms
