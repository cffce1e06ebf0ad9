#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine
{
/// A generation-checked handle to an engine object, or to an interface that an engine object
/// implements. `Get()` yields null once the object has been destroyed (at the end-of-frame flush), so a
/// stale handle compares equal to none. Resolve it each time it is used; never keep the raw pointer
/// past the call.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
    {
        Reset(other.Get());
    }

    T* Get() const { return Object::IsAlive(id) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The id of the object behind the handle, even when it is gone (for identity, not liveness).
    ObjectId GetObjectId() const { return id; }

    void Reset(T* target = nullptr)
    {
        pointer = target;
        id = ObjectId{};
        if (target)
        {
            const Object* object = AsObject(target);
            id = object ? object->GetObjectId() : ObjectId{};
            if (!object)
                pointer = nullptr;
        }
    }

    /// Handles compare by the object they name; two stale handles to one object stay equal, and every
    /// stale handle equals none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const Object* AsObject(T* target)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target);
        else
            return dynamic_cast<const Object*>(target);
    }

    T* pointer = nullptr;
    ObjectId id;
};

template <class T>
Ref<T> MakeRef(T* target)
{
    return Ref<T>(target);
}

}  // namespace engine
