#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

/// One declared parameter of a controller. `nameHash` is how the animator addresses it; `Make` fills it
/// from the name with `Animator::StringToHash`.
struct AnimatorControllerParameter
{
    static AnimatorControllerParameter Make(std::string name, AnimatorParameterType type);

    std::string name;
    int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    /// Also the starting state of a trigger.
    bool defaultBool = false;
};

/// One state of a layer: a clip of `length` seconds (the time that one unit of normalised time takes at
/// speed 1), looping or not.
struct AnimatorControllerState
{
    /// The short-name hash the state answers to: `nameHash` when it is set (content that addresses
    /// states by its own ids), else `Animator::StringToHash(name)`.
    int32_t ShortNameHash() const;

    std::string name;
    float length = 1.0f;
    bool loop = false;
    /// 0: the hash of the name.
    int32_t nameHash = 0;
};

/// A layer of states; the first state is the one the layer starts in.
struct AnimatorControllerLayer
{
    std::string name;
    std::vector<AnimatorControllerState> states;
    /// The layer's weight when the animator binds, 0..1.
    float defaultWeight = 1.0f;
};

/// The state machine an animator plays: its parameters and layers. Immutable once shared between
/// animators (`Animator::SetController` takes it as a `shared_ptr<const ...>`).
struct AnimatorController
{
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

}  // namespace engine
