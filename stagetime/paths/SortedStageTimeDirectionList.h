#pragma once

#include "splines/SortedSplineObjectList.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
/// The stage-time directions on one spline, in spline order.
using SortedStageTimeDirectionList = SortedSplineObjectList<StageTimeDirection>;

}  // namespace holms
