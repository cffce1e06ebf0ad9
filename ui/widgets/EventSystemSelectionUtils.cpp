/*
 * Tests the selection step by step, from the event system to the selected object to its control,
 * where each check guards the pointer that the next one uses, so their order matters.
 */
#include "ui/widgets/EventSystemSelectionUtils.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace holms
{
bool EventSystemSelectionUtils::IsCurrentSelectedValid(const engine::EventSystem* eventSystem)
{
    if (!eventSystem)
        return false;
    const engine::GameObject* selected = eventSystem->GetCurrentSelectedGameObject();
    if (!selected || !selected->GetActiveInHierarchy())
        return false;
    const engine::Selectable* selectable = selected->GetComponent<engine::Selectable>();
    return !selectable || (selectable->IsInteractable() && selectable->GroupsAllowInteraction());
}

}  // namespace holms
