/*
 * Places the object in world space at the spline point that the curve picks for the clock; without
 * a spline it stays where it is.
 */
#include "stagetime/animation/StageTimeSplineMovement.h"

#include "engine/core/Transform.h"

namespace holms
{
void StageTimeSplineMovement::UpdatePositionForStageTime(float stageTime)
{
    if (const engine::Spline* path = spline.Get())
        GetTransform()->SetPosition(path->GetPointAtParam(curve.Evaluate(timeRange.GetParam(stageTime))));
}

}  // namespace holms
