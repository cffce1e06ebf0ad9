#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine
{
class Blueprint;
class Transform;

/// Copies of blueprints and of live scene objects.
///
/// A copy is deep: every object beneath the original, with its components and their stored fields.
/// References between objects of the original point into the copy; references to anything else (an
/// asset, an object elsewhere) stay as they are. All objects of the copy are made before any of them
/// wakes: `Awake` and `OnEnable` run inside the call, `Start` in the next frame's start pass.
///
/// The copy is a root object of the active scene, or a child of `parent` (last among its children, in
/// the parent's scene). With `worldPositionStays` false the original's placement becomes the copy's
/// placement relative to the parent; with true the copy keeps the original's world placement. A copy
/// of a live object without a parent takes the original's world position and rotation.
///
/// Only registered component types can be copied (their stored fields are what is copied); others are
/// left out with a logged error. A null original logs an error and gives null; so does a copy made
/// from inside a copy's own `Awake` more than `kMaxInstantiateDepth` deep (a blueprint that copies
/// itself when it wakes).
GameObject* Instantiate(const Blueprint* blueprint, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

/// As above, returning the copy's root component that is a T; when the root has none, the copy is
/// destroyed again and the result is null (with a logged error).
template <class T>
T* Instantiate(const Blueprint* blueprint, Transform* parent = nullptr, bool worldPositionStays = false);

/// Copies the component's object; returns the copy's component at the same place.
/// (The constraint names `Blueprint` first: overload resolution for a blueprint tries this template
/// too, and asking whether an incomplete type derives from anything is an error in some compilers.)
template <class T>
requires(!std::is_same_v<T, Blueprint> &&
         std::is_base_of_v<Component, T>) T* Instantiate(const T* original, Transform* parent = nullptr,
                                                         bool worldPositionStays = false);

inline constexpr int kMaxInstantiateDepth = 32;

/// Objects and components the world may hold (`Object::GetLiveCount`) before content, scenes and copies
/// alike, may make no more: what is refused is left out with one problem reported. A level holds a few
/// thousand; a scene of 100,000 objects, each with its transform, is well within it.
inline constexpr std::size_t kMaxContentObjects = 400'000;

namespace instantiate_detail
{
/// Logs that the copy has no component of the wanted type, and destroys it.
void RejectCopy(GameObject* copy, const std::type_info& wanted);
}  // namespace instantiate_detail

template <class T>
T* Instantiate(const Blueprint* blueprint, Transform* parent, bool worldPositionStays)
{
    GameObject* copy = Instantiate(blueprint, parent, worldPositionStays);
    if (!copy)
        return nullptr;
    if (T* found = copy->GetComponent<T>())
        return found;
    instantiate_detail::RejectCopy(copy, typeid(T));
    return nullptr;
}

template <class T>
requires(!std::is_same_v<T, Blueprint> &&
         std::is_base_of_v<Component, T>) T* Instantiate(const T* original, Transform* parent,
                                                         bool worldPositionStays)
{
    if (!original)
    {
        Instantiate(static_cast<const GameObject*>(nullptr));
        return nullptr;
    }
    const GameObject* object = original->GetGameObject();
    // The same component of the copy: the n-th of its exact type, as on the original.
    int sameTypeBefore = 0;
    for (int i = 0; i < object->GetComponentIndex(original); ++i)
    {
        const Component& before = *object->GetComponentAt(i);
        sameTypeBefore += typeid(before) == typeid(*original) ? 1 : 0;
    }
    GameObject* copy = Instantiate(object, parent, worldPositionStays);
    if (!copy)
        return nullptr;
    for (int i = 0; i < copy->GetComponentCount(); ++i)
    {
        Component& candidate = *copy->GetComponentAt(i);
        if (typeid(candidate) == typeid(*original) && sameTypeBefore-- == 0)
            return dynamic_cast<T*>(&candidate);
    }
    instantiate_detail::RejectCopy(copy, typeid(T));
    return nullptr;
}

}  // namespace engine
