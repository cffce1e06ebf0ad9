/*
 * Detects when a tracked object has stayed in the marker's range long enough, and drives a hint
 * while it waits. Each update either adds to the hold time and ramps the hint up, or resets the
 * hold and fades the hint out; the two timers reset each other. Once the hold is complete,
 * hasFound stops further updates.
 */
#include "stagetime/paths/HoldMomentSplineMarker.h"

#include "engine/time/Time.h"
#include "foundation/game/GameFlowSignals.h"
#include "foundation/scene/AnimationUtils.h"
#include "input/InputManager.h"

namespace holms
{
void HoldMomentSplineMarker::Awake()
{
    SplineMarker::Awake();
    GameFlowSignals::OnSnapshotResolutionChanged.Add(this,
                                                     &HoldMomentSplineMarker::OnSnapshotResolutionChanged);
}

void HoldMomentSplineMarker::OnDestroy()
{
    // Undoes the subscription from Awake, so the signal does not keep a pointer to a destroyed
    // marker.
    GameFlowSignals::OnSnapshotResolutionChanged.Remove(this,
                                                        &HoldMomentSplineMarker::OnSnapshotResolutionChanged);
    SplineMarker::OnDestroy();
}

void HoldMomentSplineMarker::SetParticlesPlaying(bool play) const
{
    if (ParticleAnimControl* particles = particleAnimControl.Get())
        particles->play = play;
}

void HoldMomentSplineMarker::PlayMode_Update()
{
    SplineMarker::PlayMode_Update();
    const StageTimeObjectController* tracked = trackObject.Get();
    if (hasFound || !tracked)
        return;
    const bool holding = IsInRange(tracked->splineObject()) && !constellationResolving &&
                         !GameFlowSignals::IsPaused() && !InputManager::IsInputBlocked();
    const float before = hintAmount;
    const float delta = engine::Time::GetUnscaledDeltaTime();
    float progress = 0.0f;
    if (!holding)
    {
        // A positive hold time means a hold was under way, so leaving raises the event once.
        if (timeSpentOnHold > 0.0f)
            OnExitedHoldMomentArea.Raise();
        timeSpentOnHold = 0.0f;
        // Taken only on the first frame of a fade, before the timer grows. Leaving at 0.6, a curve
        // value of 0.5 gives a hint of 0.3.
        if (timeSpentFading <= 0.0f)
            startFadeValue = hintAmount;
        timeSpentFading += delta;
        SetParticlesPlaying(false);
        hintAmount = fadeCurve.Evaluate(timeSpentFading) * startFadeValue;
        progress = hintAmount;
    }
    else
    {
        timeSpentFading = 0.0f;
        if (timeSpentOnHold <= 0.0f)
            OnEnteredHoldMomentArea.Raise();
        timeSpentOnHold += delta;
        SetParticlesPlaying(true);
        // Guards the division below. Progress can pass 1 on the last frame: 2.02 s of a 2 s hold
        // gives 1.01.
        if (holdDuration > 0.0f)
        {
            progress = timeSpentOnHold / holdDuration;
            hintAmount = rampUpCurve.Evaluate(progress);
        }
    }
    if (hintAmount != before)
        OnHoldMomentHintAmountChanged.Raise(hintAmount, progress);
    AnimationUtils::SafeSetFloat(targetHoldObjectAnimator, hintAmountParam, hintAmount);
    if (timeSpentOnHold >= holdDuration)
    {
        OnFoundHoldMoment.Raise(this);
        SetParticlesPlaying(false);
        AnimationUtils::SafeSetTrigger(targetHoldObjectAnimator, foundAnimationParam);
        AnimationUtils::SafeSetFloat(targetHoldObjectAnimator, hintAmountParam, 0.0f);
        hasFound = true;
    }
}

}  // namespace holms
