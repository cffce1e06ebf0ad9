/*
 * Decides whether a widget counts as selected by asking its accessor for the control and then the
 * current event system for its selected object, leaving at the first test that fails.
 */
#include "ui/widgets/SelectionExtensions.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/ISelectableAccessor.h"

namespace holms
{
bool SelectionExtensions::IsSelected(ISelectableAccessor* accessor)
{
    if (!accessor)
        return false;
    engine::Selectable* widget = accessor->selectable();
    if (!widget || !widget->IsInteractable())
        return false;
    const engine::EventSystem* system = engine::EventSystem::current();
    if (!system || system->GetCurrentSelectedGameObject() != widget->GetGameObject())
        return false;
    // Being the selected object is not enough: a Normal or Disabled look still gives false.
    const SelectionHelper::UISelectionState state = accessor->selectionState();
    return state == SelectionHelper::UISelectionState::Highlighted ||
           state == SelectionHelper::UISelectionState::Pressed;
}

}  // namespace holms
