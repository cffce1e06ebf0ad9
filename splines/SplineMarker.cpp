/*
 * Turns an offset into a strength by subtracting the marker's offset, dividing by the sweet-spot
 * size and reading the curve there. The object and position overloads check for the marker's own
 * spline, then hand on the bare offset. The overloads taking a float cannot check, so their caller
 * must pass an offset measured on that spline. Ranges and soft areas run the same mapping
 * backwards, from key times to offsets.
 */
#include "splines/SplineMarker.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
namespace
{
// Shared by the on tests and both soft areas, so the offset where a marker turns on and the end of
// its opening area move together.
constexpr float kOnStrength = 0.999f;
}  // namespace

engine::AnimationCurve SplineMarker::DefaultCurve()
{
    return engine::AnimationCurve(std::vector<engine::Keyframe>{
        {-0.7f, 0.0f}, {-0.51f, 0.8f}, {-0.5f, 1.0f}, {0.5f, 1.0f}, {0.51f, 0.8f}, {0.7f, 0.0f}});
}

// PlayMode_UpdateIsIdle can call a plain marker idle because this only forwards to the base; work
// added here would need that answer changed too.
void SplineMarker::PlayMode_Update()
{
    SplineObject::PlayMode_Update();
}

bool SplineMarker::PlayMode_UpdateIsIdle() const
{
    // The exact type: every type made from a marker is taken to do more than place itself.
    return typeid(*this) == typeid(SplineMarker) ? !updatePositionEveryFrame()
                                                 : SplineObject::PlayMode_UpdateIsIdle();
}

FloatRange SplineMarker::GetRange() const
{
    const std::vector<engine::Keyframe>& keys = curve.GetKeys();
    // A curve without keys (bad content) marks only the marker's own offset.
    const FloatRange times = keys.empty() ? FloatRange() : FloatRange(keys.front().time, keys.back().time);
    // Keys from -0.7 to 0.7 with a size of 2 at offset 10 give 8.6 to 11.4.
    return times * sweetSpotSize + splineOffset();
}

bool SplineMarker::OnMarkerSpline(const SplinePosition& position) const
{
    return position.spline() == spline();
}

bool SplineMarker::IsInRange(const SplineObject* splineObject) const
{
    return splineObject && IsInRange(splineObject->splinePosition());
}

bool SplineMarker::IsInRange(const SplinePosition& position) const
{
    return OnMarkerSpline(position) && GetRange().Contains(position.offset());
}

float SplineMarker::GetStrengthAtOffset(float x) const
{
    // Guards the division below; the negated comparison also catches a NaN size.
    if (!(sweetSpotSize > 0.0f) || !GetRange().Contains(x))
        return 0.0f;
    // With a size of 2 at offset 10, an x of 11.02 is curve time 0.51, the default shoulder of
    // 0.8.
    return curve.Evaluate((x - splineOffset()) / sweetSpotSize);
}

float SplineMarker::GetStrengthAtSplinePosition(const SplinePosition& position) const
{
    return IsInRange(position) ? GetStrengthAtOffset(position.offset()) : 0.0f;
}

float SplineMarker::GetStrengthOfObject(const SplineObject* splineObject) const
{
    return splineObject ? GetStrengthAtSplinePosition(splineObject->splinePosition()) : 0.0f;
}

float SplineMarker::GetSpatialStrength(const SplineObject* splineObject) const
{
    if (!splineObject || !OnMarkerSpline(splineObject->splinePosition()))
        return 0.0f;
    return GetStrengthAtOffset(splineObject->splineOffset());
}

bool SplineMarker::IsOnForObject(const SplineObject* splineObject) const
{
    return GetStrengthOfObject(splineObject) >= kOnStrength;
}

bool SplineMarker::IsOnAtPosition(float x) const
{
    return GetStrengthAtOffset(x) >= kOnStrength;
}

float SplineMarker::GetPercentageThroughSweetSpot(float x) const
{
    if (!(sweetSpotSize > 0.0f))
        return 0.0f;
    // Counted from the marker, not from the start of the range: a size of 2 at offset 10 gives 0.5
    // at 11 and 0 at 9.
    return std::clamp((x - splineOffset()) / sweetSpotSize, 0.0f, 1.0f);
}

float SplineMarker::GetPercentageThroughSweetSpot(const SplineObject* splineObject) const
{
    return splineObject ? GetPercentageThroughSweetSpot(splineObject->splinePosition()) : 0.0f;
}

float SplineMarker::GetPercentageThroughSweetSpot(const SplinePosition& position) const
{
    return OnMarkerSpline(position) ? GetPercentageThroughSweetSpot(position.offset()) : 0.0f;
}

FloatRange SplineMarker::OpeningSoftArea(int steps) const
{
    const std::vector<engine::Keyframe>& keys = curve.GetKeys();
    const float first = keys.empty() ? 0.0f : keys.front().time;
    const float full = AnimationCurveUtils::EstimateFirstTimeAboveValue(curve, kOnStrength, steps);
    return FloatRange(first, full) * sweetSpotSize + splineOffset();
}

FloatRange SplineMarker::ClosingSoftArea(int steps) const
{
    const std::vector<engine::Keyframe>& keys = curve.GetKeys();
    const float last = keys.empty() ? 0.0f : keys.back().time;
    const float full = AnimationCurveUtils::EstimateLastTimeAboveValue(curve, kOnStrength, steps);
    return FloatRange(full, last) * sweetSpotSize + splineOffset();
}

SplinePosition SplineMarker::FromPosition() const
{
    return SplinePosition(spline(), GetRange().from);
}

SplinePosition SplineMarker::ToPosition() const
{
    return SplinePosition(spline(), GetRange().to);
}

}  // namespace holms
