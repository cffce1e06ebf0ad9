/*
 * Turns UI selection, deselection and submission into calls on the target interactive object, and
 * reports each change of visual state through m_onSelectionChanged. One static flag blocks every
 * instance at once: it makes them non-interactable, stops navigation from them and refuses
 * submission. Changing the flag through BlockInteraction or UnblockInteraction raises a static
 * event, on which each awake instance reports its state anew.
 */
#include "interaction/SelectableInteractiveObject.h"

#include "engine/core/Engine.h"
#include "flow/GameLoadingScreen.h"
#include "foundation/EventExtensions.h"
#include "input/InputManager.h"
#include "interaction/InteractiveObject.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms
{
namespace
{
void SetBlocked(bool value)
{
    // The switch lives for the run; a fresh engine (a test's reset) starts unblocked.
    static const bool resetHooked = []
    {
        // Installed once, on the first call of SetBlocked. It clears the flag without raising
        // OnInputBlockChange, so listeners are not told of the reset.
        engine::Engine::AddResetHook([] { SelectableInteractiveObject::SelectionBlocked(false); });
        return true;
    }();
    (void)resetHooked;
    // The flag is written before the event because OnBlockChanged reads it through
    // selectionState(). The event is raised even when the value stays the same.
    SelectableInteractiveObject::SelectionBlocked(value);
    EventExtensions::CallSafe(SelectableInteractiveObject::OnInputBlockChange);
}
}  // namespace

void SelectableInteractiveObject::Awake()
{
    // The event is static and outlives the instance, so OnDestroy has to take this listener off
    // again.
    OnInputBlockChange.Add(this, &SelectableInteractiveObject::OnBlockChanged);
}

void SelectableInteractiveObject::OnDestroy()
{
    OnInputBlockChange.Remove(this, &SelectableInteractiveObject::OnBlockChanged);
}

void SelectableInteractiveObject::OnSelect()
{
    // Set first, so that the state reported below is Highlighted. The target becomes interactive
    // before m_onSelectionChanged is raised.
    IsSelected = true;
    EventExtensions::CallSafe(OnSelected, this);
    if (InteractiveObject* target = targetObject.Get())
        target->BecomeInteractive(controller.Get());
    EventExtensions::CallSafe(m_onSelectionChanged, this, selectionState());
}

void SelectableInteractiveObject::OnDeselect()
{
    // Cleared first, so that the reported state is Normal or Disabled. Here the listeners hear the
    // change before the target ends its interactive state.
    IsSelected = false;
    EventExtensions::CallSafe(OnDeselected, this);
    EventExtensions::CallSafe(m_onSelectionChanged, this, selectionState());
    if (InteractiveObject* target = targetObject.Get())
        target->EndInteractive(controller.Get());
}

void SelectableInteractiveObject::OnSubmit()
{
    if (InputManager::IsInputBlocked() || GameLoadingScreen::IsLoading() || _selectionBlocked)
        return;
    if (InteractiveObject* target = targetObject.Get())
        target->Interact(controller.Get());
}

// Filters what the base class finds in a direction. An unusable neighbour gives null, with no
// further search beyond it, and while selection is blocked no direction leads anywhere.
engine::Selectable* SelectableInteractiveObject::Navigable(engine::Selectable* neighbour) const
{
    if (_selectionBlocked)
        return nullptr;
    return neighbour && neighbour->IsInteractable() ? neighbour : nullptr;
}

engine::Selectable* SelectableInteractiveObject::FindSelectableOnLeft() const
{
    return Navigable(engine::Selectable::FindSelectableOnLeft());
}

engine::Selectable* SelectableInteractiveObject::FindSelectableOnRight() const
{
    return Navigable(engine::Selectable::FindSelectableOnRight());
}

engine::Selectable* SelectableInteractiveObject::FindSelectableOnUp() const
{
    return Navigable(engine::Selectable::FindSelectableOnUp());
}

engine::Selectable* SelectableInteractiveObject::FindSelectableOnDown() const
{
    return Navigable(engine::Selectable::FindSelectableOnDown());
}

bool SelectableInteractiveObject::IsInteractable() const
{
    return engine::Selectable::IsInteractable() && !_selectionBlocked;
}

// Selection outranks blocking: a selected object still reports Highlighted while blocked, and an
// unselected one then reports Disabled.
SelectionHelper::UISelectionState SelectableInteractiveObject::selectionState() const
{
    if (IsSelected)
        return SelectionHelper::UISelectionState::Highlighted;
    return IsInteractable() ? SelectionHelper::UISelectionState::Normal
                            : SelectionHelper::UISelectionState::Disabled;
}

void SelectableInteractiveObject::BreakSelection()
{
    // Nothing in these methods restores the former mode.
    navigation.mode = engine::Navigation::Mode::None;
}

void SelectableInteractiveObject::BlockInteraction()
{
    SetBlocked(true);
}

void SelectableInteractiveObject::UnblockInteraction()
{
    SetBlocked(false);
}

void SelectableInteractiveObject::OnBlockChanged()
{
    EventExtensions::CallSafe(m_onSelectionChanged, this, selectionState());
}

}  // namespace holms
