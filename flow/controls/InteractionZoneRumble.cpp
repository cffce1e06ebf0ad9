/*
 * Plays a one-shot rumble when a zone starts or stops offering its object, limited to a fixed set
 * of interactables. The handlers listen to static events of InteractionZoneBase, so one instance
 * hears zones it holds no reference to. Both pass the zone through Qualifies before they ask the
 * rumble manager for a one-shot. The class keeps no state; its subscriptions last from Awake to
 * OnDestroy.
 */
#include "flow/controls/InteractionZoneRumble.h"

#include "flow/controls/RumbleManager.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"

namespace holms
{
void InteractionZoneRumble::Awake()
{
    InteractionZoneBase::OnBecomeInteractive.Add(this, &InteractionZoneRumble::OnBecomeInteractive);
    InteractionZoneBase::OnEndedInteractive.Add(this, &InteractionZoneRumble::OnEndedInteractive);
}

// The events are static and can outlive this component, so both subscriptions from Awake are taken
// back here.
void InteractionZoneRumble::OnDestroy()
{
    InteractionZoneBase::OnBecomeInteractive.Remove(this, &InteractionZoneRumble::OnBecomeInteractive);
    InteractionZoneBase::OnEndedInteractive.Remove(this, &InteractionZoneRumble::OnEndedInteractive);
}

bool InteractionZoneRumble::Qualifies(const InteractionZoneBase* zone)
{
    if (!zone)
        return false;
    InteractiveObject* target = zone->targetObject.Get();
    if (!target)
        return false;
    // A proxy is judged by the object it moves and passes only for a lantern safe house. A proxy
    // around a chime gives false, although a bare chime passes below. An empty reference gives
    // false too, since casting null yields null.
    if (auto* proxy = dynamic_cast<StageTimeInteractiveObject*>(target))
        return dynamic_cast<InteractiveLanternSafeHouse*>(proxy->movingInteactable.Get()) != nullptr;
    return dynamic_cast<InteractiveLanternSafeHouse*>(target) || dynamic_cast<EndBeacon*>(target) ||
           dynamic_cast<InteractiveGlitchPanel*>(target) || dynamic_cast<InteractiveLightBridge*>(target) ||
           dynamic_cast<InteractiveChime*>(target);
}

void InteractionZoneRumble::OnBecomeInteractive(InteractionZoneBase* zone,
                                                StageTimeObjectController* /*controller*/)
{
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
