/*
 * Builds the stage-time periods that take a character to a point on a spline, play an action clip
 * there in three parts and then lead it away. The index from GetPeriodIndex selects the step: 0
 * approaches, 1 blends in, 2 plays the main part, 3 blends out, and other values give the leaving
 * stretch. Each step takes the period made by InitNextPeriod and fills in its end, and the clip
 * steps fix the time first and fit offsets and speeds to it. Pointing a period's direction at this
 * object keeps control here for the period that follows.
 */
#include "characters/animation/CustomLocomotionDirection.h"

#include "characters/animation/LocomotionDirection.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// The action clip and the numbers every period takes from it. A clip of no length (a missing entry,
// or one authored so) gives ratios and a speed of 0 instead of divisions by zero.
struct ActionClip
{
    CharacterData::AnimationData data;
    // Not owned. It may be null, in which case the branches that use the root motion curve are
    // skipped.
    const CharacterData* table = nullptr;
    /// Seconds.
    float length = 0.0f;
    /// Metres over the whole clip.
    float distance = 0.0f;

    float Ratio(float seconds) const { return length > 0.0f ? seconds / length : 0.0f; }
    bool HasCurve() const { return data.rootMotionCurve.GetLength() > 0; }
    // Takes a fraction of the clip's time and gives the fraction of its distance covered by then.
    float Curve(float ratio) const { return data.rootMotionCurve.Evaluate(ratio); }
};

// 2 × distance ÷ duration less the speed at the other end: the end speed that covers the period's
// distance in its time with a linear change of speed.
float OtherEndSpeed(const StageTimePeriod& period, float knownSpeed)
{
    const float duration = period.duration();
    // For 3 m in 2 s with a known speed of 1, the other end needs 2 * 3 / 2 - 1 = 2, which
    // averages the required 1.5 m/s.
    return duration > 0.0f ? 2.0f * period.distance() / duration - knownSpeed : 0.0f;
}
}  // namespace

float CustomLocomotionDirection::CalculateSpeedForSplineObject(const SplineObject* splineObject,
                                                               int32_t movementSpeedIndex) const
{
    return LocomotionUtils::SpeedAt(splineObject, movementSpeedIndex);
}

StageTimePeriod CustomLocomotionDirection::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    StageTimePeriod period(0.0f, splinePosition(), CalculateSpeedForSplineObject(body, actionMovementIndex),
                           actionMovementIndex);
    period.direction.Reset(this);
    return period;
}

StageTimePeriod CustomLocomotionDirection::InternalGenerateNextPeriod(const PeriodPointer& previous,
                                                                      StageTimeObjectController* controller)
{
    StageTimePeriod period = previous.InitNextPeriod();
    if (!period.spline)
        return StageTimePeriod();
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    const int32_t index = GetPeriodIndex(previous);

    if (index == 0)
    {
        period.final.offset = splineOffset();
        period.final.speed = CalculateSpeedForSplineObject(body, approachMovementIndex);
        period.final.movementSpeedIndex = approachMovementIndex;
        // Here the end offset and speed are settled first and the time is derived from them; the
        // clip periods below fix the time and derive a speed instead.
        period.final.time = period.initial.time + period.CalculateDuration();
        period.direction.Reset(this);
        return period;
    }

    ActionClip clip;
    clip.table = LocomotionUtils::DataOf(controller);
    if (clip.table)
        clip.data =
            clip.table->GetAnimation(clip.table->MapMovementSpeedToAnimationIdentifier(actionMovementIndex));
    clip.length = clip.data.clipLength;
    clip.distance = clip.data.movementDistance;
    // The leaving period takes nothing from the clip, so a missing length isn't reported for it.
    if (clip.length <= 0.0f && index <= 3)
    {
        engine::LogError(
            engine::Format("{0}: the action clip {1} has no length", GetName(), clip.data.ToString()), this);
    }
    const float inEnd = clip.Ratio(blendInTime);
    // For a 4 s clip with 1 s of blend in and 0.5 s of blend out, inEnd is 0.25 and outStart is
    // 0.875. Without a length they become 0 and 1.
    const float outStart = 1.0f - clip.Ratio(blendOutTime);

    if (index == 1)
    {
        period.final.animationIdentifier = clip.data.identifier;
        period.final.movementSpeedIndex = actionMovementIndex;
        period.final.time = period.initial.time + blendInTime;
        if (clip.HasCurve() && clip.table)
        {
            // If a 2 m clip's curve reads 0.1 at inEnd, this part covers 0.2 m. The override is
            // cut to the same span of the clip, so the motion within the period matches its end
            // offset.
            period.final.offset = period.initial.offset + clip.distance * clip.Curve(inEnd);
            period.SetRootMotionOverride(clip.table->GetCachedCurveData(clip.data.identifier, 0.0f, inEnd));
        }
        else
        {
            period.final.offset = period.initial.offset + clip.distance * clip.Ratio(blendInTime);
        }
        // The approach has already fixed the starting speed, so the end speed is the one solved
        // for. It depends on the final time and offset set above.
        period.final.speed = OtherEndSpeed(period, period.initial.speed);
        period.final.animationMovementLoopTime = inEnd;
        period.direction.Reset(this);
        return period;
    }

    if (index == 2)
    {
        for (StageTimePeriod::Moment* moment : {&period.initial, &period.final})
        {
            moment->animationIdentifier = clip.data.identifier;
            moment->movementSpeedIndex = actionMovementIndex;
        }
        period.initial.animationMovementLoopTime = inEnd;
        period.final.animationMovementLoopTime = outStart;
        // What remains between the blends: 4 - (1 + 0.5) = 2.5 s in the example above.
        period.final.time = period.initial.time + (clip.length - (blendInTime + blendOutTime));
        float speed = 0.0f;
        if (clip.data.useRootMotionCurve && clip.table)
        {
            period.SetRootMotionOverride(
                clip.table->GetCachedCurveData(clip.data.identifier, inEnd, outStart));
            // With curve values of 0.1 and 0.9, a 2 m clip covers 1.6 m here. When all three parts
            // use the curve, their shares add up to exactly the clip's distance.
            period.final.offset =
                period.initial.offset + clip.distance * (clip.Curve(outStart) - clip.Curve(inEnd));
            const float duration = period.duration();
            // The mean speed, given to both ends below: 1.6 m in 2.5 s is 0.64 m/s.
            speed = duration > 0.0f ? period.distance() / duration : 0.0f;
        }
        else
        {
            period.final.offset = period.initial.offset + clip.distance;
            speed = CalculateSpeedForSplineObject(body, actionMovementIndex);
        }
        period.initial.speed = speed;
        period.final.speed = speed;
        period.direction.Reset(this);
        return period;
    }

    if (index == 3)
    {
        period.final.time = period.initial.time + blendOutTime;
        if (clip.HasCurve() && clip.table)
        {
            period.final.offset = period.initial.offset + clip.distance * (1.0f - clip.Curve(outStart));
            period.SetRootMotionOverride(
                clip.table->GetCachedCurveData(clip.data.identifier, outStart, 1.0f));
        }
        else
        {
            period.final.offset = period.initial.offset + clip.distance * clip.Ratio(blendOutTime);
        }
        period.final.speed = CalculateSpeedForSplineObject(body, exitMovementIndex);
        period.final.movementSpeedIndex = exitMovementIndex;
        // The reverse of the blend in: the exit speed is fixed, so the starting speed is solved
        // for. Covering 0.2 m in 0.5 s and ending at rest needs 0.8 m/s at the start.
        period.initial.speed = OtherEndSpeed(period, period.final.speed);
        // Standing still at the exit keeps control for the leaving period; otherwise the controller
        // walks on from here.
        if (exitMovementIndex == 0)
            period.direction.Reset(this);
        return period;
    }

    // Measured from the start of the preceding period, not its end, so leaveDistance includes the
    // ground that period covered. If it started at 10 and ended at 10.2, a leaveDistance of 3 ends
    // at 13, leaving 2.8 to go. A shorter leaveDistance than that period's own distance puts the
    // end behind the start, which is logged, but the period is still returned.
    period.final.offset = previous.Current().initial.offset + leaveDistance;
    if (period.initial.offset > period.final.offset)
        engine::LogError(engine::Format("Stagetime period goes backwards!:{0}", period.ToString()), this);
    const StageTimePeriod before = GetPreviousPeriodBeforeThis(previous);
    if (before.IsValid())
    {
        // Brings the character back to the pace it had before; without such a period, the
        // controller's starting values are used.
        period.final.speed = before.final.speed;
        period.final.movementSpeedIndex = before.final.movementSpeedIndex;
    }
    else
    {
        period.final.speed = controller ? controller->GetStartingSpeed() : 0.0f;
        period.final.movementSpeedIndex = controller ? controller->startingSpeed : 1;
    }
    period.final.time = period.initial.time + period.CalculateDuration();
    // Unlike the steps before it, this one doesn't set the direction to this object, as its part
    // ends here.
    return period;
}

}  // namespace holms
