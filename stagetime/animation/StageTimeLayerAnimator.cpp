/*
 * Moves one animator layer by hand. Each Update reads the layer's current state, shifts its
 * normalised time by the scaled clock delta and plays the same state again at the result. Start
 * has to find the animator first; without one, Update does nothing.
 */
#include "stagetime/animation/StageTimeLayerAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void StageTimeLayerAnimator::Start()
{
    animator = engine::Ref<engine::Animator>(GetGameObject()->GetComponent<engine::Animator>());
    if (engine::Animator* own = animator.Get())
        own->SetFloat(engine::Animator::StringToHash("AnimOffset"), engine::Random::Range(0.0f, 1.0f));
}

void StageTimeLayerAnimator::Update()
{
    engine::Animator* own = animator.Get();
    // An uninitialised animator or a layer index outside its range is skipped for this frame and
    // tried again on the next.
    if (!own || !own->IsInitialized() || layer < 0 || layer >= own->GetLayerCount())
        return;
    const engine::AnimatorStateInfo state = own->GetCurrentAnimatorStateInfo(layer);
    const float n =
        Advance(state.normalizedTime, TimeTypeUtils::GetDeltaTime(timeType) * animationSpeed, state.length);
    own->Play(state.fullPathHash, layer, n);
}

float StageTimeLayerAnimator::Advance(float normalisedTime, float delta, float length)
{
    // A state of no length cannot move; dividing by it would write NaN into the pose.
    const float step = length > 0.0f ? delta / length : 0.0f;
    // The inner fmod keeps the sign, so adding 1 and wrapping again brings a backward step into
    // range: 0.1 - 0.3 = -0.2 becomes 0.8, while 2.25 becomes 0.25.
    return std::fmod(std::fmod(normalisedTime + step, 1.0f) + 1.0f, 1.0f);
}

}  // namespace holms
