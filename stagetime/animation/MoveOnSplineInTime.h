#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/animation/IFloatingStrength.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// Carries an object along a spline in three stretches of a clock (by default stage plus glitch time):
/// an approach from `inSplinePosition` to a safe zone, the crossing of the zone in a middle window
/// centred on `BAKED_TIME`, and the way out to `outSplinePosition`. A floating prop's buoyancy follows
/// `falloutCurve` from the crossing's end on (by default it fades out) and is off while that is 0.
class MoveOnSplineInTime : public engine::Behaviour
{
public:
    void Update() override;

    /// The crossing window on the clock.
    FloatRange GetCenterTimeRange() const;
    /// Where the object stands at a clock reading. Needs `safeZone`.
    float GetTargetSplineOffset(float time) const;
    /// How strongly the object floats after the crossing: `falloutCurve` over the seconds since the
    /// window's end, as a share of `falloutDuration`.
    float GetFalloutStrength(float time) const;

    template <class V>
    void Fields(V& v)
    {
        v("safeZone", safeZone);
        v("inCurve", inCurve);
        v("inDuration", inDuration);
        v("midCurve", midCurve);
        v("midDuration", midDuration);
        v("outCurve", outCurve);
        v("outDuration", outDuration);
        v("bouyancyToLerpOff", bouyancyToLerpOff);
        v("falloutCurve", falloutCurve);
        v("falloutDuration", falloutDuration);
        v("syncMarker", syncMarker);
        v("glitchTimeMarker", glitchTimeMarker);
        v("inSplinePosition", inSplinePosition);
        v("outSplinePosition", outSplinePosition);
        v("timeType", timeType);
        v("BAKED_TIME", BAKED_TIME);
        v("objectToMove", objectToMove);
    }

    engine::Ref<SplineMarker> safeZone;
    engine::AnimationCurve inCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float inDuration = 10.0f;
    engine::AnimationCurve midCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float midDuration = 1.0f;
    engine::AnimationCurve outCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float outDuration = 10.0f;
    /// The floating component whose strength follows `GetFalloutStrength`; off while that is 0.
    engine::Ref<IFloatingStrength> bouyancyToLerpOff;
    engine::AnimationCurve falloutCurve = DefaultFalloutCurve();
    float falloutDuration = 2.0f;
    /// Editor baking input.
    engine::Ref<StageTimeSyncMarker> syncMarker;
    /// Editor baking input: its offset is read as a glitch-clock value.
    engine::Ref<SplineObject> glitchTimeMarker;
    /// Metres on the zone's spline.
    float inSplinePosition = 0.0f;
    float outSplinePosition = 0.0f;
    TimeType timeType = TimeType::AltTime_GlitchedOffset;
    /// Centre of the crossing window on the clock; baked in the editor.
    float BAKED_TIME = 0.0f;
    engine::Ref<SplineObject> objectToMove;

private:
    static engine::AnimationCurve DefaultFalloutCurve();
    /// Editor only: takes the window and the travel ends from the markers.
    void Bake();
    /// Clamped to 0..1; a stretch of no length is already complete.
    static float Progress(float elapsed, float duration);
};

}  // namespace holms
