/*
 * Readies a loaded controller for animators. After loading, the stored data gets its parameter
 * hashes and loses transitions that name missing states or parameters. The first request then
 * copies that data into a shared controller, which is kept and handed out until the next load
 * drops it.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
bool HasState(const AnimatorControllerLayer& layer, const std::string& name)
{
    return std::any_of(layer.states.begin(), layer.states.end(),
                       [&name](const AnimatorControllerState& state) { return state.name == name; });
}

bool HasParameter(const AnimatorController& controller, const std::string& name)
{
    return std::any_of(controller.parameters.begin(), controller.parameters.end(),
                       [&name](const AnimatorControllerParameter& parameter)
                       { return parameter.name == name; });
}
}  // namespace

void AnimatorControllerAsset::OnAfterDeserialize()
{
    for (AnimatorControllerParameter& parameter : data.parameters)
        parameter.nameHash = Animator::StringToHash(parameter.name);
    for (AnimatorControllerLayer& layer : data.layers)
    {
        std::erase_if(
            layer.transitions,
            [this, &layer](const AnimatorTransition& transition)
            {
                std::string problem;
                // States are looked up in this layer only, so a transition to another layer's
                // state is dropped too.
                if (!transition.from.empty() && !HasState(layer, transition.from))
                    problem = fmt::format("has no state '{}'", transition.from);
                else if (!HasState(layer, transition.to))
                    problem = fmt::format("has no state '{}'", transition.to);
                // Conditions are checked only while no problem is found, so the log names the
                // first one.
                for (const AnimatorCondition& condition : transition.conditions)
                    if (problem.empty() && !HasParameter(data, condition.parameter))
                        problem = fmt::format("has no parameter '{}'", condition.parameter);
                if (problem.empty())
                    return false;
                LogError(fmt::format("Animator controller '{}': layer '{}' {}; the transition from "
                                     "'{}' to '{}' is left out",
                                     GetResourcePath(), layer.name, problem,
                                     transition.from.empty() ? "any state" : transition.from, transition.to),
                         this);
                return true;
            });
    }
    // Whoever still holds the earlier controller keeps it; the next `Get` builds from the new
    // data.
    built.reset();
}

std::shared_ptr<const AnimatorController> AnimatorControllerAsset::Get()
{
    if (!built)
    {
        // A copy, so later edits of `data` do not reach a controller already handed out.
        auto controller = std::make_shared<AnimatorController>(data);
        // `Fields` does not store the controller's name, so a loaded one takes the asset's.
        if (controller->name.empty())
            controller->name = GetName();
        // Covers `data` filled in code without passing through `OnAfterDeserialize`.
        for (AnimatorControllerParameter& parameter : controller->parameters)
            parameter.nameHash = Animator::StringToHash(parameter.name);
        built = std::move(controller);
    }
    return built;
}

}  // namespace engine
