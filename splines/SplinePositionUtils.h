#pragma once

#include <optional>

#include "engine/math/MathTypes.h"
#include "splines/SplinePosition.h"

namespace holms
{
struct AxisMask;

/// Operations on spline positions that the whole spline layer shares.
namespace SplinePositionUtils
{
/// `a.CompareTo(b)`: the sort order of position lists.
int Compare(const SplinePosition& a, const SplinePosition& b);
/// Same spline, offset plus the distance; neither clamped nor wrapped.
SplinePosition AddOffset(const SplinePosition& position, float distance);
/// Same spline, offset replaced.
SplinePosition WithOffset(const SplinePosition& position, float offset);
/// A point given in the frame of the position (its world point and orientation) to world space.
engine::Vector3 TransformPoint(const SplinePosition& pos, const engine::Vector3& point);
/// The same with the orientation masked to the mask's axes.
engine::Vector3 TransformPoint(const SplinePosition& pos, const engine::Vector3& point,
                               const AxisMask& axisMask);
/// The offset is the spline's length within 1e-5 (so slightly beyond the end still counts).
bool IsAtSplineEnd(const SplinePosition& position);
/// No answer for positions on different splines; otherwise whether `position` has the smaller offset.
std::optional<bool> IsPositionBefore(const SplinePosition& position, const SplinePosition& other);
/// Where a node lies on a given spline. Without a spline, or for a node that is not on it, logs an
/// error and gives `SplinePosition::undefined`.
SplinePosition GetSplinePosition(const engine::SplineNode* node, engine::Spline* spline);
}  // namespace SplinePositionUtils

}  // namespace holms
