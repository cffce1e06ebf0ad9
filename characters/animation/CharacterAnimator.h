#pragma once

#include <cstdint>

#include "characters/animation/CharacterAnimatorStageTimeAction.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/characters/ICharacterAnimator.h"

namespace holms
{
class Character;
class FootstepPlayer;
class ILanternHolder;
class PlayRandomStageTimeClip;
class StageTimeObjectController;
class StageTimePeriod;

/// Poses a character from stage time. Its engine animator never runs on its own clock: every frame the
/// active period of the character's controller says which animation plays at either end (layer 0 the
/// initial one, layer 1 the final one, blended by the period's blend curve), both are played at the
/// normalised times that the controller's time gives, the character is turned to the period's facing,
/// and the animation events crossed since the last frame are sent, forwards or backwards. Scrubbing
/// stage time therefore scrubs every pose, footstep and sound.
///
/// Beside this, an interaction can play one clip in real time on layer 2 (`stageTimeAnimator`), usually
/// with the controller's clock paused until the clip ends; the sampling step advances it by the engine's
/// frame time, faster while the controller lags behind stage time.
class CharacterAnimator : public engine::Behaviour, public IPlayModeBehaviour, public ICharacterAnimator
{
public:
    /// Layers of the character's animator controller.
    static constexpr int kInitialLayer = 0;
    static constexpr int kFinalLayer = 1;
    static constexpr int kRealtimeLayer = 2;
    /// Final moments later than this (in stage seconds) mark a period with no end.
    static constexpr float kOpenEndedTime = 999999.0f;

    /// Fills the animator, character and controller left empty (the controller from the parents).
    void PlayMode_Initialise() override;
    /// Stops the animator's own clock; follows the lantern when the controller is a lantern holder.
    void PlayMode_Link() override;
    /// While active and enabled: samples at the controller's time, with the change since last frame.
    void PlayMode_Update() override;
    void OnDestroy() override;
    CharacterAnimator* AsCharacterAnimator() override { return this; }

    /// Poses the character at `stageTime` (the controller's clock); `deltaTime` is the signed change
    /// since the pose before, and events fire only when it is neither 0 nor NaN. Public so that tools
    /// can pose a character at any time.
    void SampleAnimationAtTime(float stageTime, float deltaTime);
    /// Reads the controller's lantern state into the animator's "IsCarryingLantern" and the real-time
    /// action.
    void UpdateLanternCarryingAnimationState();

    // Real-time actions.

    using FinishedCallback = CharacterAnimatorStageTimeAction::FinishedCallback;

    /// Pauses the controller's clock and plays the clip once, moving to its place at the target (none:
    /// in place). Returns the started clip's length in seconds.
    float PlayRealtimeAnimation(int32_t animationIdentifier, const engine::Transform* targetObjectTransform,
                                FinishedCallback OnFinishedAnimation, bool allowBlend = true);
    /// Pauses the controller's clock and plays the clip until `EndRealtimeAnimation`.
    void PlayRealtimeLoopingAnimation(int32_t animationIdentifier,
                                      const engine::Transform* targetObjectTransform,
                                      FinishedCallback OnFinishedAnimation, bool allowBlend = true);
    /// The same in place, with the controller's clock left running.
    void PlayRealtimeAnimationNoPause(int32_t animationIdentifier, FinishedCallback OnFinishedAnimation,
                                      bool allowBlend = true);
    void PlayRealtimeAnimationLoopingNoPause(int32_t animationIdentifier,
                                             FinishedCallback OnFinishedAnimation, bool allowBlend = true);
    /// Stops the action (its callback runs); a paused controller then catches up over 0.2 s.
    void EndRealtimeAnimation();
    /// Restarts the action's slide from the character's current place on its spline.
    void FixBlendPosition() { stageTimeAnimator.FixupInitialPosition(); }
    void SetRealTimeSpeedMultiplier(float value) { stageTimeAnimator.speedMultiplier = value; }
    /// Freezes the action's timer and pose; the frame step keeps applying them.
    void PauseRealtimeAnimation() { SetRealTimeSpeedMultiplier(0.0f); }
    void UnpauseRealtimeAnimation() { SetRealTimeSpeedMultiplier(1.0f); }
    bool IsPlayingRealTimeAnimation() const { return stageTimeAnimator.IsPlayingRealtimeAnimation(); }
    bool IsInteracting() const { return IsPlayingRealTimeAnimation(); }
    /// How much faster than real time an action plays now: 1 for the jumper; otherwise 1 plus the fix
    /// curve at the controller's lag, never below 1.
    float GetRealtimeSpeedFactor();

    /// Sends the events of the clip whose keys lie between the two normalised clip times, in the
    /// direction of `delta` and across the clip's loop end when the times wrapped. Equal times count as
    /// a whole loop: every event fires.
    void UpdateAnimationEvents(const CharacterData::AnimationData& animData, float normalised,
                               float previousNormalised, float delta);
    /// Dispatches one event with the signed stage-time delta.
    void SendAnimationEvent(CharacterData::AnimationEventType type, float delta);

    /// The same object's footstep player, found on first use; null when it has none.
    FootstepPlayer* footstepPlayer();
    /// The same object's character-audio player (the `PlayAudio` events), found on first use; null when
    /// it has none.
    PlayRandomStageTimeClip* characterAudioPlayer();
    engine::Animator* animator() const { return _animator.Get(); }
    Character* GetCharacter() const { return character.Get(); }
    StageTimeObjectController* controller() const { return _controller.Get(); }
    bool IsCarryingLantern() const { return isCarryingLantern; }

    static int32_t IsCarryingLanternHash();
    static int32_t FullBodyAnimationRealtimeHash();

    /// Raised in a frame where a real-time action of a lantern-holding character plays faster than real
    /// time, with the seconds to add to the lerp of the level lantern's running hand-over (never
    /// approximately 0), so that the hand-over keeps in step with the action. The level's lantern
    /// controller answers it.
    static inline engine::Event<float> OnLanternHolderActionSpedUp;

    template <class V>
    void Fields(V& v)
    {
        v("_animator", _animator);
        v("character", character);
        v("_controller", _controller);
        v("DONT_SEND_ANIM_EVENTS", DONT_SEND_ANIM_EVENTS);
        v("stageTimeAnimator", stageTimeAnimator);
        v("rootTransform", rootTransform);
    }

    engine::Ref<engine::Animator> _animator;
    engine::Ref<Character> character;
    engine::Ref<StageTimeObjectController> _controller;
    /// The catch-up speed curve of real-time actions, copied from the game settings at initialisation.
    engine::AnimationCurve globalGameSettingsFixCurve;
    bool DONT_SEND_ANIM_EVENTS = true;
    /// The controller time of the last sample.
    float lastUpdateFrame = 0.0f;
    /// Chooses the lantern variants of states; changes only through the lantern holder's event.
    bool isCarryingLantern = false;
    /// The real-time action slot, on layer 2.
    CharacterAnimatorStageTimeAction stageTimeAnimator;
    /// Seconds of catch-up a paused controller gets when an action ends.
    static constexpr float kUnpauseLerpTime = 0.2f;
    /// Set in the editor; not read by code.
    engine::Ref<engine::Transform> rootTransform;

private:
    /// The animator can take plays: bound, active and enabled.
    bool CanPose() const;
    int32_t Convert(int32_t identifier) const;
    void PlayStanding(const StageTimePeriod& period);
    /// The real-time action's frame step; ends the action when it has run out.
    void UpdateRealtimeAction();
    /// Has `delta` added to the lerp of the level lantern's running hand-over, when this character holds
    /// lanterns (through `OnLanternHolderActionSpedUp`).
    void ShortenLanternHandOver(float delta);
    bool PlaysRealtimeNow() const;

    engine::Ref<FootstepPlayer> _footstepPlayer;
    engine::Ref<PlayRandomStageTimeClip> _characterAudioPlayer;
    // The holder whose event this animator follows, so that it leaves that one even if the
    // controller's holder changes.
    engine::Ref<ILanternHolder> followedHolder;
};

}  // namespace holms
