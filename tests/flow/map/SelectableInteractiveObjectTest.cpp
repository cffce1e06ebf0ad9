/*
 * Drives two map markers through the UI event system and checks how selection, submit and blocking
 * reach the objects behind them. The fixture gathers selection-state changes and zone events in
 * one shared log, so a test can compare the order of callbacks that come from different sources. A
 * test selects through the event system, submits through the input module, then takes the log,
 * which empties it for the next check. State changes are logged for the first marker alone, while
 * zone events are logged for both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SelectableInteractiveZone.h"
#include "input/InputManager.h"
#include "tests/interaction/interactives/InteractionTestRig.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;
using State = SelectionHelper::UISelectionState;

// Two map markers, side by side, each a selectable standing for a test object with a selectable zone;
// the UI's event system selects them.
class SelectableInteractiveObjectTest : public EngineTest
{
protected:
    // Borrowed pointers to three components that sit on the same game object; nothing here deletes
    // them.
    struct Marker
    {
        SelectableInteractiveObject* selectable = nullptr;
        test::TestInteractiveObject* object = nullptr;
        SelectableInteractiveZone* zone = nullptr;
    };

    void SetUp() override
    {
        EngineTest::SetUp();
        auto* ui = engine::GameObject::Create("EventSystem");
        system = ui->AddComponent<engine::EventSystem>();
        module = ui->AddComponent<engine::StandaloneInputModule>();
        first = MakeMarker("Meadow");
        second = MakeMarker("Lake");
        // The link is explicit and runs one way, from the first marker to the second, so the
        // neighbour checks do not depend on where the markers stand.
        first.selectable->navigation.mode = engine::Navigation::Mode::Explicit;
        first.selectable->navigation.selectOnRight.Reset(second.selectable);
        // The state is logged as its enum number: "state 1" once the marker is selected, "state 0"
        // once the selection has moved on.
        subscriptions.push_back(first.selectable->m_onSelectionChanged.Subscribe(
            [this](SelectableInteractiveObject*, State state)
            { log.push_back("state " + std::to_string(int(state))); }));
        // Both zone events are static, so one subscription hears both markers and the zone's name
        // in the entry tells them apart.
        subscriptions.push_back(InteractionZoneBase::OnBecomeInteractive.Subscribe(
            [this](InteractionZoneBase* zone, StageTimeObjectController*)
            { log.push_back("offer " + zone->GetName()); }));
        subscriptions.push_back(InteractionZoneBase::OnEndedInteractive.Subscribe(
            [this](InteractionZoneBase* zone, StageTimeObjectController*)
            { log.push_back("end " + zone->GetName()); }));
        Step();
    }

    Marker MakeMarker(const std::string& name)
    {
        Marker marker;
        auto* object = engine::GameObject::Create(name);
        marker.selectable = object->AddComponent<SelectableInteractiveObject>();
        marker.object = object->AddComponent<test::TestInteractiveObject>();
        marker.zone = object->AddComponent<SelectableInteractiveZone>();
        // Selectable and zone must share one target, and the zone also needs the selectable, so
        // the wiring waits until all three components exist.
        marker.selectable->targetObject.Reset(marker.object);
        marker.zone->selectable.Reset(marker.selectable);
        marker.zone->targetObject.Reset(marker.object);
        return marker;
    }

    // Leaves the log empty, so each check sees just what happened since the previous call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    engine::EventSystem* system = nullptr;
    engine::StandaloneInputModule* module = nullptr;
    Marker first;
    Marker second;
    Log log;
    std::vector<engine::Subscription> subscriptions;
};
}  // namespace

TEST_F(SelectableInteractiveObjectTest, SelectingOffersTheObjectAndSubmittingUsesIt)
{
    EXPECT_EQ(first.selectable->selectionState(), State::Normal);
    system->SetSelectedGameObject(first.selectable->GetGameObject());
    EXPECT_TRUE(first.selectable->isSelected());
    EXPECT_TRUE(first.object->isInteractive());
    EXPECT_TRUE(first.zone->interactable());
    // The order is part of the check: the zone makes its offer before the selectable reports its
    // new state.
    EXPECT_EQ(TakeLog(), (Log{"offer Meadow", "state 1"}));

    ASSERT_TRUE(module->SendSubmit());
    EXPECT_EQ(first.object->actions, 1);
    EXPECT_EQ(first.selectable->FindSelectableOnRight(), second.selectable);

    system->SetSelectedGameObject(second.selectable->GetGameObject());
    // The old marker is ended before the new one is offered. The second marker's own state change
    // is missing because nothing subscribes to it.
    EXPECT_EQ(TakeLog(), (Log{"end Meadow", "state 0", "offer Lake"}));
    EXPECT_FALSE(first.object->isInteractive());
    EXPECT_TRUE(second.object->isInteractive());

    // A neighbour that is not interactable is no neighbour; a broken selection has none at all.
    second.selectable->SetInteractable(false);
    EXPECT_EQ(first.selectable->FindSelectableOnRight(), nullptr);
    // Made interactable again so that the null below can come from the broken selection alone.
    second.selectable->SetInteractable(true);
    first.selectable->BreakSelection();
    EXPECT_EQ(first.selectable->FindSelectableOnRight(), nullptr);
}

TEST_F(SelectableInteractiveObjectTest, BlockedSelectionStaysHighlightedButCannotBeUsedOrLeft)
{
    system->SetSelectedGameObject(first.selectable->GetGameObject());
    TakeLog();
    SelectableInteractiveObject::BlockInteraction();
    // The state is reported again although it is still 1, and then the zone ends.
    EXPECT_EQ(TakeLog(), (Log{"state 1", "end Meadow"}));
    EXPECT_EQ(first.selectable->selectionState(), State::Highlighted);
    // The block is static and reaches both markers: the selected one keeps its highlight, the
    // other becomes disabled.
    EXPECT_EQ(second.selectable->selectionState(), State::Disabled);
    EXPECT_FALSE(first.zone->interactable());
    module->SendSubmit();
    EXPECT_EQ(first.object->actions, 0);
    EXPECT_EQ(first.selectable->FindSelectableOnRight(), nullptr);

    SelectableInteractiveObject::UnblockInteraction();
    // The offer returns without a new selection, this time after the state report.
    EXPECT_EQ(TakeLog(), (Log{"state 1", "offer Meadow"}));
    EXPECT_TRUE(first.zone->interactable());
    module->SendSubmit();
    EXPECT_EQ(first.object->actions, 1);

    // Blocked input refuses the submit too.
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    // The marker was usable a moment ago, so a count that stays at 1 shows the input block at
    // work.
    input->BlockInput(InputManager::BlockReason::MENU);
    module->SendSubmit();
    EXPECT_EQ(first.object->actions, 1);
}

}  // namespace holms
