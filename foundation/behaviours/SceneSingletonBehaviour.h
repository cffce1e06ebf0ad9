#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Base of components of which each loaded scene is expected to hold one, found per scene with
/// `GetInstance(context)`. Every component of the type is listed in creation order from its creation
/// (`Awake`) to its destruction (`OnDestroy`); there is no duplicate check, so with two in one scene the
/// first created is the one found.
///
/// Subclasses that override `Awake` or `OnDestroy` call the base operation.
template <class T>
class SceneSingletonBehaviour : public engine::Behaviour
{
public:
    void Awake() override { _instances.push_back(engine::Ref<T>(static_cast<T*>(this))); }

    void OnDestroy() override
    {
        const engine::ObjectId self = GetObjectId();
        std::erase_if(_instances,
                      [self](const engine::Ref<T>& entry) { return entry.GetObjectId() == self || !entry; });
    }

    /// At least one live component of the type, in any scene.
    static bool Exists() { return !AllInstances().empty(); }
    /// Every live component of the type, in creation order.
    static const std::vector<engine::Ref<T>>& AllInstances()
    {
        // Drops components destroyed without their destruction handler (a world reset, for one).
        std::erase_if(_instances, [](const engine::Ref<T>& entry) { return !entry; });
        return _instances;
    }

    /// The one in the scene of the context's object; null for a null context.
    static T* GetInstance(const engine::Component* context)
    {
        return context ? GetInstance(context->GetGameObject()) : nullptr;
    }
    static T* GetInstance(const engine::GameObject* context)
    {
        if (!context || !engine::Object::IsAlive(context->GetObjectId()))
            return nullptr;
        return FindInstance(context);
    }
    /// The first listed component whose object is in the context's scene; null when there is none.
    static T* FindInstance(const engine::GameObject* context)
    {
        if (!context)
            return nullptr;
        const engine::Scene scene = context->GetScene();
        for (const engine::Ref<T>& entry : AllInstances())
        {
            T* component = entry.Get();
            if (component->GetGameObject()->GetScene() == scene)
                return component;
        }
        return nullptr;
    }

private:
    static inline std::vector<engine::Ref<T>> _instances;
};

}  // namespace holms
