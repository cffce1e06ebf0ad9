/*
 * Finds, in one pass, the usable controller inside a collider and a controller close enough to
 * report with a weight. The pass runs over a list taken once in Start, so a controller that joins
 * the network later is not watched. List order decides between candidates: the first that
 * qualifies wins, even if a later one is closer.
 */
#include "interaction/interactives/InteractionTriggerZone.h"

#include "engine/log/Log.h"
#include "foundation/scene/SceneObjectQueries.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void InteractionTriggerZone::Start()
{
    controllers = SplineNetworkManager::GetAllControllers();
}

void InteractionTriggerZone::GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                                       std::optional<NearbyController>& nearby)
{
    // Both results are emptied first, so each early return reports nobody.
    activating = nullptr;
    nearby.reset();
    if (!IsActiveAndEnabled())
        return;
    const engine::Collider* volume = collider.Get();
    if (!volume)
    {
        if (!reportedMissingCollider)
            engine::LogError(
                "InteractionTriggerZone: the zone has no collider, so no controller can reach it", this);
        reportedMissingCollider = true;
        return;
    }
    InteractiveObject* target = targetObject.Get();

    bool foundNearby = false;
    bool foundOther = false;
    for (const engine::Ref<StageTimeObjectController>& entry : controllers)
    {
        StageTimeObjectController* controller = entry.Get();
        const SplineObject* body = controller ? controller->splineObject() : nullptr;
        if (!body)
            continue;
        const engine::Vector3 position = body->GetPosition();
        // Without a target no controller is usable: nothing activates, but a close one can still
        // be reported as nearby.
        const bool usable = target && target->IsInteractable(controller);
        if (usable && !activating && SceneObjectUtils::IsPositionInsideCollider(*volume, position))
            activating = controller;
        // Once a usable neighbour is known the fallback is no longer needed, so an unusable
        // controller is passed over before its distance is measured.
        if (foundNearby && (!usable || foundOther))
            continue;
        const float distance = SceneObjectUtils::DistanceFrom(*volume, position);
        // The edge itself still counts: with a buffer of 2, a distance of 0.5 weighs 0.75 and a
        // distance of 2 is reported with weight 0.
        if (distance > bufferSize)
            continue;
        if (usable && !foundNearby)
        {
            nearbyZoneController = NearbyController(entry, WeightAt(distance));
            foundNearby = true;
        }
        else if (!usable && !foundOther)
        {
            nonInteractiveNearbyZoneController = NearbyController(entry, WeightAt(distance));
            foundOther = true;
        }
    }
    if (foundNearby)
        nearby = nearbyZoneController;
    else if (foundOther)
        nearby = nonInteractiveNearbyZoneController;
}

float InteractionTriggerZone::WeightAt(float distance) const
{
    // Keeps the division below from running with a zero buffer.
    if (!(bufferSize > 0.0f))
        return 1.0f;
    return 1.0f - distance / bufferSize;
}

}  // namespace holms
