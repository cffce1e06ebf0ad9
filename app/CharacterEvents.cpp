#include "app/CharacterEvents.h"

#include <algorithm>
#include <utility>

#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/CustomLocomotionDirection.h"
#include "characters/animation/LocomotionDirection.h"
#include "characters/animation/LocomotionTransition.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms::app
{
namespace
{
std::string NameOf(const engine::Component* component)
{
    return component && component->GetGameObject() ? component->GetGameObject()->GetName()
                                                   : std::string("nothing");
}

// The name of the state a layer of the animator plays; empty before it is bound.
std::string StateName(const engine::Animator& animator, int layer)
{
    const std::shared_ptr<const engine::AnimatorController>& controller = animator.GetController();
    if (!animator.IsInitialized() || !controller || layer >= static_cast<int>(controller->layers.size()))
        return {};
    const int32_t state = animator.GetCurrentAnimatorStateInfo(layer).shortNameHash;
    const std::vector<engine::AnimatorControllerState>& states =
        controller->layers[static_cast<size_t>(layer)].states;
    const auto named = std::find_if(states.begin(), states.end(),
                                    [state](const engine::AnimatorControllerState& candidate)
                                    { return candidate.ShortNameHash() == state; });
    return named != states.end() ? named->name : std::to_string(state);
}

// The kind of locomotion a direction shapes; empty for a direction of another kind.
std::string KindOf(const StageTimeDirection* direction)
{
    if (dynamic_cast<const LocomotionTransition*>(direction))
        return "locomotion transition";
    if (dynamic_cast<const CustomLocomotionDirection*>(direction))
        return "custom locomotion";
    if (dynamic_cast<const LocomotionDirection*>(direction))
        return "locomotion direction";
    return {};
}
}  // namespace

void CharacterEvents::WatchScene(engine::Scene scene)
{
    for (CharacterAnimator* animator : engine::FindComponentsInScene<CharacterAnimator>(scene))
        characters.push_back(Watched{engine::Ref<CharacterAnimator>(animator), {}, -1.0f});
    for (StageTimeDirection* direction : engine::FindComponentsInScene<StageTimeDirection>(scene))
    {
        if (!KindOf(direction).empty())
            directions.emplace_back(direction);
    }
}

void CharacterEvents::Look()
{
    std::erase_if(characters, [](const Watched& watched) { return !watched.animator; });
    std::erase_if(directions, [](const engine::Ref<StageTimeDirection>& direction) { return !direction; });
    for (Watched& watched : characters)
    {
        const CharacterAnimator* character = watched.animator.Get();
        const std::string name = NameOf(character);
        if (const SplineObject* body =
                character->controller() ? character->controller()->splineObject() : nullptr)
        {
            const float offset = body->splineOffset();
            for (const engine::Ref<StageTimeDirection>& each : directions)
            {
                const StageTimeDirection* direction = each.Get();
                if (!direction || direction->spline() != body->spline() || watched.offset < 0.0f)
                    continue;
                const float at = direction->splineOffset();
                if (watched.offset < at && at <= offset)
                    note(name + " walks past " + NameOf(direction) + " (" + KindOf(direction) + ")");
                else if (offset < at && at <= watched.offset)
                    note(name + " is scrubbed back past " + NameOf(direction) + " (" + KindOf(direction) +
                         ")");
            }
            watched.offset = offset;
        }
        // The pose of a real-time action is told by the interaction that plays it.
        const engine::Animator* animator = character->animator();
        if (!animator || character->IsPlayingRealTimeAnimation())
            continue;
        const int layer = animator->GetLayerWeight(CharacterAnimator::kFinalLayer) >= 0.5f
                              ? CharacterAnimator::kFinalLayer
                              : CharacterAnimator::kInitialLayer;
        const std::string clip = StateName(*animator, layer);
        if (!clip.empty() && clip != watched.clip)
            note(name + "'s animation: " + clip);
        if (!clip.empty())
            watched.clip = clip;
    }
}

}  // namespace holms::app
