/*
 * Replays the state each layer is already in at a position worked out from the clock, so this
 * class never chooses the state itself. PlayMode_Initialise has to find the animator before
 * PlayMode_Link and PlayMode_Update can do anything. NormalisedTimeAt is static and keeps no
 * state.
 */
#include "stagetime/animation/SimpleStageTimeAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void SimpleStageTimeAnimator::PlayMode_Initialise()
{
    _animator = engine::Ref<engine::Animator>(GetGameObject()->GetComponent<engine::Animator>());
}

void SimpleStageTimeAnimator::PlayMode_Link()
{
    if (engine::Animator* animator = _animator.Get())
        animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
}

void SimpleStageTimeAnimator::PlayMode_Update()
{
    engine::Animator* animator = _animator.Get();
    if (!IsActiveAndEnabled() || !animator || !animator->IsActiveAndEnabled() || !animator->IsInitialized())
        return;
    const float time = TimeTypeUtils::GetTime(timeType);
    for (int layer = 0; layer < animator->GetLayerCount(); ++layer)
    {
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
        normalisedTime = NormalisedTimeAt(time, startTime, state.length, state.loop);
        animator->Play(state.fullPathHash, layer, normalisedTime);
    }
}

float SimpleStageTimeAnimator::NormalisedTimeAt(float time, float startTime, float length, bool looping)
{
    // A state of no length (an empty clip) would divide to infinity or NaN and corrupt the pose.
    if (!(length > 0.0f))
        return 0.0f;
    const float unwrapped = std::max(0.0f, time - startTime) / length;
    // Nine seconds after the start, a 4 s state has run 2.25 times: looping shows 0.25, any other
    // holds at 1. The floor of 0 above keeps fmod from returning a negative position.
    return looping ? std::fmod(unwrapped, 1.0f) : std::clamp(unwrapped, 0.0f, 1.0f);
}

}  // namespace holms
