/*
 * Keeps one shared current event system and one selected object, and hands each update to the
 * active input module. Enabling claims the shared slot only while it is empty and disabling gives
 * it up only if held, so a second event system stays idle. A new selection is stored first, then
 * announced to the old object and after that to the new one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine
{
void EventSystem::OnEnable()
{
    if (!current())
        current(this);
}

void EventSystem::OnDisable()
{
    if (current() == this)
        current(nullptr);
}

void EventSystem::Update()
{
    if (current() != this)
        return;
    if (BaseInputModule* module = GetCurrentInputModule())
        module->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    GameObject* previous = selected.Get();
    if (previous == object)
        return;
    // Stored before any handler runs, so a handler that reads the selection already sees the new
    // object.
    selected.Reset(object);
    if (previous)
    {
        for (Selectable* selectable : previous->GetComponents<Selectable>())
            selectable->OnDeselect();
    }
    // A deselect handler may have moved the selection on.
    if (object && selected.Get() == object)
    {
        for (Selectable* selectable : object->GetComponents<Selectable>())
            selectable->OnSelect();
        for (ISelectHandler* handler : object->GetComponents<ISelectHandler>())
        {
            // Selectables were told in the loop above; one that also implements `ISelectHandler`
            // must not hear it twice.
            if (!dynamic_cast<Selectable*>(handler))
                handler->OnSelect();
        }
    }
}

BaseInputModule* EventSystem::GetCurrentInputModule() const
{
    const GameObject* object = GetGameObject();
    if (!object)
        return nullptr;
    for (int i = 0; i < object->GetComponentCount(); ++i)
    {
        auto* module = dynamic_cast<BaseInputModule*>(object->GetComponentAt(i));
        if (module && module->IsActive())
            return module;
    }
    return nullptr;
}

}  // namespace engine
