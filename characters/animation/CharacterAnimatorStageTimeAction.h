#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"
#include "stagetime/characters/CharacterData.h"

namespace engine
{
class Transform;
}

namespace holms
{
class Character;
class CharacterAnimator;

/// One clip played in real time on top of a character's stage-time pose: it fades its animator layer
/// in and out and meanwhile slides and turns the character from where it stood to where the action
/// needs it at the object acted on. Idle while `animationID` is 0.
class CharacterAnimatorStageTimeAction
{
public:
    enum class AnimType : int32_t
    {
        /// Plays once and ends by itself.
        NORMAL = 0,
        /// Plays until its owner ends it.
        LOOPING = 1,
    };

    /// Called once when the action ends (by itself, by its owner or replaced by another). It must only
    /// reach objects through handles: it may run after what it was made for is gone.
    using FinishedCallback = std::function<void()>;

    /// Takes the animator and character of the character animator; the multiplier back to 1.
    void Init(CharacterAnimator* characterAnimator, int32_t layer);

    /// The character's data; null without a character or data.
    CharacterData* characterData() const;
    float GetAnimationLength() const { return animData.clipLength; }
    bool IsPlayingRealtimeAnimation() const { return animationID != 0; }
    /// Real seconds left: (clip length − timer) ÷ multiplier; infinite while the multiplier is 0 (the
    /// action is paused and would never end).
    float GetRemainingTime() const;

    /// Starts an action (the lantern variant of the clip when the character's lantern state has one).
    /// With a target the character moves to the action's place at it; without, it stays where it is.
    /// An action or a finish callback already held is finished first, with an error logged. Nothing is
    /// played until the next frame step.
    void PlayRealtimeAnimation(int32_t animationIdentifier, const engine::Transform* targetObjectTransform,
                               FinishedCallback onFinished, AnimType animType, bool allowBlend);
    /// One frame step of `deltaTime` real seconds (times the multiplier). False when the action ended.
    bool UpdateRealtimeAnimation(float deltaTime);
    /// Ends the action: no clip, layer weight 0, then the finish callback (taken out first).
    void Stop();
    /// Switches a playing action to the clip's other-lantern variant, when it has one.
    void UpdateForLantern(bool isCarryingLantern);
    /// Starts the slide from the character's current place on its spline.
    void FixupInitialPosition();

    engine::Vector3 GetTargetPosition(const engine::Transform* targetObjectTransform) const;
    /// Uses `targetPosition`: set it first.
    engine::Quaternion GetTargetRotation(const engine::Transform* targetObjectTransform) const;
    /// The layer weight after `playTime` seconds: 1 without a blend; a looping action fades in without
    /// limit above; a single play fades in and out over the blend time.
    float GetLayerBlendRatio(float playTime) const;

    template <class V>
    void Fields(V& v)
    {
        v("layerIndex", layerIndex);
        v("doBlend", doBlend);
        v("type", type);
        v("speedMultiplier", speedMultiplier);
    }

    /// Seconds played, scaled by the multiplier.
    float timer = 0.0f;
    int32_t animationID = 0;
    /// The record of the clip that started (kept when a lantern variant takes over).
    CharacterData::AnimationData animData;
    engine::Vector3 initialPosition = engine::Vector3(0.0f);
    engine::Quaternion initialOrientation = engine::QuaternionIdentity();
    engine::Vector3 targetPosition = engine::Vector3(0.0f);
    engine::Quaternion targetOrientation = engine::QuaternionIdentity();
    engine::Ref<engine::Animator> animator;
    engine::Ref<Character> character;
    int32_t layerIndex = 2;
    bool doBlend = false;
    AnimType type = AnimType::NORMAL;
    FinishedCallback OnFinished;
    float speedMultiplier = 1.0f;

private:
    /// The transform the action moves: the character's spline object's; null without one.
    engine::Transform* Body() const;
};

ENUM_NAMES(CharacterAnimatorStageTimeAction::AnimType, NORMAL, LOOPING)

}  // namespace holms
