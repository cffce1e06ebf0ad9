/*
 * Uses the controller's character identifier as an index into a list of exit splines, then looks
 * the chosen spline up among the node's outbound positions.
 */
#include "stagetime/paths/SplinePathFilter.h"

#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
SplinePosition SplinePathFilter::GetOutboundSplinePositionForController(StageTimeObjectController* controller)
{
    if (!controller)
        return SplinePosition::undefined;
    const int index = static_cast<int>(controller->characterIdentifier());
    if (index < 0 || index >= static_cast<int>(characterExit.size()))
        return SplinePosition::undefined;
    const engine::Spline* exit = characterExit[static_cast<size_t>(index)].Get();
    if (!exit)
        return SplinePosition::undefined;
    // An exit that doesn't leave this node also ends as undefined.
    return GetOutboundPositionOnSpline(exit);
}

}  // namespace holms
