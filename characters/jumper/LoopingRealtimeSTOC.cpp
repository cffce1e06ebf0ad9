/*
 * Runs a cycle in which standing up, hopping and sitting down each end in a Finished handler, and
 * that handler reads _isActivated to choose what follows. Changing the activation stores the flag
 * and raises an event; the event starts a stand-up only from rest, and in any other state the next
 * handler picks the change up. Standing and sitting last until their animation calls back, while a
 * hop counts manualTime itself and forces it onto the controller.
 */
#include "characters/jumper/LoopingRealtimeSTOC.h"

#include "characters/animation/CharacterAnimator.h"
#include "engine/core/Application.h"
#include "engine/log/LogFormat.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/collections/ListAccess.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void LoopingRealtimeSTOC::Start()
{
    _animState = LoopingAnimState::Deactivated;
    SendEventToFSM(_animState);
    activatedSubscription = OnActivated.Subscribe(this, [this] { LoopingRealtimeSTOC_OnActivated(); });
    DoDeactivatedLoop();
    if (HasSittingTimes())
    {
        // Puts the controller at the stored landing point at once, so the creature does not wait
        // for its first hop to be in place.
        manualTime = SittingTime(currentLandingPoint);
        if (StageTimeObjectController* target = controller.Get())
            target->ForceSetTime(manualTime);
    }
    if (CharacterAnimator* animator = GetAnimator())
        animator->SetRealTimeSpeedMultiplier(setRealtimeAnimationSpeedOnStart);
}

void LoopingRealtimeSTOC::SetIsActivated(bool value)
{
    // Setting the value it already has raises nothing, so a creature whose flag is already true is
    // not woken by setting it to true.
    if (value == _isActivated)
        return;
    // Stored before the events go out, so that their listeners and the Finished handlers see the
    // new value.
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

void LoopingRealtimeSTOC::SetAnimState(LoopingAnimState value)
{
    _animState = value;
    SendEventToFSM(value);
}

void LoopingRealtimeSTOC::SendEventToFSM(LoopingAnimState state)
{
    engine::StateMachine* fsm = targetFSM.Get();
    if (!fsm)
        return;
    switch (state)
    {
        case LoopingAnimState::Deactivated:
            // This event marks the finished rest; eventOnEnterRest below belongs to Deactivating,
            // when the sit-down begins.
            fsm->SendEvent(eventOnDidRest);
            break;
        case LoopingAnimState::Activating:
            fsm->SendEvent(eventOnBeginWake);
            break;
        case LoopingAnimState::Activated:
            fsm->SendEvent(eventOnFullyWoke);
            break;
        case LoopingAnimState::Deactivating:
            fsm->SendEvent(eventOnEnterRest);
            break;
    }
}

void LoopingRealtimeSTOC::LoopingRealtimeSTOC_OnActivated()
{
    // An activation during the stand-up or the sit-down is left to FinishedStandup or
    // FinishedSitdown, which read the flag when the animation ends. Starting here as well would
    // run two routines at once.
    if (!engine::Application::IsPlaying() || _animState != LoopingAnimState::Deactivated)
        return;
    // The resting loop has to end before the stand-up animation takes its place.
    if (CharacterAnimator* animator = GetAnimator())
        animator->EndRealtimeAnimation();
    activeRoutine = StartRoutine(StandUp(Bound(&LoopingRealtimeSTOC::FinishedStandup)));
}

void LoopingRealtimeSTOC::FinishedStandup()
{
    if (_isActivated)
    {
        activeRoutine = DoNextJump();
        return;
    }
    // Deactivated while standing up, so the creature sits down again without a hop. The start is
    // deferred as in FinishedSitdown. The flag is not read again in the callback: if the creature
    // is reactivated meanwhile, it still sits down first and FinishedSitdown then stands it up.
    engine::Ref<LoopingRealtimeSTOC> self(this);
    TaskRunner::CallbackThisFrame(this,
                                  [self]
                                  {
                                      LoopingRealtimeSTOC* creature = self.Get();
                                      if (!creature)
                                          return;
                                      CharacterAnimator* animator = creature->GetAnimator();
                                      if (animator && animator->IsPlayingRealTimeAnimation())
                                          return;
                                      creature->activeRoutine = creature->StartRoutine(creature->SitDown(
                                          creature->Bound(&LoopingRealtimeSTOC::FinishedSitdown)));
                                  });
}

void LoopingRealtimeSTOC::FinishedSitdown()
{
    if (!_isActivated)
    {
        // This can be called directly because DoDeactivatedLoop puts off its own animation start.
        DoDeactivatedLoop();
        return;
    }
    // This runs as the sit-down animation ends, and the character animator closes its action after that
    // call: a stand-up started here would be ended at once and skipped. It starts in the task runner's
    // next update instead, on the activation as it is then.
    engine::Ref<LoopingRealtimeSTOC> self(this);
    TaskRunner::CallbackThisFrame(this,
                                  [self]
                                  {
                                      LoopingRealtimeSTOC* creature = self.Get();
                                      if (!creature)
                                          return;
                                      // The flag is read again because it may have been cleared
                                      // between the sit-down's end and this call.
                                      if (!creature->_isActivated)
                                          creature->DoDeactivatedLoop();
                                      else
                                          creature->activeRoutine = creature->StartRoutine(creature->StandUp(
                                              creature->Bound(&LoopingRealtimeSTOC::FinishedStandup)));
                                  });
}

void LoopingRealtimeSTOC::FinishedJump()
{
    // Advanced before the choice below, so the next hop or the rest counts from the point just
    // reached. With three sitting times, point 2 is followed by 0.
    if (HasSittingTimes())
        currentLandingPoint = (currentLandingPoint + 1) % static_cast<int32_t>(sittingTimes.size());
    if (_isActivated)
        activeRoutine = DoNextJump();
    else
        activeRoutine = StartRoutine(SitDown(Bound(&LoopingRealtimeSTOC::FinishedSitdown)));
}

void LoopingRealtimeSTOC::DoDeactivatedLoop()
{
    // The state changes now but the loop starts later. An activation in between finds Deactivated
    // and begins a stand-up; the check for a playing animation below then keeps the loop from
    // replacing it.
    SetAnimState(LoopingAnimState::Deactivated);
    engine::Ref<LoopingRealtimeSTOC> self(this);
    TaskRunner::CallbackThisFrame(this,
                                  [self]
                                  {
                                      LoopingRealtimeSTOC* creature = self.Get();
                                      if (!creature)
                                          return;
                                      CharacterAnimator* animator = creature->GetAnimator();
                                      if (!animator || animator->IsPlayingRealTimeAnimation())
                                          return;
                                      animator->PlayRealtimeAnimationLoopingNoPause(
                                          creature->deactivatedLoopAnim, nullptr, false);
                                      animator->stageTimeAnimator.UpdateRealtimeAnimation(0.0f);
                                  });
}

engine::RoutineHandle LoopingRealtimeSTOC::DoNextJump()
{
    if (!HasSittingTimes())
        return {};
    const float from = SittingTime(currentLandingPoint);
    float next = SittingTime(currentLandingPoint + 1);
    // The hop across the end of the lap needs a target later than its start. With sitting times 1,
    // 4 and 7 and a loopDuration of 9, the hop from 7 back to 1 runs from 7 to 10.
    if (from > next)
        next += loopDuration;
    return StartRoutine(JumpTo(from, next, Bound(&LoopingRealtimeSTOC::FinishedJump)));
}

engine::Routine LoopingRealtimeSTOC::StandUp(Callback OnFinished)
{
    // Set before the wait below, which would otherwise end at once.
    SetAnimState(LoopingAnimState::Activating);
    PlayOnce(activateAnim, std::move(OnFinished));
    // The animation's end moves the state on; this routine only lasts as long as the state.
    while (_animState == LoopingAnimState::Activating)
        co_await engine::NextFrame{};
}

engine::Routine LoopingRealtimeSTOC::SitDown(Callback OnFinished)
{
    SetAnimState(LoopingAnimState::Deactivating);
    PlayOnce(deactivateAnim, std::move(OnFinished));
    while (_animState == LoopingAnimState::Deactivating)
        co_await engine::NextFrame{};
}

engine::Routine LoopingRealtimeSTOC::JumpTo(float fromTime, float nextTime, Callback OnFinished)
{
    // Set at the start of every hop, so eventOnFullyWoke is sent once per hop and not just after
    // standing up.
    SetAnimState(LoopingAnimState::Activated);
    // Starting from the exact sitting time drops the previous hop's overshoot and any added lap:
    // after ending just past 10, the next hop begins at 1.
    manualTime = fromTime;
    // The last step is not clamped, so the forced time can pass nextTime by up to one frame's
    // step. OnFinished is called one frame after that step.
    while (manualTime < nextTime)
    {
        manualTime += TimeTypeUtils::GetDeltaTime(TimeType::RealTime) * speed;
        if (StageTimeObjectController* target = controller.Get())
            target->ForceSetTime(manualTime);
        co_await engine::NextFrame{};
    }
    EventExtensions::CallSafe(OnFinished);
}

CharacterAnimator* LoopingRealtimeSTOC::GetAnimator() const
{
    const Character* creature = character.Get();
    return creature ? creature->GetCharacterAnimator() : nullptr;
}

void LoopingRealtimeSTOC::PlayOnce(int32_t animation, Callback OnFinished)
{
    CharacterAnimator* animator = GetAnimator();
    // Without an animator OnFinished is dropped, not called.
    if (!animator)
        return;
    animator->PlayRealtimeAnimationNoPause(animation, std::move(OnFinished), false);
    animator->stageTimeAnimator.UpdateRealtimeAnimation(0.0f);
}

LoopingRealtimeSTOC::Callback LoopingRealtimeSTOC::Bound(void (LoopingRealtimeSTOC::*handler)())
{
    engine::Ref<LoopingRealtimeSTOC> self(this);
    return [self, handler]
    {
        if (LoopingRealtimeSTOC* creature = self.Get())
            (creature->*handler)();
    };
}

float LoopingRealtimeSTOC::SittingTime(int32_t index) const
{
    return ListUtils::GetWrapped(sittingTimes, index);
}

bool LoopingRealtimeSTOC::HasSittingTimes() const
{
    if (!sittingTimes.empty())
        return true;
    // The flag is mutable so that this const query logs the error once per component and not on
    // each call.
    if (!reportedNoSittingTimes)
    {
        reportedNoSittingTimes = true;
        engine::LogErrorFormat(this, "{0}: no sittingTimes; the creature stays where it is", this);
    }
    return false;
}

}  // namespace holms
