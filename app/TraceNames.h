#pragma once

// How the run's event watchers name what they saw: an object by its scene object's name, an animator's
// state by the name its controller gives it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace holms::app
{
inline std::string NameOf(const engine::Component* component)
{
    return component && component->GetGameObject() ? component->GetGameObject()->GetName()
                                                   : std::string("nothing");
}

// The name of a layer's state by its short-name hash; the hash itself when the layer has no such state.
inline std::string StateName(const engine::AnimatorControllerLayer& layer, int32_t state)
{
    const std::vector<engine::AnimatorControllerState>& states = layer.states;
    const auto named = std::find_if(states.begin(), states.end(),
                                    [state](const engine::AnimatorControllerState& candidate)
                                    { return candidate.ShortNameHash() == state; });
    return named != states.end() ? named->name : std::to_string(state);
}

// The name of the state a layer of the animator plays; empty before it is bound.
inline std::string StateName(const engine::Animator& animator, int layer)
{
    const std::shared_ptr<const engine::AnimatorController>& controller = animator.GetController();
    if (!animator.IsInitialized() || !controller || layer >= static_cast<int>(controller->layers.size()))
        return {};
    return StateName(controller->layers[static_cast<size_t>(layer)],
                     animator.GetCurrentAnimatorStateInfo(layer).shortNameHash);
}

}  // namespace holms::app
