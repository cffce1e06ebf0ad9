#pragma once

#include "engine/math/MathTypes.h"
#include "splines/SplinePosition.h"

namespace engine
{
class Spline;
}

namespace holms
{
class SplineObject;
class StageTimeObjectController;

/// Spline objects and stage-time controllers measured against positions along their splines.
namespace SplineObjectUtils
{
/// The world point `offset` along the object's spline ahead of it; the origin without an object.
engine::Vector3 GetPositionInfrontOfSplineObject(const SplineObject* obj, float offset);
/// The position on the spline nearest a world point; `SplinePosition::undefined` without a spline.
SplinePosition GetClosestSplinePosition(engine::Spline* spline, const engine::Vector3& worldPosition);
/// Whether the controller has already passed the position: its object stands beyond it on the same
/// spline now, or one of its travelled periods on that spline reached beyond it. Strict, so a controller
/// standing exactly at the position has not passed it.
bool IsAfterSplinePosition(StageTimeObjectController* controller, const SplinePosition& position);
}  // namespace SplineObjectUtils

}  // namespace holms
