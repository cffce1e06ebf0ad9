#pragma once

#include "splines/SortedSplineObjectList.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
/// The stage-time blockers on one spline, in spline order.
using SortedStageTimeBlockerList = SortedSplineObjectList<StageTimeBlocker>;

}  // namespace holms
