/*
 * Builds controller parameters and gives states the name hashes that Animator looks them up by.
 */
#include "engine/animation/AnimatorController.h"

#include <utility>

#include "engine/animation/Animator.h"

namespace engine
{
AnimatorControllerParameter AnimatorControllerParameter::Make(std::string name, AnimatorParameterType type)
{
    AnimatorControllerParameter parameter;
    // Hashed first, because the move below leaves `name` unspecified.
    parameter.nameHash = Animator::StringToHash(name);
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

int32_t AnimatorControllerState::ShortNameHash() const
{
    // A stored hash takes precedence; 0 means none is stored.
    return nameHash != 0 ? nameHash : Animator::StringToHash(name);
}

}  // namespace engine
