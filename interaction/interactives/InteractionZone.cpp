/*
 * Picks the activating and the nearby controller of a zone on a spline from the strength its
 * marker gives each of them. Only controllers on the marker's own spline are visited, and the
 * first that qualifies takes the slot. GetActiveStrength asks the marker afresh about the
 * controller held in `activatingController`, so it follows that controller's movement between
 * searches.
 */
#include "interaction/interactives/InteractionZone.h"

#include "engine/log/Log.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void InteractionZone::GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                                std::optional<NearbyController>& nearby)
{
    activating = nullptr;
    nearby.reset();
    InteractiveObject* target = targetObject.Get();
    if (!IsActiveAndEnabled() || !target)
        return;
    const SplineMarker* marker = zone.Get();
    if (!marker)
    {
        if (!reportedMissingMarker)
            engine::LogError("InteractionZone: the zone has no spline marker, so no controller can reach it",
                             this);
        // Remembered so that repeated queries do not log the same error again.
        reportedMissingMarker = true;
        return;
    }

    // Held apart from `nearby` because a usable controller further down the list must still take
    // precedence over an unusable one.
    std::optional<NearbyController> fallback;
    for (const engine::Ref<StageTimeObjectController>& entry :
         SplineNetworkManager::GetControllersOnSpline(marker->splinePosition().spline()))
    {
        StageTimeObjectController* controller = entry.Get();
        if (!controller)
            continue;
        const float strength = marker->GetStrengthOfObject(controller->splineObject());
        if (target->IsInteractable(controller))
        {
            // Activating and being nearby have separate thresholds, so one controller may fill
            // both slots or two may share them.
            if (!activating && strength > kActivatingStrength)
                activating = controller;
            if (!nearby && strength > 0.0f)
                nearby = NearbyController(entry, strength);
            // With both slots filled no later entry can change the result, and the fallback is not
            // consulted.
            if (activating && nearby)
                break;
        }
        else if (!fallback && strength > 0.0f)
        {
            fallback = NearbyController(entry, strength);
        }
    }
    if (!nearby)
        nearby = fallback;
}

float InteractionZone::GetActiveStrength() const
{
    const SplineMarker* marker = zone.Get();
    const StageTimeObjectController* controller = activatingController.Get();
    if (!marker || !controller)
        return 0.0f;
    return marker->GetStrengthOfObject(controller->splineObject());
}

}  // namespace holms
