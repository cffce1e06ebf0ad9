#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseInputModule.h"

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
