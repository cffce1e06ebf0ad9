#pragma once

#include <string>

#include "engine/content/Blueprint.h"
#include "engine/content/Instantiate.h"
#include "engine/content/RegisteredName.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "foundation/text/TypeName.h"

namespace holms
{
/// Base of components of which one is wanted, found in the loaded scenes or made from the blueprint
/// "SingletonResources/" + the full name of T. One that `instance()` found or made without a parent is
/// kept across scene loads; one that only registered itself when it was created lives and dies with
/// its scene. A second component created while one is registered loses its scene object at the end of
/// the frame, silently.
///
/// Subclasses that override `Awake` or `OnDestroy` call the base operation.
template <class T>
class SingletonResource : public engine::Behaviour
{
public:
    static constexpr const char* PATH_TO_SINGLETON_RESOURCES = "SingletonResources/";

    void Awake() override
    {
        T* self = static_cast<T*>(this);
        T* registered = _instance.Get();
        if (!registered)
        {
            _instance.Reset(self);
            return;
        }
        // Deferred even in the editor: freeing the object inside its own creation handler would leave
        // the call that created it holding a dead object.
        if (registered != self)
            engine::Object::Destroy(GetGameObject());
    }

    void OnDestroy() override
    {
        if (_instance.Get() == static_cast<T*>(this))
            _instance.Reset();
    }

    /// The registered component; when there is none, the first active one in the loaded scenes, else a
    /// copy of the blueprint; null when there is no blueprint either.
    static T* instance()
    {
        if (!_instance)
        {
            T* found = engine::FindObjectOfType<T>();
            _instance.Reset(found);
            if (found && !found->GetTransform()->GetParent())
                engine::Object::DontDestroyOnLoad(found->GetGameObject());
        }
        if (!_instance)
        {
            T* copy = InstantiateBlueprint();
            _instance.Reset(copy);
            if (copy && engine::Application::IsPlaying() && !copy->GetTransform()->GetParent())
                engine::Object::DontDestroyOnLoad(copy->GetGameObject());
        }
        return _instance.Get();
    }

    /// The first active one in the loaded scenes, else a new copy of the blueprint, else null. Neither
    /// stored nor kept across scene loads.
    static T* GetOrInstantiate()
    {
        if (T* found = engine::FindObjectOfType<T>())
            return found;
        return InstantiateBlueprint();
    }

    static bool IsInitialised() { return static_cast<bool>(_instance); }
    /// Sets the slot from `instance()` when it is not live.
    static void SafeInit()
    {
        if (!_instance)
            instance();
    }

    /// "SingletonResources/" + T's registered type name.
    static std::string BlueprintPath()
    {
        std::string registered = engine::RegisteredNameOf(typeid(T));
        return PATH_TO_SINGLETON_RESOURCES + (registered.empty() ? TypeName<T>() : registered);
    }

private:
    static T* InstantiateBlueprint()
    {
        const engine::Blueprint* blueprint = engine::Resources::Load<engine::Blueprint>(BlueprintPath());
        return blueprint ? engine::Instantiate<T>(blueprint) : nullptr;
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace holms
