/*
 * Blends a head's rotation towards a target. Each frame picks a goal from the animator state and
 * the allowed cone, and ikValue creeps towards it, so neither condition makes the head jump.
 */
#include "characters/ik/HeadTargetIK.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

namespace holms
{
void HeadTargetIK::Start()
{
    limitDirection = engine::Normalized(limitDirection);
}

void HeadTargetIK::LateUpdate()
{
    engine::Transform* head = headOverride ? headOverride.Get() : GetTransform();
    const engine::Transform* target = lookTarget.Get();
    if (!head || !target)
        return;
    float goal = 0.0f;
    const engine::Animator* playing = animator.Get();
    if (playing && playing->IsInitialized() &&
        playing->GetCurrentAnimatorStateInfo(0).shortNameHash == engine::Animator::StringToHash(activeState))
        goal = maxBlend;
    const engine::Vector3 d = engine::Normalized(target->GetPosition() - head->GetPosition());
    // With both vectors normalised the dot product is a cosine: strictness 0.5 gives a threshold
    // of 0, a cone of 90 degrees around limitDirection.
    if (engine::Dot(limitDirection, d) < limitStrictness * 2.0f - 1.0f)
        goal = 0.0f;
    // The step ignores frame time: 0 to 1 takes 50 frames.
    ikValue = engine::Mathf::MoveTowards(ikValue, goal, kBlendPerFrame);
    const engine::Quaternion look = engine::QuaternionLookRotation(d);
    head->SetRotation(engine::Lerp(head->GetRotation(), look, ikValue) *
                      engine::QuaternionFromEuler(angleOffset));
}

}  // namespace holms
