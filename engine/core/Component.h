#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine
{
class GameObject;
class Transform;

namespace internal
{
class Lifecycle;
}

/// Something attached to a scene object. The object owns it; it lives until the object is destroyed
/// or it is destroyed itself. Its name and tag are the object's.
///
/// Components are made by `GameObject::AddComponent`; their constructor runs before they are attached,
/// so it must not touch `GetGameObject()` (do that in `Awake`).
class Component : public Object
{
public:
    /// The owning scene object; valid for the component's whole life once it is attached.
    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;

    const std::string& GetName() const override;
    void SetName(std::string value) override;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    /// True from the start of its teardown (the flush, an unload, `DestroyImmediate`) until it is freed.
    bool IsBeingDestroyed() const { return destroying; }
    /// Order of creation among all components of the process; the tie break of execution order.
    uint64_t GetCreationIndex() const { return creationIndex; }

    // The object's component queries, for convenience (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class internal::Lifecycle;

    GameObject* gameObject = nullptr;
    uint64_t creationIndex = 0;
    bool destroying = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
