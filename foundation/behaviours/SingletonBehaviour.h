#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/text/TypeName.h"

namespace holms
{
namespace singleton_detail
{
/// Logs the refusal of a second singleton component (context: the registered one) and queues the
/// refused component's whole scene object for destruction at the end of the frame.
void RefuseDuplicate(const engine::Component* registered, engine::Component* refused,
                     const std::string& typeName);
/// "Name (Type)": a component's object name and its run-time type.
std::string ComponentText(const engine::Component* component);
}  // namespace singleton_detail

/// Base of the components of which one lives at a time, reached through `T::instance()`. The component
/// registers itself when it is created (`Awake`) and leaves when it is destroyed (`OnDestroy`); a second
/// one created while the first is live is refused with a logged error and its scene object destroyed at
/// the end of the frame. A disabled component stays registered.
///
/// The slot is a handle, so it reads as empty as soon as its component has been destroyed, even if
/// its destruction handler never ran, and after a world reset.
///
/// Subclasses that override `Awake` or `OnDestroy` call the base operation.
template <class T>
class SingletonBehaviour : public engine::Behaviour
{
public:
    void Awake() override
    {
        T* self = static_cast<T*>(this);
        T* registered = _instance.Get();
        if (!registered)
        {
            _instance.Reset(self);
            return;
        }
        if (registered != self)
            singleton_detail::RefuseDuplicate(registered, this, TypeName<T>());
    }

    void OnDestroy() override
    {
        if (_instance.Get() == static_cast<T*>(this))
            _instance.Reset();
    }

    /// The registered component, or null when none is registered or it has been destroyed. It never
    /// searches and never creates. Valid for the call; fetch it again rather than keeping it.
    static T* instance() { return _instance.Get(); }
    /// A live component is registered.
    static bool HasInstance() { return _instance.Get() != nullptr; }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace holms
