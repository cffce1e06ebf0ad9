/*
 * Binds one hand of each of two bipeds to a target at start, then keeps this object's transform
 * between the two hand bones. The bones found by Start are what LateUpdate follows.
 */
#include "characters/ik/HandHoldPositioner.h"

#include <limits>

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"

namespace holms
{
namespace
{
engine::Ref<engine::Transform> TakeHand(engine::FullBodyBipedIK* biped, bool rightHand,
                                        engine::Transform* target)
{
    // An empty result is what later makes LateUpdate skip the frame, so a missing biped stops the
    // following without an error.
    if (!biped)
        return {};
    engine::IKEffector& effector = rightHand ? biped->rightHandEffector() : biped->leftHandEffector();
    effector.target.Reset(target);
    if (target)
        effector.position = target->GetPosition();
    effector.positionWeight = 1.0f;
    effector.rotationWeight = 1.0f;
    return rightHand ? biped->references.rightHand : biped->references.leftHand;
}
}  // namespace

void HandHoldPositioner::Start()
{
    hand_a = TakeHand(biped_a.Get(), biped_a_rightHand, hand_a_Target.Get());
    hand_b = TakeHand(biped_b.Get(), biped_b_rightHand, hand_b_Target.Get());
}

void HandHoldPositioner::LateUpdate()
{
    const engine::Transform* a = hand_a.Get();
    const engine::Transform* b = hand_b.Get();
    if (!a || !b)
        return;
    engine::Transform* own = GetTransform();
    engine::Vector3 point = engine::Lerp(a->GetPosition(), b->GetPosition(), blendVal);
    // With yPosOffset at 0.1 the height changes by -0.01 + 0.1 * distance: hands 0.5 apart raise
    // the point by 0.04, and at 0.1 apart the two terms cancel.
    point.y += -yPosOffset / 10.0f + yPosOffset * engine::Distance(a->GetPosition(), b->GetPosition());
    const float dt = engine::Time::GetDeltaTime();
    own->SetPosition(engine::SmoothDamp(own->GetPosition(), point, velocity, smoothTime,
                                        std::numeric_limits<float>::infinity(), dt));
    const engine::Quaternion between =
        engine::Slerp(a->GetRotation(), engine::Inverse(b->GetRotation()), blendVal);
    // A smoothTime of 0.1 and a frame of 0.02 turn a fifth of the remaining way; a smoothTime of 0
    // snaps and avoids the division.
    own->SetRotation(engine::Slerp(own->GetRotation(), between, smoothTime > 0.0f ? dt / smoothTime : 1.0f));
}

}  // namespace holms
