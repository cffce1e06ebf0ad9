/*
 * Plays one clip on a fixed animator layer in real time and carries the character's body along
 * with it. Starting an action copies the clip's record and works out a start and a target pose;
 * each update then advances the timer and derives one weight, which drives both the layer and how
 * far the body stands between the two poses. As that weight rises and falls again, the body goes
 * to the target and heads back as the clip runs out. Init has to come first, because the animator
 * and character handles are filled there.
 */
#include "characters/animation/CharacterAnimatorRealtimeAction.h"

#include <algorithm>

#include "characters/animation/CharacterAnimator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "foundation/behaviours/TaskRunner.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

void CharacterAnimatorRealtimeAction::Init(CharacterAnimator* characterAnimator)
{
    animator.Reset(characterAnimator ? characterAnimator->animator() : nullptr);
    character.Reset(characterAnimator ? characterAnimator->GetCharacter() : nullptr);
}

engine::Transform* CharacterAnimatorRealtimeAction::Body() const
{
    const Character* owner = character.Get();
    SplineObject* body = owner ? owner->GetSplineObject() : nullptr;
    return body ? body->GetTransform() : nullptr;
}

void CharacterAnimatorRealtimeAction::PlayRealtimeAnimation(int32_t animationIdentifier,
                                                            const engine::Transform* targetObjectTransform)
{
    const Character* owner = character.Get();
    const CharacterData* data = owner ? owner->GetData() : nullptr;
    timer = 0.0f;
    // Dropped before the lookup, so an unknown identifier also ends a clip that was already
    // running.
    clip.reset();
    if (!data || !data->HasAnimationData(animationIdentifier))
        return;
    clip = data->GetAnimation(animationIdentifier);
    const engine::Transform* body = Body();
    initialPosition = body ? body->GetPosition() : engine::Vector3(0.0f);
    initialOrientation = body ? body->GetRotation() : engine::QuaternionIdentity();
    targetPosition = initialPosition;
    targetOrientation = initialOrientation;
    if (!targetObjectTransform)
        return;
    if (clip->actionOffset != engine::Vector3(0.0f))
        targetPosition = targetObjectTransform->TransformPoint(clip->actionOffset);
    targetOrientation = engine::QuaternionLookRotation(targetObjectTransform->GetForward(), kUp) *
                        engine::QuaternionAngleAxis(clip->rotationOffset, kUp);
}

float CharacterAnimatorRealtimeAction::PlayRealtimeAnimation(int32_t animationIdentifier,
                                                             const engine::Transform* targetObjectTransform,
                                                             Callback onFinished, const engine::Object* owner)
{
    PlayRealtimeAnimation(animationIdentifier, targetObjectTransform);
    // A failed lookup gives length 0, so the callback is still scheduled, just without a delay.
    const float length = clip ? clip->clipLength : 0.0f;
    if (onFinished)
    {
        if (owner)
            TaskRunner::DoAfterDelay(owner, length, std::move(onFinished));
        else
            TaskRunner::DoAfterDelay(length, std::move(onFinished));
    }
    return length;
}

float CharacterAnimatorRealtimeAction::GetLayerWeight(float playTime) const
{
    if (!clip)
        return 0.0f;
    const float blend = clip->realtimeBlend > 0.0f ? clip->realtimeBlend : 1.0f;
    // With a 4 s clip and a blend of 0.5 s, 0.25 s gives min(0.5, 7.5) = 0.5 and 2 s gives 4. The
    // result isn't capped at 1, so callers that need a fraction must clamp it.
    return std::min(playTime / blend, (clip->clipLength - playTime) / blend);
}

void CharacterAnimatorRealtimeAction::UpdateRealtimeAnimation(float deltaTime)
{
    if (!clip)
        return;
    timer += deltaTime;
    engine::Animator* engineAnimator = animator.Get();
    // Tested before the weight is computed, since a time past the end would make the fade-out term
    // negative.
    if (timer >= clip->clipLength)
    {
        clip.reset();
        if (engineAnimator && engineAnimator->IsInitialized())
            engineAnimator->SetLayerWeight(kLayer, 0.0f);
        return;
    }
    const float weight = GetLayerWeight(timer);
    if (engineAnimator && engineAnimator->IsInitialized())
    {
        engineAnimator->Play(clip->identifier, kLayer,
                             clip->clipLength > 0.0f ? timer / clip->clipLength : 0.0f);
        engineAnimator->SetLayerWeight(kLayer, weight);
    }
    if (engine::Transform* body = Body())
    {
        // The raw weight can be well above 1 in mid-clip; clamped, it holds the body at the target
        // pose until the fade-out begins.
        const float t = engine::Mathf::Clamp01(weight);
        body->SetPositionAndRotation(engine::Lerp(initialPosition, targetPosition, t),
                                     engine::Slerp(initialOrientation, targetOrientation, t));
    }
}

}  // namespace holms
