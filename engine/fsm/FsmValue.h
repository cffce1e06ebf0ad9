#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmVariable.h"
#include "engine/log/Log.h"

namespace engine
{
class StateMachine;

/// The machine's variable of that name, or null (also for a null machine).
FsmVariable* FindFsmVariable(const StateMachine* machine, std::string_view name);

/// An action input that holds its value literally or is bound, by name, to a variable of the action's
/// state machine. An input can also be none (left unset in the editor), which some actions test.
///
/// A bound input whose variable does not exist, or holds another kind, reads its literal value and
/// ignores writes; the first such use logs a warning.
template <class T>
struct FsmValue
{
    FsmValue() = default;
    FsmValue(T literal) : value(std::move(literal)) {}

    static FsmValue Bound(std::string variableName)
    {
        FsmValue input;
        input.variable = std::move(variableName);
        return input;
    }
    static FsmValue None()
    {
        FsmValue input;
        input.none = true;
        return input;
    }

    bool IsNone() const { return none; }
    bool IsBound() const { return !variable.empty(); }

    T Get(const StateMachine* machine) const
    {
        if (!IsBound())
            return value;
        if (const FsmVariable* bound = Resolve(machine))
            return bound->template Get<T>();
        return value;
    }
    void Set(const StateMachine* machine, const T& newValue)
    {
        if (!IsBound())
        {
            value = newValue;
            return;
        }
        if (FsmVariable* bound = Resolve(machine))
            bound->Set(newValue);
    }

    template <class V>
    void Fields(V& v)
    {
        v("value", value);
        v("variable", variable);
        v("none", none);
    }

    T value{};
    /// The bound variable's name; empty for a literal value.
    std::string variable;
    bool none = false;

private:
    FsmVariable* Resolve(const StateMachine* machine) const
    {
        FsmVariable* bound = FindFsmVariable(machine, variable);
        if (bound && bound->Holds<T>())
            return bound;
        if (!reported)
        {
            reported = true;
            LogWarning(bound ? "State-machine variable '" + variable + "' holds another kind of value"
                             : "State-machine variable '" + variable + "' does not exist");
        }
        return nullptr;
    }

    mutable bool reported = false;
};

using FsmFloat = FsmValue<float>;
using FsmInt = FsmValue<int32_t>;
using FsmBool = FsmValue<bool>;
using FsmString = FsmValue<std::string>;
using FsmColor = FsmValue<Color>;
using FsmVector2 = FsmValue<Vector2>;
using FsmVector3 = FsmValue<Vector3>;
using FsmGameObject = FsmValue<Ref<GameObject>>;
using FsmObject = FsmValue<Ref<Object>>;
using FsmAnimationCurve = FsmValue<AnimationCurve>;

/// Where an owner-or-object input points.
enum class OwnerDefaultOption : int32_t
{
    UseOwner = 0,
    SpecifyGameObject = 1,
};
ENUM_NAMES(OwnerDefaultOption, UseOwner, SpecifyGameObject)

/// An owner-or-object input: the state machine's own scene object unless another one is chosen. Resolve
/// it with `StateMachine::GetOwnerDefaultTarget`.
struct FsmOwnerDefault
{
    template <class V>
    void Fields(V& v)
    {
        v("ownerOption", ownerOption);
        v("gameObject", gameObject);
    }

    OwnerDefaultOption ownerOption = OwnerDefaultOption::UseOwner;
    /// With `SpecifyGameObject`: the chosen object (literal or bound to a scene-object variable).
    FsmGameObject gameObject;
};

}  // namespace engine
