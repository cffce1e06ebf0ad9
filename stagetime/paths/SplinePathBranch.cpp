/*
 * Sends every controller to the outbound position on one stored exit spline. Both ways of changing
 * that exit finish with `PathChanges::Note`, because plans made with the old exit are then stale.
 */
#include "stagetime/paths/SplinePathBranch.h"

#include "splines/PathChanges.h"

namespace holms
{
SplinePosition SplinePathBranch::GetOutboundSplinePositionForController(StageTimeObjectController*)
{
    return GetOutboundPositionOnSpline(outSpline.Get());
}

void SplinePathBranch::SetExitSpline(engine::Spline* spline)
{
    outSpline.Reset(spline);
    PathChanges::Note();
}

void SplinePathBranch::SwitchExit()
{
    const std::vector<SplinePosition>& outbound = GetAllOutboundSplinePositionsSortedFast();
    // A node at the end of every spline it lies on has nowhere to switch to.
    if (outbound.empty())
        return;
    int index = -1;
    const engine::Spline* current = outSpline.Get();
    for (size_t i = 0; i < outbound.size(); ++i)
    {
        if (current && outbound[i].spline() == current)
        {
            index = static_cast<int>(i);
            break;
        }
    }
    // An exit missing from the list leaves the index at -1, so -1 + 1 picks entry 0. With three
    // entries, index 2 gives 3 % 3 = 0.
    const size_t next = static_cast<size_t>(index + 1) % outbound.size();
    outSpline.Reset(outbound[next].spline());
    PathChanges::Note();
}

}  // namespace holms
