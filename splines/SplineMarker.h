#pragma once

#include "engine/curve/AnimationCurve.h"
#include "foundation/math/FloatRange.h"
#include "splines/SplineObject.h"

namespace holms
{
/// A spline object with a strength curve around its position. A controller on the same spline gets a
/// strength between 0 and 1 from it and counts as fully inside (on) at 0.999 or more. The curve's time is
/// the distance from the marker in sweet-spot sizes; all offsets are world units on the marker's spline.
class SplineMarker : public SplineObject
{
public:
    void PlayMode_Update() override;
    /// A marker's own update only places it, so a marker that is not placed every frame has nothing to
    /// do in a frame; a type made from a marker may do more in its update, and is asked every frame.
    bool PlayMode_UpdateIsIdle() const override;

    /// The curve's first to last key time, times `sweetSpotSize`, around the marker's offset.
    FloatRange GetRange() const;
    /// On the marker's spline with the offset inside `GetRange()`, ends included.
    bool IsInRange(const SplineObject* splineObject) const;
    bool IsInRange(const SplinePosition& position) const;

    /// The curve at the offset's distance in sweet-spot sizes; 0 outside the range or for a sweet spot
    /// of no size.
    float GetStrengthAtOffset(float x) const;
    float GetStrengthAtSplinePosition(const SplinePosition& position) const;
    /// 0 for no object.
    float GetStrengthOfObject(const SplineObject* splineObject) const;
    /// 0 for no object or one on another spline.
    float GetSpatialStrength(const SplineObject* splineObject) const;
    bool IsOnForObject(const SplineObject* splineObject) const;
    bool IsOnAtPosition(float x) const;

    /// How far past the marker the offset is, in sweet-spot sizes, within 0..1: 0 at and before the
    /// marker, 1 one sweet-spot size past it. 0 for a sweet spot of no size.
    float GetPercentageThroughSweetSpot(float x) const;
    /// 0 for no object or one on another spline.
    float GetPercentageThroughSweetSpot(const SplineObject* splineObject) const;
    float GetPercentageThroughSweetSpot(const SplinePosition& position) const;

    /// From the curve's first key to where it first reaches full strength (estimated over `steps`
    /// samples), in offsets on the marker's spline.
    FloatRange OpeningSoftArea(int steps) const;
    /// From where the curve last holds full strength to its last key.
    FloatRange ClosingSoftArea(int steps) const;

    /// Where the range begins and ends, on the marker's spline.
    SplinePosition FromPosition() const;
    SplinePosition StartSplinePosition() const { return FromPosition(); }
    SplinePosition ToPosition() const;
    SplinePosition EndSplinePosition() const { return ToPosition(); }

    template <class V>
    void Fields(V& v)
    {
        SplineObject::Fields(v);
        v("curve", curve);
        v("sweetSpotSize", sweetSpotSize);
    }

    /// Full strength within half a sweet spot either side, a shoulder of 0.8 just outside, nothing beyond
    /// 0.7.
    engine::AnimationCurve curve = DefaultCurve();
    /// World units per unit of curve time.
    float sweetSpotSize = 1.0f;

    static engine::AnimationCurve DefaultCurve();

private:
    bool OnMarkerSpline(const SplinePosition& position) const;
};

}  // namespace holms
