/*
 * Stops the animator and poses it by hand every frame. Start looks the animator up once, and
 * Update does nothing while that reference is empty. Play is reached only after HasState has found
 * the state on the chosen layer.
 */
#include "stagetime/animation/ManualAnimation.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace holms
{
void ManualAnimation::Start()
{
    _animator = engine::Ref<engine::Animator>(GetGameObject()->GetComponent<engine::Animator>());
}

void ManualAnimation::Update()
{
    engine::Animator* animator = _animator.Get();
    if (!animator)
        return;
    animator->SetSpeed(0.0f);
    if (!HasState(*animator))
        return;
    animator->Play(state, layer, normalisedPlayTime);
    // A zero step applies the pose in this same frame without moving it on.
    animator->Evaluate(0.0f);
}

bool ManualAnimation::HasState(const engine::Animator& animator) const
{
    const auto& controller = animator.GetController();
    if (!controller || layer < 0 || layer >= animator.GetLayerCount() ||
        layer >= static_cast<int32_t>(controller->layers.size()))
        return false;
    const engine::AnimatorControllerLayer& states = controller->layers[static_cast<size_t>(layer)];
    for (const engine::AnimatorControllerState& candidate : states.states)
    {
        // The hash may come from the bare name or the layer-qualified one, such as "Base.Open" for
        // state Open on layer Base.
        if (engine::Animator::StringToHash(candidate.name) == state ||
            engine::Animator::StringToHash(states.name + "." + candidate.name) == state)
            return true;
    }
    return false;
}

}  // namespace holms
