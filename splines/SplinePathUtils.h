#pragma once

#include "foundation/collections/Enumerable.h"
#include "foundation/time/Direction.h"
#include "splines/SplineParamRange.h"
#include "splines/SplinePosition.h"

namespace engine
{
class Collider;
class Spline;
class SplineNode;
}  // namespace engine

namespace holms
{
class SplineObject;

/// Spline positions of nodes and the ordering of spline objects.
namespace SplinePathUtils
{
/// Where the node lies on its default spline; `SplinePosition::undefined` when it is on none.
SplinePosition GetSplinePosition(const engine::SplineNode* node);
/// Orders two spline objects by their params, whatever their splines; a missing object sorts first.
int CompareSplineOffsets(const SplineObject* a, const SplineObject* b);
/// The opposite direction of travel.
Direction Reverse(Direction direction);
/// Each stretch of the spline that runs inside the collider, sampled every `distanceAccuracy` world
/// units (at most 1000 samples along the spline). A stretch still inside at the spline's end gives
/// nothing. The collider must stay alive while the sequence is walked.
Enumerable<SplineParamRange> GetCollisionAreasOnSpline(engine::Spline* spline,
                                                       const engine::Collider* collider,
                                                       float distanceAccuracy);
}  // namespace SplinePathUtils

}  // namespace holms
