/*
 * Turns selection events into offers of the zone's object, without any search for nearby
 * controllers. Start subscribes to the selectable and to the shared block switch, then evaluates
 * the current state once. The handlers all lead to SetInteractable, which acts only on a change.
 */
#include "flow/map/SelectableInteractiveZone.h"

#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void SelectableInteractiveZone::Start()
{
    if (SelectableInteractiveObject* own = selectable.Get())
    {
        own->OnSelected.Add(this, &SelectableInteractiveZone::OnSelected);
        own->OnDeselected.Add(this, &SelectableInteractiveZone::OnDeselected);
        // Remembers which object was subscribed to, so OnDestroy unsubscribes from that one even
        // if the public selectable field has changed.
        subscribed.Reset(own);
    }
    SelectableInteractiveObject::OnInputBlockChange.Add(this, &SelectableInteractiveZone::OnInputBlockChange);
    // The selectable may have been selected before this zone subscribed, and that event would have
    // been missed.
    OnInputBlockChange();
}

void SelectableInteractiveZone::OnDestroy()
{
    if (SelectableInteractiveObject* own = subscribed.Get())
    {
        own->OnSelected.Remove(this, &SelectableInteractiveZone::OnSelected);
        own->OnDeselected.Remove(this, &SelectableInteractiveZone::OnDeselected);
    }
    SelectableInteractiveObject::OnInputBlockChange.Remove(this,
                                                           &SelectableInteractiveZone::OnInputBlockChange);
}

void SelectableInteractiveZone::GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                                          std::optional<NearbyController>& nearby)
{
    activating = nullptr;
    nearby.reset();
}

void SelectableInteractiveZone::SetInteractable(bool value)
{
    // Repeated values stop here, so blocking a zone whose selectable is not selected does not end
    // an offer that was never made.
    if (value == _interactable)
        return;
    _interactable = value;
    if (value)
        DoBecomeInteractive(nullptr);
    else
        DoEndInteractive(nullptr);
}

void SelectableInteractiveZone::OnSelected(SelectableInteractiveObject*)
{
    SetInteractable(!SelectableInteractiveObject::SelectionBlocked());
}

void SelectableInteractiveZone::OnDeselected(SelectableInteractiveObject*)
{
    SetInteractable(false);
}

void SelectableInteractiveZone::OnInputBlockChange()
{
    const SelectableInteractiveObject* own = selectable.Get();
    // Lifting the block brings the offer back if the selectable is still selected.
    SetInteractable(own && own->IsSelected && !SelectableInteractiveObject::SelectionBlocked());
}

}  // namespace holms
