/*
 * Keeps one transform between two held hands and leans both shoulders towards the hands' goals. At
 * start each side resolves its hand and clavicle from its biped and hands the effector its target;
 * after that the weight setters decide how hard the effectors pull. The late update first moves
 * and turns the shared point, then turns the clavicles, so a goal that rides on the point is read
 * after it has moved. Without both bipeds the late update does nothing.
 */
#include "characters/ik/TandemHandHoldPositioner.h"

#include <limits>

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
engine::Vector3 GoalOf(const engine::IKEffector& effector)
{
    const engine::Transform* target = effector.target.Get();
    return target ? target->GetPosition() : effector.position;
}
}  // namespace

void TandemHandHoldPositioner::BipedWeight::Init(bool rightHand, engine::Transform* target)
{
    // Set before anything else because upperArm() and effector() below choose their side by it.
    isRightHand = rightHand;
    engine::FullBodyBipedIK* ik = biped.Get();
    if (!ik)
        return;
    hand = rightHand ? ik->references.rightHand : ik->references.leftHand;
    if (engine::Transform* arm = upperArm())
        clavicle.Reset(arm->GetParent());
    if (engine::IKEffector* goal = effector())
        goal->target.Reset(target);
}

engine::IKEffector* TandemHandHoldPositioner::BipedWeight::effector() const
{
    engine::FullBodyBipedIK* ik = biped.Get();
    if (!ik)
        return nullptr;
    return isRightHand ? &ik->rightHandEffector() : &ik->leftHandEffector();
}

engine::Transform* TandemHandHoldPositioner::BipedWeight::upperArm() const
{
    const engine::FullBodyBipedIK* ik = biped.Get();
    if (!ik)
        return nullptr;
    return (isRightHand ? ik->references.rightUpperArm : ik->references.leftUpperArm).Get();
}

void TandemHandHoldPositioner::BipedWeight::SetWeight(float weight)
{
    if (engine::IKEffector* goal = effector())
    {
        // With a blend strength of 0.8 and a weight of 0.5, both effector weights become 0.4.
        goal->positionWeight = blendStrength * weight;
        goal->rotationWeight = blendStrength * weight;
    }
}

void TandemHandHoldPositioner::Start()
{
    leftHanded.Init(false, hand_a_Target.Get());
    rightHanded.Init(true, hand_b_Target.Get());
}

void TandemHandHoldPositioner::handBlendWeight(float value)
{
    _handBlendWeight = value;
    leftHanded.SetWeight(value);
    rightHanded.SetWeight(value);
}

void TandemHandHoldPositioner::SetCharacterWeight(const Character* character, float weight)
{
    const engine::FullBodyBipedIK* ik =
        character ? character->GetComponentInChildren<engine::FullBodyBipedIK>(true) : nullptr;
    if (!ik)
        return;
    // Both sides are checked, so a biped used on both gets the strength twice. The effectors keep
    // their old weights until SetWeight runs again.
    for (BipedWeight* side : {&leftHanded, &rightHanded})
    {
        if (side->biped.Get() == ik)
            side->blendStrength = weight;
    }
}

void TandemHandHoldPositioner::RotateClav(engine::Transform& clav, const engine::Vector3& axis,
                                          const engine::Vector3& target, float weight)
{
    const engine::Vector3 from = clav.GetRotation() * axis;
    engine::Quaternion turn = engine::QuaternionFromToRotation(from, target - clav.GetPosition());
    turn = engine::Lerp(engine::QuaternionIdentity(), turn, weight);
    // The turn is a world-space rotation, so it multiplies from the left; swapping the factors
    // would apply it in the clavicle's own axes.
    clav.SetRotation(turn * clav.GetRotation());
}

void TandemHandHoldPositioner::LateUpdate()
{
    const engine::FullBodyBipedIK* left = leftHanded.biped.Get();
    const engine::FullBodyBipedIK* right = rightHanded.biped.Get();
    if (!left || !right)
        return;
    engine::Transform* own = GetTransform();
    const engine::Quaternion leftRotation = left->GetTransform()->GetRotation();
    const engine::Quaternion rightRotation = right->GetTransform()->GetRotation();
    // This halfway rotation stands when tracking is off or a hand is missing; otherwise the
    // blendVal rotation below replaces it.
    own->SetRotation(engine::Slerp(leftRotation, rightRotation, 0.5f));
    const engine::Transform* leftHand = leftHanded.hand.Get();
    const engine::Transform* rightHand = rightHanded.hand.Get();
    if (enableTracking && leftHand && rightHand)
    {
        const engine::Vector3 a = leftHand->GetPosition();
        const engine::Vector3 b = rightHand->GetPosition();
        // A blendVal of 0 lies on the left hand and 1 on the right. The height term below is zero
        // at a hand distance of 0.1; with yPosOffset 0.1 and hands 0.5 apart it is -0.01 + 0.05 =
        // 0.04.
        engine::Vector3 point = engine::Lerp(a, b, blendVal);
        // The hands hang lower the further apart they are.
        point.y += -yPosOffset / 10.0f + yPosOffset * engine::Distance(a, b);
        own->SetPosition(engine::SmoothDamp(own->GetPosition(), point, velocity, smoothTime,
                                            std::numeric_limits<float>::infinity(),
                                            engine::Time::GetDeltaTime()));
        own->SetRotation(engine::Slerp(leftRotation, rightRotation, blendVal));
    }
    for (BipedWeight* side : {&rightHanded, &leftHanded})
    {
        engine::Transform* clav = side->clavicle.Get();
        const engine::Transform* arm = side->upperArm();
        const engine::IKEffector* goal = side->effector();
        if (!clav || !arm || !goal)
            continue;
        // The current direction from clavicle to upper arm, in clavicle space. RotateClav takes it
        // back to world space, so the turn starts from where the arm points in this frame.
        const engine::Vector3 axis =
            engine::Inverse(clav->GetRotation()) * (arm->GetPosition() - clav->GetPosition());
        // Scaling by the effector's weight leaves the clavicle alone while the hand is not
        // reaching: 0.5 × 0.4 gives a fifth of the full turn.
        RotateClav(*clav, axis, GoalOf(*goal), clavWeight * goal->positionWeight);
    }
}

}  // namespace holms
