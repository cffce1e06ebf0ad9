/*
 * Plays the list entry picked by playingState at a position taken from the clock, using
 * SimpleStageTimeAnimator's formula. Awake finds the animator, Start sets its speed to 0 so that
 * it doesn't advance by itself, and Update poses it.
 */
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void SimpleStageTimeStateAnimator::Awake()
{
    _animator = engine::Ref<engine::Animator>(GetGameObject()->GetComponent<engine::Animator>());
}

void SimpleStageTimeStateAnimator::Start()
{
    if (engine::Animator* animator = _animator.Get())
    {
        animator->SetSpeed(0.0f);
        animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    }
}

void SimpleStageTimeStateAnimator::Update()
{
    engine::Animator* animator = _animator.Get();
    if (!animator)
        return;
    if (!animator->IsInitialized())
        animator->Rebind();
    if (animationStates.empty())
        return;
    // The empty check above must come first, as clamping to an upper bound of -1 would be
    // undefined. The corrected index is stored back into the field.
    playingState = std::clamp(playingState, 0, static_cast<int32_t>(animationStates.size()) - 1);
    const AnimationStateReference& entry = animationStates[static_cast<size_t>(playingState)];
    if (entry.animationState == 0)
        return;
    // A zero speed would make the state last forever: it then holds its first frame.
    const float length = animSpeed != 0.0f ? entry.duration / animSpeed : 0.0f;
    // A duration of 4 at animSpeed 2 gives a length of 2, so 3 s after the start a looping entry
    // shows 0.5. A negative speed gives a negative length, which also holds the first frame.
    const float n = SimpleStageTimeAnimator::NormalisedTimeAt(TimeTypeUtils::GetTime(timeType), startTime,
                                                              length, entry.looping);
    if (animator->HasState(whichLayer, entry.animationState))
        animator->Play(entry.animationState, whichLayer, n);
}

}  // namespace holms
