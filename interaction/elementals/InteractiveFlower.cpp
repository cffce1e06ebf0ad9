/*
 * Runs a flower's cycle of growing a glob, showing its state and giving it away. Start hooks the
 * events and grows the first glob, Update regrows one while the flower is open and empty, and
 * DoInteract sends the held glob to a lantern. Activation, nearby controllers and a newly received
 * glob all lead to UpdateFacade, which derives the glob's look from the current fields.
 */
#include "interaction/elementals/InteractiveFlower.h"

#include "foundation/behaviours/EventExtensions.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/ElementalManager.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
void InteractiveFlower::Start()
{
    if (ElementalContainer* slot = elementalArea.Get())
    {
        slot->OnRecievedElemental.Add(this, &InteractiveFlower::OnSlotReceived);
        // Remembers the slot that was actually subscribed to, so OnDestroy unhooks and empties
        // that one even if elementalArea has changed since.
        listenedSlot.Reset(slot);
    }
    OnActivated.Add(this, &InteractiveFlower::UpdateFacade);
    OnDeactivated.Add(this, &InteractiveFlower::UpdateFacade);
    // Comes after the subscriptions so that the first glob's arrival already updates its look. It
    // does not depend on the flower being open, so one that starts closed holds a glob too.
    Spawn();
}

void InteractiveFlower::Update()
{
    const ElementalContainer* slot = elementalArea.Get();
    // While closed or occupied the timer keeps its value instead of counting on.
    if (!IsOpen() || (slot && slot->HasElemental()))
        return;
    spawnTimer += StageTimeManager::GetDeltaTime(TimeType::RealTime);
    if (spawnTimer > spawnSeconds)
    {
        Spawn();
        spawnTimer -= spawnSeconds;
    }
}

void InteractiveFlower::OnDestroy()
{
    if (ElementalContainer* slot = listenedSlot.Get())
    {
        slot->OnRecievedElemental.Remove(this, &InteractiveFlower::OnSlotReceived);
        slot->KillAll();
    }
    listenedSlot.Reset();
    OnActivated.Remove(this, &InteractiveFlower::UpdateFacade);
    OnDeactivated.Remove(this, &InteractiveFlower::UpdateFacade);
}

bool InteractiveFlower::WillAutoActivateForController(StageTimeObjectController*)
{
    return IsOpen();
}

void InteractiveFlower::ControllerExitedNearby(StageTimeObjectController* controller)
{
    LanternInteractiveObject::ControllerExitedNearby(controller);
    _controllerNearby = false;
    _controllerNearbyWeight = 0.0f;
    UpdateFacade();
}

void InteractiveFlower::ControllerEnteredNearby(StageTimeObjectController* controller, float weight,
                                                bool interactive)
{
    LanternInteractiveObject::ControllerEnteredNearby(controller, weight, interactive);
    _controllerNearby = interactive;
    // A controller that is near but cannot interact counts as absent, so the glob does not get
    // excited about it.
    _controllerNearbyWeight = interactive ? weight : 0.0f;
    UpdateFacade();
}

bool InteractiveFlower::IsInteractable(StageTimeObjectController*, LanternHolder* holder)
{
    return IsOpen() && HasElementals() && holder && holder->CanTakeElement();
}

bool InteractiveFlower::DoInteract(StageTimeObjectController*, LanternHolder* holder)
{
    const ElementalContainer* slot = elementalArea.Get();
    Elemental* glob = slot ? slot->GetElement() : nullptr;
    if (!glob)
        return false;
    // Cleared because the glob is leaving: the next one grown here starts calm until a controller
    // is reported nearby again.
    _controllerNearby = false;
    _controllerNearbyWeight = 0.0f;
    glob->TransferToLantern(holder ? holder->lantern.Get() : nullptr);
    // Regrowth waits from the moment of the pick-up, whatever time had been counted before.
    spawnTimer = 0.0f;
    return true;
}

void InteractiveFlower::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    // Stored before the event is raised, because UpdateFacade listens to it and reads the new
    // state. Setting the same value again raises nothing.
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

bool InteractiveFlower::HasLight() const
{
    return IsOpen() && HasElementals();
}

bool InteractiveFlower::HasElementals() const
{
    const ElementalContainer* slot = elementalArea.Get();
    return slot && slot->HasElemental();
}

void InteractiveFlower::Spawn()
{
    const ElementalContainer* slot = elementalArea.Get();
    if (slot && !slot->HasElemental())
    {
        if (ElementalManager* manager = ElementalManager::instance())
            manager->SpawnOnFlower(this);
    }
    spawnTimer = 0.0f;
}

void InteractiveFlower::UpdateFacade()
{
    const ElementalContainer* slot = elementalArea.Get();
    const Elemental* glob = slot ? slot->GetElement() : nullptr;
    StarLightGlob* facade = glob ? glob->facade() : nullptr;
    // An empty slot has nothing to show; the next glob gets its look when the slot reports
    // receiving it.
    if (!facade)
        return;
    facade->holder(IsOpen() ? StarLightGlob::LightHolder::FlowerOpen
                            : StarLightGlob::LightHolder::FlowerClosed);
    facade->lightState(_controllerNearby ? StarLightGlob::LightState::Excited
                                         : StarLightGlob::LightState::None);
    facade->excitementLevel(_controllerNearby ? _controllerNearbyWeight : 0.0f);
}

}  // namespace holms
