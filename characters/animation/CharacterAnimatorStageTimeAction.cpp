/*
 * Runs one clip at a time on an animator layer while sliding and turning the body between the pose
 * it had at the start and the pose the action wants at its target. PlayRealtimeAnimation only
 * records state; UpdateRealtimeAnimation, called once per frame, advances the timer and applies
 * the layer weight and body pose derived from it. A nonzero animationID marks the action as
 * running, and Stop clears it before handing control to the finish callback. NORMAL clips stop
 * themselves once the timer passes the clip length, while LOOPING ones go on until Stop is called
 * or another action replaces them.
 */
#include "characters/animation/CharacterAnimatorStageTimeAction.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "characters/animation/CharacterAnimator.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "foundation/scene/AnimationUtils.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

void CharacterAnimatorStageTimeAction::Init(CharacterAnimator* characterAnimator, int32_t layer)
{
    animator.Reset(characterAnimator ? characterAnimator->animator() : nullptr);
    character.Reset(characterAnimator ? characterAnimator->GetCharacter() : nullptr);
    layerIndex = layer;
    speedMultiplier = 1.0f;
}

CharacterData* CharacterAnimatorStageTimeAction::characterData() const
{
    const Character* owner = character.Get();
    return owner ? owner->GetData() : nullptr;
}

float CharacterAnimatorStageTimeAction::GetRemainingTime() const
{
    const float left = animData.clipLength - timer;
    if (speedMultiplier == 0.0f)
        return std::numeric_limits<float>::infinity();
    // With a 3 s clip, 1 s played and a multiplier of 2, this gives (3 - 1) / 2 = 1 real second.
    return left / speedMultiplier;
}

engine::Transform* CharacterAnimatorStageTimeAction::Body() const
{
    const Character* owner = character.Get();
    SplineObject* body = owner ? owner->GetSplineObject() : nullptr;
    return body ? body->GetTransform() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Starting and placing

void CharacterAnimatorStageTimeAction::PlayRealtimeAnimation(int32_t animationIdentifier,
                                                             const engine::Transform* targetObjectTransform,
                                                             FinishedCallback onFinished, AnimType animType,
                                                             bool allowBlend)
{
    if (IsPlayingRealtimeAnimation() || OnFinished)
    {
        engine::LogError("Can't double play RealTimeAnimations - quick finishing old anim", character.Get());
        // Taken out of the member before it runs, so a callback that calls back into this object
        // can't be run a second time.
        FinishedCallback previous = std::exchange(OnFinished, nullptr);
        if (previous)
            previous();
    }

    const Character* owner = character.Get();
    const CharacterData* data = characterData();
    const int32_t alternate =
        data && owner ? data->GetAlternateLanternAnim(animationIdentifier, owner->IsCarryingLantern()) : 0;
    // A lookup result of 0 means there is no variant, and the requested clip is kept.
    const int32_t clip = alternate != 0 ? alternate : animationIdentifier;

    doBlend = allowBlend;
    timer = 0.0f;
    animationID = clip;
    type = animType;
    OnFinished = std::move(onFinished);
    // Has to be filled before the target pose is worked out below, because both target methods
    // read the offsets from it.
    animData = data ? data->GetAnimation(clip) : CharacterData::AnimationData{};

    if (const engine::Transform* body = Body())
    {
        initialPosition = body->GetPosition();
        initialOrientation = body->GetRotation();
    }
    if (targetObjectTransform)
    {
        // The order matters: the position falls back on initialPosition, and the rotation reads
        // the targetPosition set here.
        targetPosition = GetTargetPosition(targetObjectTransform);
        targetOrientation = GetTargetRotation(targetObjectTransform);
    }
    else
    {
        targetPosition = initialPosition;
        targetOrientation = initialOrientation;
    }
}

engine::Vector3 CharacterAnimatorStageTimeAction::GetTargetPosition(
    const engine::Transform* targetObjectTransform) const
{
    if (!targetObjectTransform)
        return initialPosition;
    const engine::Vector3 offset = animData.actionOffset;
    const engine::Vector3 target = targetObjectTransform->GetPosition();
    if (animData.positionIndependant)
    {
        // The character keeps its side of the object, at the action's distance from it.
        const float distance = engine::Magnitude(engine::Vector2(offset.x, offset.z));
        const engine::Transform* body = Body();
        engine::Vector3 away = (body ? body->GetPosition() : initialPosition) - target;
        // Flattened so that only the horizontal direction counts and the result keeps the object's
        // height. With an offset of (3, 0, 4) the distance is 5; for an object at the origin and a
        // body at (10, 2, 0), the place is (5, 0, 0).
        away.y = 0.0f;
        return target + engine::Normalized(away) * distance;
    }
    // A zero offset means the action has no place of its own, so the character stays where it
    // started.
    if (offset != engine::Vector3(0.0f))
        return targetObjectTransform->TransformPoint(offset);
    return initialPosition;
}

engine::Quaternion CharacterAnimatorStageTimeAction::GetTargetRotation(
    const engine::Transform* targetObjectTransform) const
{
    if (!targetObjectTransform)
        return initialOrientation;
    const engine::Vector3 forward = targetObjectTransform->GetForward();
    engine::Quaternion rotation = engine::QuaternionLookRotation(forward, kUp);
    if (animData.positionIndependant)
    {
        const engine::Vector3 authored = targetObjectTransform->TransformDirection(-animData.actionOffset);
        const engine::Vector3 actual = targetObjectTransform->GetPosition() - targetPosition;
        // The authored direction runs from the clip's intended spot to the object, the actual one
        // from the chosen spot to the object. Adding the angle between them turns the character as
        // far as its spot has moved round the object, so it keeps the same facing relative to the
        // object as at the intended spot.
        rotation = rotation * engine::QuaternionAngleAxis(engine::SignedAngle(authored, actual, kUp), kUp);
    }
    return rotation * engine::QuaternionAngleAxis(animData.rotationOffset, kUp);
}

void CharacterAnimatorStageTimeAction::FixupInitialPosition()
{
    const Character* owner = character.Get();
    // Only the start point changes. Call it after PlayRealtimeAnimation, which sets the start
    // point from the body's transform and would overwrite this one.
    if (const SplineObject* body = owner ? owner->GetSplineObject() : nullptr)
        initialPosition = body->splinePosition().GetPosition();
}

// ---------------------------------------------------------------------------------------------------
// Playing

float CharacterAnimatorStageTimeAction::GetLayerBlendRatio(float playTime) const
{
    const float blend = animData.realtimeBlend;
    // A weight of 1 from the first update also puts the body straight at the target pose, with no
    // slide.
    if (!(blend > 0.0f) || !doBlend)
        return 1.0f;
    if (type == AnimType::LOOPING)
        return playTime / blend;
    // With a 2 s clip and a blend of 0.5 s, the weight is 0.5 at 0.25 s, 1 at 1 s and 0.5 again at
    // 1.75 s.
    return std::min({playTime / blend, (animData.clipLength - playTime) / blend, 1.0f});
}

bool CharacterAnimatorStageTimeAction::UpdateRealtimeAnimation(float deltaTime)
{
    timer += speedMultiplier * deltaTime;
    if (type == AnimType::NORMAL && timer > animData.clipLength)
    {
        // The finish callback runs inside this call, so it may already have started another action
        // when false is returned.
        Stop();
        return false;
    }
    const float weight = GetLayerBlendRatio(timer);

    engine::Animator* own = animator.Get();
    // Sent on every update, so a variant chosen by UpdateForLantern reaches the animator on the
    // next one.
    AnimationUtils::SafeSetInteger(own, CharacterAnimator::FullBodyAnimationRealtimeHash(), animationID);
    if (own && own->IsInitialized() && own->IsActiveAndEnabled())
    {
        // A looping clip of no length stands at its start rather than at timer ÷ 0.
        const float normalised = animData.clipLength > 0.0f ? timer / animData.clipLength : 0.0f;
        own->Play(animationID, layerIndex, normalised);
        own->SetLayerWeight(layerIndex, weight);
    }

    if (engine::Transform* body = Body())
    {
        // A looping action's weight grows past 1, and the clamp keeps the body at the target once
        // it has faded in.
        const float t = engine::Mathf::Clamp01(weight);
        body->SetPositionAndRotation(engine::Lerp(initialPosition, targetPosition, t),
                                     engine::Slerp(initialOrientation, targetOrientation, t));
    }
    return true;
}

void CharacterAnimatorStageTimeAction::Stop()
{
    // Cleared, like OnFinished below, before the callback runs, so the callback can start a new
    // action without it being taken for a double play.
    animationID = 0;
    engine::Animator* own = animator.Get();
    if (own && own->IsInitialized())
        own->SetLayerWeight(layerIndex, 0.0f);
    FinishedCallback finished = std::exchange(OnFinished, nullptr);
    if (finished)
        finished();
}

void CharacterAnimatorStageTimeAction::UpdateForLantern(bool isCarryingLantern)
{
    if (!IsPlayingRealtimeAnimation())
        return;
    const CharacterData* data = characterData();
    const int32_t alternate = data ? data->GetAlternateLanternAnim(animationID, isCarryingLantern) : 0;
    // The timer isn't reset, so the variant carries on from the same moment instead of starting
    // over.
    if (alternate != 0)
        animationID = alternate;
}

}  // namespace holms
