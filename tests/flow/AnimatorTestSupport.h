#pragma once

// Animators for the flow tests: bound to a controller that declares just the parameters a test reads.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace flowtest
{
using AnimatorParameters = std::vector<std::pair<std::string, engine::AnimatorParameterType>>;

/// Adds an animator with these parameters to the object (bound at once on an active object).
inline engine::Animator* AddAnimator(engine::GameObject* object, const AnimatorParameters& parameters)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const auto& [name, type] : parameters)
        controller->parameters.push_back(engine::AnimatorControllerParameter::Make(name, type));
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

/// The names, each of one type.
inline AnimatorParameters Parameters(const std::vector<std::string>& names,
                                     engine::AnimatorParameterType type)
{
    AnimatorParameters parameters;
    for (const std::string& name : names)
        parameters.emplace_back(name, type);
    return parameters;
}

}  // namespace flowtest
