#include "interaction/SelectableInteractiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameLoadingScreen.h"
#include "input/InputManager.h"
#include "interaction/InteractiveObject.h"

namespace holms
{
void SelectableInteractiveObject::OnDestroy()
{
    if (isSelected && selectedWithoutEventSystem.Get() == this)
        selectedWithoutEventSystem.Reset(nullptr);
}

void SelectableInteractiveObject::BlockInteraction()
{
    _selectionBlocked = true;
    OnInputBlockChange.Raise();
}

void SelectableInteractiveObject::UnblockInteraction()
{
    _selectionBlocked = false;
    OnInputBlockChange.Raise();
}

SelectableInteractiveObject* SelectableInteractiveObject::Current()
{
    if (engine::EventSystem* system = engine::EventSystem::current())
    {
        engine::GameObject* selected = system->GetCurrentSelectedGameObject();
        return selected ? selected->GetComponent<SelectableInteractiveObject>() : nullptr;
    }
    return selectedWithoutEventSystem.Get();
}

void SelectableInteractiveObject::Select()
{
    SelectableInteractiveObject* previous = Current();
    if (previous == this && isSelected)
        return;
    if (previous && previous->isSelected)
        previous->OnDeselect();
    if (engine::EventSystem* system = engine::EventSystem::current())
        system->SetSelectedGameObject(GetGameObject());
    selectedWithoutEventSystem.Reset(this);
    OnSelect();
}

void SelectableInteractiveObject::OnSelect()
{
    isSelected = true;
    OnSelected.Raise(this);
    if (InteractiveObject* target = targetObject.Get())
        target->BecomeInteractive(controller.Get());
}

void SelectableInteractiveObject::OnDeselect()
{
    isSelected = false;
    OnDeselected.Raise(this);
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

}  // namespace holms
