/*
 * Links the UI selection to an object in the world: selection offers the target, submitting
 * interacts with it and deselection ends the offer. A static switch blocks all instances together,
 * and changing it through BlockInteraction or UnblockInteraction makes each awake instance report
 * its state again. Select and Current rely on the event system when there is one. Otherwise a
 * static reference remembers the selected object and the select and deselect calls are made
 * directly.
 */
#include "flow/map/SelectableInteractiveObject.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
void SetBlocked(bool value)
{
    // The switch lives for the run; a fresh engine (a test's reset) starts unblocked.
    static const bool resetHooked = []
    {
        // The hook is added once, on the first change of the switch. It writes the value directly,
        // so a reset does not raise OnInputBlockChange.
        engine::Engine::AddResetHook([] { SelectableInteractiveObject::SelectionBlocked(false); });
        return true;
    }();
    (void)resetHooked;
    // The value is stored before the event goes out because listeners read the switch again in
    // their handlers.
    SelectableInteractiveObject::SelectionBlocked(value);
    EventExtensions::CallSafe(SelectableInteractiveObject::OnInputBlockChange);
}
}  // namespace

void SelectableInteractiveObject::Awake()
{
    OnInputBlockChange.Add(this, &SelectableInteractiveObject::OnBlockChanged);
}

void SelectableInteractiveObject::OnDestroy()
{
    OnInputBlockChange.Remove(this, &SelectableInteractiveObject::OnBlockChanged);
}

void SelectableInteractiveObject::OnSelect()
{
    engine::Selectable::OnSelect();
    // The flag is set before any event, so listeners already see the Highlighted state. OnSelected
    // is raised before the target is offered.
    IsSelected = true;
    EventExtensions::CallSafe(OnSelected, this);
    if (InteractiveObject* target = targetObject.Get())
        target->BecomeInteractive(controller.Get());
    EventExtensions::CallSafe(m_onSelectionChanged, this, selectionState());
}

void SelectableInteractiveObject::OnDeselect()
{
    engine::Selectable::OnDeselect();
    // Cleared first so that the state reported below is Normal or Disabled. Listeners hear of the
    // loss before the target's offer ends.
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

engine::Selectable* SelectableInteractiveObject::Navigable(engine::Selectable* neighbour) const
{
    if (_selectionBlocked)
        return nullptr;
    // A neighbour that is not interactable gives null; no search goes on to the one beyond it.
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

SelectionHelper::UISelectionState SelectableInteractiveObject::selectionState() const
{
    // Selection wins over the block: a selected object stays Highlighted while the switch is set,
    // though IsInteractable is false.
    if (IsSelected)
        return SelectionHelper::UISelectionState::Highlighted;
    return IsInteractable() ? SelectionHelper::UISelectionState::Normal
                            : SelectionHelper::UISelectionState::Disabled;
}

void SelectableInteractiveObject::Select()
{
    if (engine::EventSystem* system = engine::EventSystem::current())
    {
        system->SetSelectedGameObject(GetGameObject());
        return;
    }
    // Without an event system the selection is kept here, with the same order of calls.
    SelectableInteractiveObject* previous = selectedWithoutEventSystem.Get();
    // Both tests matter: an object that is remembered but has since been deselected must run
    // OnSelect again.
    if (previous == this && IsSelected)
        return;
    if (previous && previous->IsSelected)
        previous->OnDeselect();
    // The reference moves between the two calls, so Current gives the old object during its
    // OnDeselect and this one during OnSelect.
    selectedWithoutEventSystem.Reset(this);
    OnSelect();
}

SelectableInteractiveObject* SelectableInteractiveObject::Current()
{
    if (engine::EventSystem* system = engine::EventSystem::current())
    {
        // Something else may hold the UI selection, in which case the component lookup finds
        // nothing and the result is null.
        engine::GameObject* selected = system->GetCurrentSelectedGameObject();
        return selected ? selected->GetComponent<SelectableInteractiveObject>() : nullptr;
    }
    return selectedWithoutEventSystem.Get();
}

void SelectableInteractiveObject::BreakSelection()
{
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
