/*
 * Turns a clock reading into an offset on a spline and a floating strength, both recomputed from
 * scratch each frame, so the clock may jump or run backwards. GetCenterTimeRange is the shared
 * reference: the approach is measured back from its start, the way out and the fallout forward
 * from its end. Outside play, Bake refreshes the stored times and positions before they are read.
 */
#include "stagetime/animation/MoveOnSplineInTime.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void MoveOnSplineInTime::Update()
{
    if (!engine::Application::IsPlaying())
        Bake();
    const float time = TimeTypeUtils::GetTime(timeType);
    SplineObject* moved = objectToMove.Get();
    if (safeZone.Get() && moved)
        moved->SetSplineOffset(GetTargetSplineOffset(time));
    if (IFloatingStrength* floating = bouyancyToLerpOff.Get())
    {
        const float strength = GetFalloutStrength(time);
        floating->SetFloatingStrength(strength);
        floating->SetFloatingEnabled(strength > 0.0f);
    }
}

FloatRange MoveOnSplineInTime::GetCenterTimeRange() const
{
    // BAKED_TIME 30 with midDuration 4 gives a window from 28 to 32.
    return FloatRange(BAKED_TIME - midDuration / 2.0f, BAKED_TIME + midDuration / 2.0f);
}

float MoveOnSplineInTime::GetTargetSplineOffset(float time) const
{
    const SplineMarker* zone = safeZone.Get();
    if (!zone)
        return inSplinePosition;
    const FloatRange window = GetCenterTimeRange();
    const FloatRange zoneRange = zone->GetRange();
    if (window.Contains(time))
        return zoneRange.GetValue(midCurve.Evaluate(window.GetParam(time)));
    // The approach is timed by what remains until the window: with inDuration 10 and 2.5 s to go,
    // inCurve is read at 0.75. Earlier than inDuration before the window it stays at 0.
    if (time < window.from)
        return FloatRange(inSplinePosition, zoneRange.from)
            .GetValue(inCurve.Evaluate(1.0f - Progress(window.from - time, inDuration)));
    return FloatRange(zoneRange.to, outSplinePosition)
        .GetValue(outCurve.Evaluate(Progress(time - window.to, outDuration)));
}

float MoveOnSplineInTime::GetFalloutStrength(float time) const
{
    // Before the window ends the elapsed time is negative and clamps to 0, so the curve's starting
    // value applies.
    return falloutCurve.Evaluate(Progress(time - GetCenterTimeRange().to, falloutDuration));
}

engine::AnimationCurve MoveOnSplineInTime::DefaultFalloutCurve()
{
    return AnimationCurveUtils::EaseInDown();
}

void MoveOnSplineInTime::Bake()
{
    StageTimeSyncMarker* marker = syncMarker.Get();
    const SplineObject* glitch = glitchTimeMarker.Get();
    SplineMarker* zone = safeZone.Get();
    if (marker && zone && glitch)
        BAKED_TIME = marker->SafeGetStageTimeOfMarker() + glitch->splineOffset();
    if (zone)
    {
        inSplinePosition = 0.0f;
        outSplinePosition = zone->spline() ? zone->spline()->GetLength() : 0.0f;
    }
}

float MoveOnSplineInTime::Progress(float elapsed, float duration)
{
    // The negated test also catches a NaN duration. With inDuration 0 the approach reads inCurve
    // at 0 until the window opens.
    if (!(duration > 0.0f))
        return elapsed >= 0.0f ? 1.0f : 0.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace holms
