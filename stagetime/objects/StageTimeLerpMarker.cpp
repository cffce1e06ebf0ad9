/*
 * Compares the object's offset on the marker's spline with that of the previous update and shifts
 * the controller's clock when the marker was crossed in between. Both positions must be on that
 * spline, so an object that has just entered it is not compared until the next update.
 */
#include "stagetime/objects/StageTimeLerpMarker.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace holms
{
namespace
{
// Beyond this change of param within one frame the object has wrapped past the end of a closed spline
// rather than crossed anything.
constexpr float kWrapParamJump = 0.6f;
}  // namespace

void StageTimeLerpMarker::Start()
{
    // Gives the first update a real position to compare with.
    if (controller && controller->splineObject())
        lastTrackedPosition = controller->splineObject()->splinePosition();
}

void StageTimeLerpMarker::Update()
{
    const SplineObject* place = marker.Get();
    StageTimeObjectController* watched = controller.Get();
    const SplineObject* body = watched ? watched->splineObject() : nullptr;
    if (!place || !body)
        return;
    const SplinePosition position = body->splinePosition();
    const engine::Spline* spline = place->spline();
    if (spline && position.spline() == spline && lastTrackedPosition.spline() == spline)
    {
        // A param going from 0.95 to 0.05 changes by 0.9 and counts as a wrap, so no time is added
        // even if the marker was passed.
        if (std::fabs(position.param() - lastTrackedPosition.param()) > kWrapParamJump)
        {
            engine::LogMessage(engine::Format("{0} Looped!", watched->GetName()), watched);
        }
        else
        {
            const float at = place->splineOffset();
            const bool wasBefore = lastTrackedPosition.offset() < at;
            const bool isBefore = position.offset() < at;
            // Standing exactly on the marker counts as past it. With the marker at 5, moving from
            // 4.9 to 5.0 adds the offset and going back to 4.9 takes it off again.
            if (wasBefore && !isBefore)
                watched->AddTime(timeOffset, lerpTime);
            else if (!wasBefore && isBefore)
                watched->AddTime(-timeOffset, lerpTime);
        }
    }
    lastTrackedPosition = position;
}

}  // namespace holms
