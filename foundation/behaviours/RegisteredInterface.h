#pragma once

#include "engine/core/Ref.h"

namespace holms
{
/// The slot of the one live implementer of an interface that a lower folder owns and a component of a
/// higher folder implements: code of the lower folder reads it, the component fills it while it is the
/// one in use. Derive the interface from it (`class ISomething : public RegisteredInterface<ISomething>`).
///
/// The slot is a handle, so it reads as empty as soon as the component has been destroyed, even if it
/// never unregistered, and after a world reset.
template <class I>
class RegisteredInterface
{
public:
    /// The registered implementer, or null. Valid for the call; fetch it again rather than keeping it.
    static I* registered() { return _registered.Get(); }
    static void Register(I* implementer) { _registered.Reset(implementer); }
    /// Empties the slot when `implementer` holds it; another implementer stays.
    static void Unregister(const I* implementer)
    {
        if (_registered.Get() == implementer)
            _registered.Reset();
    }

protected:
    ~RegisteredInterface() = default;

private:
    static inline engine::Ref<I> _registered;
};

}  // namespace holms
