/*
 * Plays one rumble effect when an interaction zone that leads to an EndBeacon becomes interactive,
 * and another when that ends. It listens to events of the zone class, not of one zone, so each
 * handler filters by the zone's target before it asks RumbleManager to play.
 */
#include "input/InteractionZoneRumble.h"

#include "input/RumbleManager.h"
#include "interaction/EndBeacon.h"
#include "interaction/InteractionZoneBase.h"
#include "interaction/InteractiveObject.h"

namespace holms
{
void InteractionZoneRumble::Awake()
{
    InteractionZoneBase::OnBecomeInteractive.Add(this, &InteractionZoneRumble::OnBecomeInteractive);
    InteractionZoneBase::OnEndedInteractive.Add(this, &InteractionZoneRumble::OnEndedInteractive);
}

void InteractionZoneRumble::OnDestroy()
{
    // Must mirror the Add calls in Awake, or the events would keep handlers bound to a destroyed
    // component.
    InteractionZoneBase::OnBecomeInteractive.Remove(this, &InteractionZoneRumble::OnBecomeInteractive);
    InteractionZoneBase::OnEndedInteractive.Remove(this, &InteractionZoneRumble::OnEndedInteractive);
}

bool InteractionZoneRumble::Qualifies(const InteractionZoneBase* zone)
{
    if (!zone)
        return false;
    // A zone whose target is unset or gone never rumbles. The cast below also accepts classes
    // derived from EndBeacon.
    InteractiveObject* target = zone->targetObject.Get();
    if (!target)
        return false;
    // The lantern safe house, glitch panels, light bridges, chimes and the stage-time proxy of a moving
    // safe house join this test as those interactables are built.
    return dynamic_cast<EndBeacon*>(target) != nullptr;
}

void InteractionZoneRumble::OnBecomeInteractive(InteractionZoneBase* zone,
                                                StageTimeObjectController* /*controller*/)
{
    // Looked up on each event, so the manager may come and go; without one the event passes
    // silently.
    RumbleManager* manager = RumbleManager::instance();
    if (manager && Qualifies(zone))
        manager->PlayOneShot(manager->enterInteractionZone);
}

void InteractionZoneRumble::OnEndedInteractive(InteractionZoneBase* zone,
                                               StageTimeObjectController* /*controller*/)
{
    RumbleManager* manager = RumbleManager::instance();
    if (manager && Qualifies(zone))
        manager->PlayOneShot(manager->exitInteractionZone);
}

}  // namespace holms
