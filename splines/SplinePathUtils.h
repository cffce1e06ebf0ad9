#pragma once

#include "splines/SplinePosition.h"

namespace engine
{
class SplineNode;
}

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
}  // namespace SplinePathUtils

}  // namespace holms
