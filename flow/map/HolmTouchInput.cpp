/*
 * Turns a click on an island into an action chosen by comparing the island's memory with that of
 * the current selection. Inside the same memory the marker is selected or entered, in an adjacent
 * memory the selection moves over, and otherwise nothing happens. The selection is read from the
 * manager on each query, so no state is kept between clicks.
 */
#include "flow/map/HolmTouchInput.h"

#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/GameLevelsMapTouchInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SequenceNavigation.h"

namespace holms
{
namespace
{
HolmReferenceObject* Selected()
{
    return GameLevelsManager::GetSelectedHolm();
}

const MemoryCluster* SelectedMemory()
{
    const HolmReferenceObject* selected = Selected();
    return selected ? selected->memory() : nullptr;
}
}  // namespace

// When neither marker has a memory both sides are null and this is true; the neighbour tests below
// need real memories on both sides.
bool HolmTouchInput::IsMemoryFocused() const
{
    const MemoryCluster* selected = SelectedMemory();
    return Selected() && holmObject && holmObject->memory() == selected;
}

bool HolmTouchInput::IsNextMemory() const
{
    const MemoryCluster* selected = SelectedMemory();
    return Selected() && holmObject && selected && holmObject->memory() &&
           holmObject->memory() == selected->nextMemory.Get();
}

bool HolmTouchInput::IsPreviousMemory() const
{
    const MemoryCluster* selected = SelectedMemory();
    return Selected() && holmObject && selected && holmObject->memory() &&
           holmObject->memory() == selected->previousMemory.Get();
}

void HolmTouchInput::OnPointerClick(const engine::PointerEventData&)
{
    HolmReferenceObject* tapped = holmObject.Get();
    if (!tapped || SelectableInteractiveObject::SelectionBlocked() ||
        GameLevelsMapTouchInputController::lastMovedAmount > kDragTolerance)
        return;
    // This branch returns in every case, so the final-memory check further down never applies to a
    // tap inside the focused memory.
    if (IsMemoryFocused())
    {
        const HolmData* level = tapped->holm.Get();
        if (!tapped->IsInteractable(nullptr) || !level || !level->IsUnlocked())
            return;
        const SelectableInteractiveObject* selectable = tapped->selectable.Get();
        // The UI state and the map's selection must both name this marker before a tap enters the
        // level; otherwise the tap only selects it.
        if (selectable && selectable->isSelected() && Selected() == tapped)
            tapped->Interact(nullptr);
        else
            tapped->Select();
        return;
    }
    if (!tapped->IsInteractable(nullptr) || !tapped->memory() || tapped->memory()->IsFinalMemory())
        return;
    // The move starts from the current selection; the tapped marker only decides the direction.
    if (IsNextMemory())
        SequenceNavigation::SelectNextMemory(Selected());
    else if (IsPreviousMemory())
        SequenceNavigation::SelectPreviousMemory(Selected());
}

}  // namespace holms
