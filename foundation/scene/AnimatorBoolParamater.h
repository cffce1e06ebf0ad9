#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace holms
{
/// An animator bool parameter that remembers the last value it was given and writes the animator only
/// when that value changes.
struct AnimatorBoolParamater
{
    bool GetValue() const { return _value; }
    /// A different value is stored and, when the animator is present, written to its bool `paramater`
    /// directly (without the `AnimationUtils` guard, so an unbound animator logs a warning). An equal
    /// value does nothing.
    void SetValue(bool newValue);

    /// As the last value set, so the parameter can stand in a condition.
    operator bool() const { return _value; }

    template <class V>
    void Fields(V& v)
    {
        v("_value", _value);
        v("paramater", paramater);
        v("animator", animator);
    }

    bool _value = false;
    /// `engine::Animator::StringToHash` of the parameter name.
    int32_t paramater = 0;
    engine::Ref<engine::Animator> animator;
};

}  // namespace holms
