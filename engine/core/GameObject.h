#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Phase.h"
#include "engine/core/Scene.h"

namespace engine
{
class Transform;
struct ComponentFactory;

namespace internal
{
class Lifecycle;
class SceneOps;
}  // namespace internal

/// A scene object: a name, an own active flag, a tag, a layer, a transform and an ordered list of
/// components. A scene owns its root objects and every object owns its components and its children,
/// so destroying an object destroys everything beneath it.
///
/// Objects are made with `Create`; the returned pointer is valid until the object is destroyed (at an
/// end-of-frame flush or an unload). Keep a `Ref<GameObject>` for anything longer than the call.
///
/// Objects made while a `CreationBatch` is open, or in a scene that is still loading, are dormant: their
/// components are not awoken until the batch closes or the scene finishes loading.
class GameObject final : public Object
{
public:
    ~GameObject() override;

    /// A new root object in the active scene (a scene "Untitled" is opened when there is none).
    static GameObject* Create(std::string name = "New Game Object");
    /// A new root object in the given scene (the active scene when the handle is not an open scene).
    static GameObject* Create(std::string name, Scene scene);
    /// A new object under `parent` at its origin (identity local placement); a root object of the
    /// active scene when `parent` is null.
    static GameObject* Create(std::string name, Transform* parent);

    Transform* GetTransform() const { return transform; }
    Scene GetScene() const { return Scene(sceneHandle); }

    bool GetActiveSelf() const { return activeSelf; }
    /// Active itself and every parent active.
    bool GetActiveInHierarchy() const;
    /// Raises `OnEnable` / `OnDisable` (and `Awake` on a first activation) beneath it at once, and
    /// stops the routines of behaviours whose object becomes inactive.
    void SetActive(bool value);

    /// "Untagged" when no tag was set.
    const std::string& GetTag() const;
    void SetTag(std::string value);
    bool CompareTag(std::string_view value) const { return GetTag() == value; }

    int GetLayer() const { return layer; }
    /// 0 to 31; other values are refused with a logged error.
    void SetLayer(int value);

    /// Dormant objects wait for their batch or scene load to wake them.
    bool IsDormant() const { return dormant; }
    bool IsBeingDestroyed() const { return destroying; }

    /// Adds a component of type T (constructed with `args`), recording the phases it joins. On an
    /// active, awake object its `Awake` and `OnEnable` run inside this call; it starts next frame.
    template <class T, class... A>
    T* AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent adds components");
        static_assert(!std::is_same_v<T, Transform>, "every scene object has exactly one Transform");
        // Owned as a Component straight away: a std::unique_ptr<T> for every added type cost
        // measurably more to compile.
        T* component = new T(std::forward<A>(args)...);
        AdoptComponent(std::unique_ptr<Component>(component), PhaseMaskOf<T>(), ExecutionOrderOf<T>());
        return component;
    }
    /// Adds a component made by a factory (content loading); null when the factory makes nothing.
    Component* AddComponent(const ComponentFactory& factory);
    /// Adds an already made component with the phases and execution order its type registered.
    Component* AdoptComponent(std::unique_ptr<Component> component, PhaseMask phases, int executionOrder);

    /// The first component that is a T (a class or an interface), in component order.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components)
        {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const
    {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        AppendOwn(result);
        return result;
    }
    template <class T>
    T* GetOrAddComponent()
    {
        if (T* existing = GetComponent<T>())
            return existing;
        return AddComponent<T>();
    }
    /// Own components first, then each child's subtree depth-first in child order. Without
    /// `includeInactive` only objects active in the hierarchy are searched (this one included).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !GetActiveInHierarchy())
            return nullptr;
        return FindInSubtree<T>(includeInactive);
    }
    /// The same search order, every match.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        if (includeInactive || GetActiveInHierarchy())
            CollectInSubtree(result, includeInactive);
        return result;
    }
    /// This object, then its parent, and so on up to the root; inactive objects included.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* object = this; object; object = object->parent)
        {
            if (T* match = object->GetComponent<T>())
                return match;
        }
        return nullptr;
    }

    int GetComponentCount() const { return static_cast<int>(components.size()); }
    Component* GetComponentAt(int index) const;
    /// -1 when the component is not on this object.
    int GetComponentIndex(const Component* component) const;

    /// Without "/": the first object with exactly this name, active in the hierarchy, over the loaded
    /// scenes in order (each depth-first from its roots). With "/": a path of names, levels split at
    /// every "/" (empty levels kept), the first level among root objects; the object found must be active.
    static GameObject* Find(std::string_view nameOrPath);
    /// The first active object with this tag, or null (same order as `Find`).
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with this tag, in that order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    static constexpr const char* kUntagged = "Untagged";
    static constexpr int kLayerCount = 32;

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Transform;
    friend class internal::Lifecycle;
    friend class internal::SceneOps;

    explicit GameObject(std::string objectName);
    static GameObject* CreateIn(std::string name, int sceneHandle, GameObject* parent);

    template <class T>
    void AppendOwn(std::vector<T*>& out) const
    {
        for (const auto& component : components)
        {
            if (T* match = dynamic_cast<T*>(component.get()))
                out.push_back(match);
        }
    }
    template <class T>
    T* FindInSubtree(bool includeInactive) const
    {
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : children)
        {
            if (!includeInactive && !child->activeSelf)
                continue;
            if (T* found = child->FindInSubtree<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    void CollectInSubtree(std::vector<T*>& out, bool includeInactive) const
    {
        AppendOwn(out);
        for (const auto& child : children)
        {
            if (includeInactive || child->activeSelf)
                child->CollectInSubtree(out, includeInactive);
        }
    }

    // Takes the object out of its owner (parent or scene) and hands over ownership.
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(int handle);

    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    GameObject* parent = nullptr;
    Transform* transform = nullptr;
    std::string tag;
    int layer = 0;
    int sceneHandle = 0;
    bool activeSelf = true;
    bool dormant = false;
    bool destroying = false;
};

template <class T>
T* Component::GetComponent() const
{
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return gameObject ? gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject ? gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject ? gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const
{
    return gameObject ? gameObject->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
