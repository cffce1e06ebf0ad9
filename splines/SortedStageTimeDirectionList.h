#pragma once

#include "splines/SortedSplineObjectList.h"
#include "stagetime/StageTimeDirection.h"

namespace holms
{
/// The stage-time directions on one spline, in spline order.
using SortedStageTimeDirectionList = SortedSplineObjectList<StageTimeDirection>;

}  // namespace holms
