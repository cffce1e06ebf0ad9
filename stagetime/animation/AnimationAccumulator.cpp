/*
 * Drives one animator layer from a clock by placing it at a computed position every frame.
 * `Update` advances the stored timer of the current state, and `UpdateTimer` turns those seconds
 * into a normalised position and plays the state there. Both work on `stateTimers`: one
 * accumulates, the other clears the entry of a state being entered.
 */
#include "stagetime/animation/AnimationAccumulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void AnimationAccumulator::Start()
{
    if (!animator.Get())
        animator = engine::Ref<engine::Animator>(GetGameObject()->GetComponent<engine::Animator>());
    timer = startAnimationAtTime;
    if (engine::Application::IsPlaying() && startPaused)
        SetEnabled(false);
}

void AnimationAccumulator::Update()
{
    engine::Animator* own = UsableAnimator();
    if (!own)
        return;
    const int32_t key = own->GetCurrentAnimatorStateInfo(animLayerIndex).shortNameHash;
    // A state met for the first time gets an entry of 0; the reference lets the new time be
    // written back below.
    float& stored = stateTimers[key];
    timer = stored;
    if (engine::Application::IsPlaying())
        timer += TimeTypeUtils::GetDeltaTime(acculumulateTime) * animationSpeed;
    else
        timer = startAnimationAtTime;
    stored = timer;
    UpdateTimer(timer);
}

void AnimationAccumulator::OnEnable()
{
    if (engine::Animator* own = animator.Get())
        own->SetSpeed(1.0f);
    UpdateTimer(timer);
}

void AnimationAccumulator::OnDisable()
{
    if (engine::Animator* own = animator.Get())
        own->SetSpeed(0.0f);
}

void AnimationAccumulator::UpdateTimer(float time)
{
    engine::Animator* own = UsableAnimator();
    if (!own)
        return;
    engine::AnimatorStateInfo state;
    if (own->IsInTransition(animLayerIndex))
    {
        state = own->GetNextAnimatorStateInfo(animLayerIndex);
        // Cleared on every update of the transition, so the incoming state counts from 0 once it
        // becomes the current one.
        stateTimers[state.shortNameHash] = 0.0f;
        time = 0.0f;
    }
    else
    {
        state = own->GetCurrentAnimatorStateInfo(animLayerIndex);
    }
    // A state of no length holds its first frame rather than taking a NaN position.
    const float ratio = state.length > 0.0f ? time / state.length : 0.0f;
    // The second `fmod` brings negative ratios, as from a clock running backwards, into range:
    // -0.25 becomes 0.75 when looping, while a state that does not loop stops at 0.
    const float n =
        state.loop ? std::fmod(std::fmod(ratio, 1.0f) + 1.0f, 1.0f) : std::clamp(ratio, 0.0f, 1.0f);
    own->Play(state.shortNameHash, animLayerIndex, n);
    own->Evaluate(0.0f);
    own->Evaluate(0.0f);
}

// Null tells the callers to skip the frame, so no state is queried on a layer index the animator
// does not have.
engine::Animator* AnimationAccumulator::UsableAnimator() const
{
    engine::Animator* own = animator.Get();
    if (!own || !own->IsInitialized() || animLayerIndex < 0 || animLayerIndex >= own->GetLayerCount())
        return nullptr;
    return own;
}

}  // namespace holms
