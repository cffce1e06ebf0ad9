/*
 * Turns a control's flags into one visual state. Selection, pointer and interactable changes each
 * set a flag and evaluate again, and a changed state goes to `DoStateTransition`. `Select` sets no
 * flag itself: it asks the event system, which calls back `OnSelect`.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine
{
void Selectable::OnEnable()
{
    EventSystem* system = EventSystem::current();
    // The selection may have moved while the control was disabled, so the flag is read afresh.
    hasSelection = system && system->GetCurrentSelectedGameObject() == GetGameObject();
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable()
{
    // Without this, a control disabled while held would come back pressed if no release reached it
    // meanwhile.
    isPointerDown = false;
    hasSelection = false;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetInteractable(bool value)
{
    if (interactable == value)
        return;
    // The selection stays where it is: a control made uninteractable while selected shows as disabled.
    interactable = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Select()
{
    if (EventSystem* system = EventSystem::current())
        system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnSelect()
{
    hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect()
{
    hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerDown()
{
    if (!interactable)
        return;
    isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp()
{
    // Not gated by `interactable` as the press is, so a control switched off while held still lets
    // go.
    isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

Selectable* Selectable::FindSelectableOnUp() const
{
    return Target(navigation.selectOnUp);
}

Selectable* Selectable::FindSelectableOnDown() const
{
    return Target(navigation.selectOnDown);
}

Selectable* Selectable::FindSelectableOnLeft() const
{
    return Target(navigation.selectOnLeft);
}

Selectable* Selectable::FindSelectableOnRight() const
{
    return Target(navigation.selectOnRight);
}

Selectable* Selectable::Target(const Ref<Selectable>& target) const
{
    if (navigation.mode != Navigation::Mode::Explicit)
        return nullptr;
    return target.Get();
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/)
{
    currentSelectionState = state;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant)
{
    const SelectionState state = ComputeSelectionState();
    // An instant request passes even with the state unchanged, so derived controls apply their
    // look again on enabling and disabling.
    if (state == currentSelectionState && !instant)
        return;
    DoStateTransition(state, instant);
    // Set here too, so the state is recorded even if an override does not call the base.
    currentSelectionState = state;
}

Selectable::SelectionState Selectable::ComputeSelectionState() const
{
    // The order is the priority: a control both held and selected is `Pressed`, and an
    // uninteractable one is `Disabled` whatever its other flags.
    if (!interactable)
        return SelectionState::Disabled;
    if (isPointerDown)
        return SelectionState::Pressed;
    if (hasSelection)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::GroupsAllowInteraction() const
{
    // The walk starts at the control's own object and ends at the root; one group that is off
    // blocks it.
    for (const Transform* node = GetTransform(); node; node = node->GetParent())
    {
        for (const CanvasGroup* group : node->GetGameObject()->GetComponents<CanvasGroup>())
        {
            if (!group->interactable)
                return false;
        }
    }
    return true;
}

}  // namespace engine
