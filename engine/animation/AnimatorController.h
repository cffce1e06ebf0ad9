#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"

namespace engine
{
enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};
ENUM_NAMES(AnimatorParameterType, Float, Int, Bool, Trigger)

/// One declared parameter of a controller. `nameHash` is how the animator addresses it; `Make` fills it
/// from the name with `Animator::StringToHash` (and so does loading a controller asset).
struct AnimatorControllerParameter
{
    static AnimatorControllerParameter Make(std::string name, AnimatorParameterType type);

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }

    std::string name;
    int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    /// Also the starting state of a trigger.
    bool defaultBool = false;
};

/// A method the animator calls on its scene object's components (`Messages::Send`) when the state's
/// normalised time passes `time`: the clip events of the state's animation, with `floatParameter` for a
/// method that takes a number and `stringParameter` for one that takes a text. A looping state calls it
/// once per loop.
struct AnimatorStateEvent
{
    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("function", function);
        v("floatParameter", floatParameter);
        v("stringParameter", stringParameter);
    }

    float time = 1.0f;
    std::string function;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

/// One state of a layer: a clip of `length` seconds (the time that one unit of normalised time takes at
/// speed 1), looping or not.
struct AnimatorControllerState
{
    /// The short-name hash the state answers to: `nameHash` when it is set (content that addresses
    /// states by its own ids), else `Animator::StringToHash(name)`.
    int32_t ShortNameHash() const;

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("nameHash", nameHash);
        v("events", events);
    }

    std::string name;
    float length = 1.0f;
    bool loop = false;
    /// 0: the hash of the name.
    int32_t nameHash = 0;
    std::vector<AnimatorStateEvent> events{};
};

/// How a transition's condition tests its parameter: a bool or trigger being set (`If`) or clear
/// (`IfNot`), a number above, below, equal to or other than the threshold.
enum class AnimatorConditionMode
{
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};
ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition
{
    template <class V>
    void Fields(V& v)
    {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }

    /// The parameter's name.
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

/// A move of a layer from one state (`from`; empty: from any state) to another when every condition
/// holds and, with `hasExitTime`, the state has played to `exitTime` (normalised). A transition with
/// neither conditions nor exit time is never taken. Taking it consumes the triggers it tests and
/// cross-fades into `to` over `duration` seconds (at once for 0).
struct AnimatorTransition
{
    template <class V>
    void Fields(V& v)
    {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("duration", duration);
        v("canTransitionToSelf", canTransitionToSelf);
    }

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    /// A transition from any state is not taken into the state the layer is in unless this is set.
    bool canTransitionToSelf = false;
};

/// A layer of states; the first state is the one the layer starts in.
struct AnimatorControllerLayer
{
    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("states", states);
        v("defaultWeight", defaultWeight);
        v("transitions", transitions);
    }

    std::string name;
    std::vector<AnimatorControllerState> states;
    /// The layer's weight when the animator binds, 0..1.
    float defaultWeight = 1.0f;
    /// Tried in order, those from any state first; at most one is taken per step.
    std::vector<AnimatorTransition> transitions{};
};

/// The state machine an animator plays: its parameters and layers. Immutable once shared between
/// animators (`Animator::SetController` takes it as a `shared_ptr<const ...>`).
struct AnimatorController
{
    template <class V>
    void Fields(V& v)
    {
        v("parameters", parameters);
        v("layers", layers);
    }

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

}  // namespace engine
