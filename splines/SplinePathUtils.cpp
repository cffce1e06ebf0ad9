#include "splines/SplinePathUtils.h"

#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "splines/SplineObject.h"

namespace holms::SplinePathUtils
{
SplinePosition GetSplinePosition(const engine::SplineNode* node)
{
    engine::Spline* spline = node ? node->GetDefaultSpline() : nullptr;
    float param = 0.0f;
    if (!spline || !node->TryGetParameter(spline, param))
        return SplinePosition::undefined;
    return SplinePosition(spline, param * spline->GetLength());
}

int CompareSplineOffsets(const SplineObject* a, const SplineObject* b)
{
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    const float pa = a->splinePosition().param();
    const float pb = b->splinePosition().param();
    return pa < pb ? -1 : (pb < pa ? 1 : 0);
}

}  // namespace holms::SplinePathUtils
