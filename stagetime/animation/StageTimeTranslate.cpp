/*
 * Sets the local position afresh from the clock on each call, as a blend between two fixed points.
 */
#include "stagetime/animation/StageTimeTranslate.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace holms
{
void StageTimeTranslate::UpdatePositionForStageTime(float stageTime)
{
    // The inner clamp holds the ends of the window; the outer one cuts a curve's overshoot, so a
    // value of 1.2 still lands on `to`.
    const float eased =
        std::clamp(curve.Evaluate(std::clamp(timeRange.GetParam(stageTime), 0.0f, 1.0f)), 0.0f, 1.0f);
    GetTransform()->SetLocalPosition(from + (to - from) * eased);
}

}  // namespace holms
