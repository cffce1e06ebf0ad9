/*
 * Works out presence once per frame and writes it to every wire, whether or not it changed since
 * the last frame. The first tracked transform found inside ends the search, and with nothing
 * tracked the answer is absent.
 */
#include "interaction/triggers/ProximityTriggerActivator.h"

#include "engine/log/Log.h"
#include "foundation/scene/SceneObjectQueries.h"

namespace holms
{
void ProximityTriggerActivator::Update()
{
    // Without its volume it cannot tell presence from absence, so it leaves its targets alone.
    if (!triggerVolume)
    {
        if (!reportedMissingVolume)
            engine::LogError("ProximityTriggerActivator has no trigger volume", this);
        reportedMissingVolume = true;
        return;
    }
    const bool present = IsPresent();
    // While something is present, an entry with turnOnWhenPresent gets true and one without it
    // gets false; on absence the two swap.
    for (const Activations& entry : activations)
        entry.target.SetIsActivated(entry.turnOnWhenPresent ? present : !present);
}

bool ProximityTriggerActivator::IsPresent() const
{
    const engine::Collider* volume = triggerVolume.Get();
    if (!volume)
        return false;
    for (const engine::Ref<engine::Transform>& tracked : trackObjects)
    {
        // A tracked object that is gone is skipped, so it counts as absent and does not hide the
        // others.
        if (const engine::Transform* transform = tracked.Get())
        {
            if (SceneObjectUtils::IsPositionInsideCollider(*volume, transform->GetPosition()))
                return true;
        }
    }
    return false;
}

}  // namespace holms
