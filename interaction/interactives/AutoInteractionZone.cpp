/*
 * Detects a controller passing a marker by comparing its spline position in this update with the
 * one stored at the last. PlayMode_Update keeps one stored position per controller and calls
 * TriggerCrossingPoint with a signed offset, which shifts the controller's time before using the
 * target. Start and PlayMode_Link both empty the store, so the first update after either only
 * records positions.
 */
#include "interaction/interactives/AutoInteractionZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void AutoInteractionZone::Start()
{
    controllerTracking.clear();
}

void AutoInteractionZone::PlayMode_Link()
{
    controllerTracking.clear();
}

void AutoInteractionZone::PlayMode_Update()
{
    const SplineMarker* zoneMarker = marker.Get();
    for (const engine::Ref<StageTimeObjectController>& entry : controllersOnSpline)
    {
        StageTimeObjectController* controller = entry.Get();
        if (!controller)
            break;
        const SplineObject* body = controller->splineObject();
        if (!body)
            continue;
        const SplinePosition now = body->splinePosition();
        auto tracked =
            std::find_if(controllerTracking.begin(), controllerTracking.end(),
                         [controller](const auto& item) { return item.first.Get() == controller; });
        if (tracked == controllerTracking.end())
        {
            // A first sighting has no earlier position to compare with, so it cannot count as a
            // crossing.
            controllerTracking.emplace_back(entry, now);
            continue;
        }
        const SplinePosition old = tracked->second;
        // Stored before the checks below, so an update they skip does not leave an outdated
        // position for the next comparison.
        tracked->second = now;
        if (!zoneMarker)
            continue;
        const SplinePosition markerPosition = zoneMarker->splinePosition();
        if (!now.spline() || now.spline() != markerPosition.spline())
            continue;
        // On a looped spline the parameter wraps: going from 0.95 to 0.05 is a change of 0.9,
        // above the limit, and would otherwise read as a backward crossing of a marker in between.
        if (std::fabs(now.param() - old.param()) > kLoopParamJump)
        {
            engine::LogMessage(engine::Format("{0} Looped over {1}!", controller->GetName(), GetName()),
                               this);
            continue;
        }
        // A controller exactly on the marker counts as past it. With the marker at 10, moving from
        // 9.8 to 10 crosses forwards and moving from 10 to 9.8 crosses backwards.
        const bool wasBefore = old.offset() < markerPosition.offset();
        const bool isBefore = now.offset() < markerPosition.offset();
        if (wasBefore && !isBefore)
            TriggerCrossingPoint(controller, timeOffset);
        else if (!wasBefore && isBefore)
            TriggerCrossingPoint(controller, -timeOffset);
    }
}

void AutoInteractionZone::TriggerCrossingPoint(StageTimeObjectController* controller, float offset)
{
    if (!controller)
        return;
    controller->AddTime(offset, lerpTime);
    if (!engine::Application::IsPlaying() || !IsActiveAndEnabled())
        return;
    if (InteractiveObject* target = targetObject.Get())
        target->Interact(controller);
}

}  // namespace holms
