/*
 * Turns the controller's clock into a pose, a facing and animation events. Initialise finds the
 * components, Link takes over the animator and follows the lantern, and Update then samples once
 * per frame. A sample first advances any real-time action, then reads the current period, places
 * both of its clips, sends the events passed since the last sample and finally evaluates the
 * animator. The lantern flag is shared: it chooses state variants in Convert and is passed on to
 * the real-time action.
 */
#include "characters/animation/CharacterAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/footsteps/FootstepPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/scene/AnimationUtils.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "stagetime/audio/PlayRandomStageTimeClip.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/ILanternHolder.h"
#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimePeriod.h"

namespace holms
{
namespace
{
using engine::Mathf;
using EventType = CharacterData::AnimationEventType;

// A stretch of clip time in seconds, both ends included. One that was never set holds no key, so
// callers can test two windows without asking whether the second is in use.
struct Window
{
    bool set = false;
    float from = 0.0f;
    float to = 0.0f;

    bool Holds(float key) const { return set && from <= key && key <= to; }
};
}  // namespace

int32_t CharacterAnimator::IsCarryingLanternHash()
{
    // Hashed on the first call and kept for later ones.
    static const int32_t hash = engine::Animator::StringToHash("IsCarryingLantern");
    return hash;
}

int32_t CharacterAnimator::FullBodyAnimationRealtimeHash()
{
    static const int32_t hash = engine::Animator::StringToHash("FullBodyAnimation_Realtime");
    return hash;
}

// ---------------------------------------------------------------------------------------------------
// Play-mode driver

void CharacterAnimator::PlayMode_Initialise()
{
    if (!_animator)
        _animator.Reset(GetComponent<engine::Animator>());
    if (!character)
        character.Reset(GetComponent<Character>());
    if (!_controller)
        _controller.Reset(SceneObjectUtils::FindComponentInParentHeirarchy<StageTimeObjectController>(this));
    if (DONT_SEND_ANIM_EVENTS)
    {
        if (engine::Animator* own = animator())
            own->SetFireEvents(false);
    }
    const Character* actor = GetCharacter();
    // Only reported here: initialisation goes on, and SampleAnimationAtTime returns early for as
    // long as the table is missing.
    if (!actor || !actor->GetData())
    {
        // Without a table there is nothing to pose: every frame is skipped.
        engine::LogError(
            engine::Format("{0}: the character animator has no character data", GetGameObject()->GetName()),
            this);
    }
    globalGameSettingsFixCurve = GlobalGameSettings::Get().fixupAnimationSpeedCurve;
    stageTimeAnimator.Init(this, kRealtimeLayer);
}

void CharacterAnimator::PlayMode_Link()
{
    if (engine::Animator* own = animator())
    {
        own->SetSpeed(0.0f);
        own->SetFireEvents(true);
    }
    StageTimeObjectController* owner = controller();
    if (owner && owner->IsLanternHolder())
    {
        if (ILanternHolder* holder = owner->GetLanternHolderInterface())
        {
            followedHolder.Reset(holder);
            holder->GetOnElementalStateChanged().Add(this,
                                                     &CharacterAnimator::UpdateLanternCarryingAnimationState);
        }
        // The event reports changes, so the state at link time has to be read once here.
        UpdateLanternCarryingAnimationState();
    }
}

void CharacterAnimator::PlayMode_Update()
{
    StageTimeObjectController* owner = controller();
    if (!IsActiveAndEnabled() || !owner)
        return;
    const float t = owner->GetVirtualTime();
    // The last time is not updated while this component is disabled, so the next sample's delta
    // spans the whole gap: stopped at 12 and resumed at 15, it is 3.
    SampleAnimationAtTime(t, t - lastUpdateFrame);
    lastUpdateFrame = t;
}

void CharacterAnimator::OnDestroy()
{
    // Unsubscribes from the holder remembered at link time instead of asking the controller, which
    // may have another one by now.
    if (ILanternHolder* holder = followedHolder.Get())
        holder->GetOnElementalStateChanged().Remove(this,
                                                    &CharacterAnimator::UpdateLanternCarryingAnimationState);
    followedHolder.Reset();
}

// ---------------------------------------------------------------------------------------------------
// Sampling

bool CharacterAnimator::CanPose() const
{
    const engine::Animator* own = animator();
    return own && own->IsInitialized() && own->IsActiveAndEnabled();
}

// Maps an identifier to the state to play, taking the lantern into account; without a character
// table the identifier passes through unchanged.
int32_t CharacterAnimator::Convert(int32_t identifier) const
{
    const Character* owner = GetCharacter();
    const CharacterData* data = owner ? owner->GetData() : nullptr;
    return data ? data->Convert(identifier, isCarryingLantern) : identifier;
}

// Poses a period that has no end. Both clips are put at the initial loop time and the final layer
// gets weight 0, so only the initial animation shows and no blend is worked out over an endless
// duration.
void CharacterAnimator::PlayStanding(const StageTimePeriod& period)
{
    if (CanPose())
    {
        engine::Animator* own = animator();
        const float loopTime = period.initial.animationMovementLoopTime;
        own->Play(Convert(period.initial.animationIdentifier), kInitialLayer, loopTime);
        own->Play(Convert(period.final.animationIdentifier), kFinalLayer, loopTime);
        own->SetLayerWeight(kFinalLayer, 0.0f);
        own->Evaluate(0.0f);
    }
    if (engine::Animator* own = animator())
        own->SetSpeed(0.0f);
}

void CharacterAnimator::SampleAnimationAtTime(float stageTime, float deltaTime)
{
    StageTimeObjectController* owner = controller();
    Character* actor = GetCharacter();
    const CharacterData* data = actor ? actor->GetData() : nullptr;
    if (!owner || !data)
        return;

    const PeriodPointer pointer = owner->GetCurrentPeriodPointer();
    if (!pointer.IsValid())
        return;
    pointer.CalculatePeriodAnimationValues(*data);

    // Comes before the facing is set, because this step can end the action. The second
    // PlaysRealtimeNow test below then lets the period's facing apply in that same frame.
    if (PlaysRealtimeNow())
        UpdateRealtimeAction();

    // Copied after the real-time step, which may run a finished callback, so the rest of the
    // sample works from one period.
    const StageTimePeriod period = pointer.Current();

    // A real-time action places and turns the character itself.
    SplineObject* body = actor->GetSplineObject();
    if (body && !PlaysRealtimeNow())
        body->GetTransform()->SetRotation(
            body->rotationMask.Convert(period.InterpolateOrientation(stageTime)));

    if (period.final.time > kOpenEndedTime)
    {
        PlayStanding(period);
        return;
    }

    const float t0 = period.initial.time;
    const float duration = period.duration();
    // For a period from 10 to 14, time 13 with a delta of 0.5 gives a ratio of 0.75 and a previous
    // ratio of 0.625. A period without duration gives 0 for both instead of dividing by zero.
    const float ratio = duration > 0.0f ? Mathf::Clamp01((stageTime - t0) / duration) : 0.0f;
    // Clamped to this period: at time 10.2 with a delta of 0.5 the previous moment falls before
    // the start and becomes 0, so time spent in the period before is not looked up in these clips.
    const float previousRatio =
        duration > 0.0f ? Mathf::Clamp01(Mathf::Clamp(stageTime - t0 - deltaTime, 0.0f, duration) / duration)
                        : 0.0f;
    // Without a blend curve the final clip fades in linearly.
    const float weight =
        period.animationBlendCurve ? period.animationBlendCurve->Evaluate(ratio) : Mathf::Clamp01(ratio);

    const CharacterData::AnimationData& from = data->GetAnimation(period.initial.animationIdentifier);
    const CharacterData::AnimationData& to = data->GetAnimation(period.final.animationIdentifier);
    const float a = period.GetInitialAnimationMovementLoopTime(from, ratio);
    // The previous ratio goes through the same mapping as the current one, so the two loop times
    // bound the stretch of clip passed since the last sample.
    const float previousA = period.GetInitialAnimationMovementLoopTime(from, previousRatio);
    const float b = period.GetFinalAnimationMovementLoopTime(to, ratio);
    const float previousB = period.GetFinalAnimationMovementLoopTime(to, previousRatio);

    if (CanPose())
    {
        engine::Animator* own = animator();
        own->Play(Convert(period.initial.animationIdentifier), kInitialLayer, a);
        own->Play(Convert(period.final.animationIdentifier), kFinalLayer, b);
        own->SetLayerWeight(kFinalLayer, weight);
    }

    if (deltaTime != 0.0f && !std::isnan(deltaTime))
    {
        // Only the clip that dominates the blend sends events, otherwise two walking clips would
        // double the footsteps. At exactly 0.5 the final clip has the say.
        if (weight < 0.5f)
            UpdateAnimationEvents(from, a, previousA, deltaTime);
        else
            UpdateAnimationEvents(to, b, previousB, deltaTime);
    }

    // Evaluating with a step of 0 applies the states and weights set above without moving time on.
    // The check is repeated because event handlers have run since the last one.
    if (CanPose())
        animator()->Evaluate(0.0f);
}

// A missing controller counts as carrying nothing. The member, the animator's flag and the
// real-time action are updated together so that all three choose the same variants.
void CharacterAnimator::UpdateLanternCarryingAnimationState()
{
    StageTimeObjectController* owner = controller();
    isCarryingLantern = owner && owner->HasLantern();
    AnimationUtils::SafeSetBool(_animator, IsCarryingLanternHash(), isCarryingLantern);
    stageTimeAnimator.UpdateForLantern(isCarryingLantern);
}

// ---------------------------------------------------------------------------------------------------
// Real-time actions

bool CharacterAnimator::PlaysRealtimeNow() const
{
    // Outside play mode an action neither advances nor holds back the period's facing, so tools
    // can pose the character freely.
    return engine::Application::IsPlaying() && IsPlayingRealTimeAnimation();
}

float CharacterAnimator::PlayRealtimeAnimation(int32_t animationIdentifier,
                                               const engine::Transform* targetObjectTransform,
                                               FinishedCallback OnFinishedAnimation, bool allowBlend)
{
    if (StageTimeObjectController* owner = controller())
        owner->PauseTime();
    stageTimeAnimator.PlayRealtimeAnimation(animationIdentifier, targetObjectTransform,
                                            std::move(OnFinishedAnimation),
                                            CharacterAnimatorStageTimeAction::AnimType::NORMAL, allowBlend);
    // Read after the start, since the length belongs to the clip that was just started.
    return stageTimeAnimator.GetAnimationLength();
}

void CharacterAnimator::PlayRealtimeLoopingAnimation(int32_t animationIdentifier,
                                                     const engine::Transform* targetObjectTransform,
                                                     FinishedCallback OnFinishedAnimation, bool allowBlend)
{
    if (StageTimeObjectController* owner = controller())
        owner->PauseTime();
    stageTimeAnimator.PlayRealtimeAnimation(animationIdentifier, targetObjectTransform,
                                            std::move(OnFinishedAnimation),
                                            CharacterAnimatorStageTimeAction::AnimType::LOOPING, allowBlend);
}

void CharacterAnimator::PlayRealtimeAnimationNoPause(int32_t animationIdentifier,
                                                     FinishedCallback OnFinishedAnimation, bool allowBlend)
{
    stageTimeAnimator.PlayRealtimeAnimation(animationIdentifier, nullptr, std::move(OnFinishedAnimation),
                                            CharacterAnimatorStageTimeAction::AnimType::NORMAL, allowBlend);
}

void CharacterAnimator::PlayRealtimeAnimationLoopingNoPause(int32_t animationIdentifier,
                                                            FinishedCallback OnFinishedAnimation,
                                                            bool allowBlend)
{
    stageTimeAnimator.PlayRealtimeAnimation(animationIdentifier, nullptr, std::move(OnFinishedAnimation),
                                            CharacterAnimatorStageTimeAction::AnimType::LOOPING, allowBlend);
}

void CharacterAnimator::EndRealtimeAnimation()
{
    // Stopping comes first, so the finished callback runs before the clock is looked at. If the
    // clock is running by then, as with the variants that do not pause, no catch-up is started.
    stageTimeAnimator.Stop();
    StageTimeObjectController* owner = controller();
    if (owner && owner->IsPaused())
        owner->UnpauseTime(kUnpauseLerpTime);
}

float CharacterAnimator::GetRealtimeSpeedFactor()
{
    const Character* actor = GetCharacter();
    if (actor && actor->identifier == CharacterIdentifier::Jumper)
        return 1.0f;
    StageTimeObjectController* owner = controller();
    // Only the size of the lag counts, whether the controller is behind or ahead.
    const float lag = owner ? std::fabs(owner->GetVirtualTimeOffset()) : 0.0f;
    // A curve value of 0.5 plays the action at 1.5 times real time; a value of -0.2 would give 0.8
    // and is raised to 1.
    return std::max(1.0f, globalGameSettingsFixCurve.Evaluate(lag) + 1.0f);
}

void CharacterAnimator::ShortenLanternHandOver(float delta)
{
    // A hand-over that runs while the character catches up keeps in step with the faster action.
    // The lantern and its hand-over belong to the interaction layer, which answers the event.
    StageTimeObjectController* owner = controller();
    if (!owner || !owner->IsLanternHolder())
        return;
    if (!engine::Mathf::Approximately(delta, 0.0f))
        OnLanternHolderActionSpedUp.Raise(delta);
}

void CharacterAnimator::UpdateRealtimeAction()
{
    const float dt = engine::Time::GetDeltaTime();
    const float factor = GetRealtimeSpeedFactor();
    // The difference is zero or negative: a frame of 0.02 s at factor 1.5 passes -0.01, and at
    // factor 1 it passes 0, which raises no event.
    ShortenLanternHandOver(dt - factor * dt);
    // A false result means the action has run out, and ending it here also releases a paused
    // clock.
    if (!stageTimeAnimator.UpdateRealtimeAnimation(factor * dt))
        EndRealtimeAnimation();
}

// ---------------------------------------------------------------------------------------------------
// Events

void CharacterAnimator::UpdateAnimationEvents(const CharacterData::AnimationData& animData, float normalised,
                                              float previousNormalised, float delta)
{
    if (!animData.HasEvents())
        return;
    const float length = animData.clipLength;
    const float current = length * normalised;
    const float previous = length * previousNormalised;
    Window first;
    Window second;
    // The sign of delta tells a loop from a reversal. From 0.9 to 0.1 is a wrap past the clip's
    // end when going forward, but a plain step back when going backward. A delta of 0 or NaN sets
    // no window.
    if (delta > 0.0f)
    {
        if (current > previous)
            first = {true, previous, current};
        else
        {
            // In a 2 s clip, going forward from 0.9 to 0.1 covers 1.8 to 2 and then 0 to 0.2. One
            // window from 1.8 to 0.2 would hold no key.
            first = {true, previous, length};
            second = {true, 0.0f, current};
        }
    }
    else if (delta < 0.0f)
    {
        if (current < previous)
            first = {true, current, previous};
        else
        {
            // The mirror case: going backward from 0.1 to 0.9 covers the same two stretches, with
            // current and previous swapped.
            first = {true, current, length};
            second = {true, 0.0f, previous};
        }
    }

    const CharacterData::AnimationEvents& events = animData.animationEvents;
    // Events go out in the order the table stores them, also when time runs backward or the window
    // wraps.
    for (size_t i = 0; i < events.Count(); ++i)
    {
        const float key = events.keys[i];
        // Joined in one test, so a key that lies in both windows is sent once.
        if (first.Holds(key) || second.Holds(key))
            SendAnimationEvent(events.eventType[i], delta);
    }
}

void CharacterAnimator::SendAnimationEvent(CharacterData::AnimationEventType type, float delta)
{
    switch (type)
    {
        case EventType::Interact:
            engine::LogMessage("Character.Interact()", this);
            return;
        case EventType::FootstepLeft:
        case EventType::FootstepRight:
            // Without a footstep player the event is dropped silently, as for jumps, landings and
            // ladders; a missing audio player below is logged instead.
            if (FootstepPlayer* player = footstepPlayer())
                player->PlayFootstep(type == EventType::FootstepLeft, delta);
            return;
        case EventType::PlayAudio:
            // This call takes no delta, so the player is not told in which direction time runs.
            if (PlayRandomStageTimeClip* player = characterAudioPlayer())
                player->PlayAudio();
            else
                engine::LogWarning(engine::Format("Can't run {1} on {0} - Has NO PlayRandomStageTimeClip",
                                                  GetGameObject()->GetName(), type),
                                   this);
            return;
        case EventType::Jump:
            if (FootstepPlayer* player = footstepPlayer())
                player->PlayJump(delta);
            return;
        case EventType::Land:
            if (FootstepPlayer* player = footstepPlayer())
                player->PlayLand(delta);
            return;
        case EventType::LadderFootLeft:
        case EventType::LadderFootRight:
        case EventType::LadderHandLeft:
        case EventType::LadderHandRight:
            if (FootstepPlayer* player = footstepPlayer())
                player->PlayLadder(type, delta);
            return;
        case EventType::Unknown:
        default:
            return;
    }
}

// Only a found component is remembered. While there is none, each call searches again, so one
// added later is picked up.
PlayRandomStageTimeClip* CharacterAnimator::characterAudioPlayer()
{
    if (!_characterAudioPlayer)
        _characterAudioPlayer.Reset(GetComponent<PlayRandomStageTimeClip>());
    return _characterAudioPlayer.Get();
}

FootstepPlayer* CharacterAnimator::footstepPlayer()
{
    if (!_footstepPlayer)
        _footstepPlayer.Reset(GetComponent<FootstepPlayer>());
    return _footstepPlayer.Get();
}

}  // namespace holms
