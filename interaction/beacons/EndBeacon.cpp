/*
 * Runs the end beacon from waiting to lit. Update keeps the holds and the time block in line with
 * whether Odile can use it; DoInteract then blocks input, stops that blocking and starts both a
 * wait for the controller and a cinematic. Both callbacks lead to LightBeacon, which acts only
 * once, while taking the lantern's light hangs on the controller's passing alone. Started beacons
 * also enter a static list, through which others find the active one.
 */
#include "interaction/beacons/EndBeacon.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/game/GameFlowSignals.h"
#include "foundation/scene/AnimationUtils.h"
#include "input/InputManager.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/lantern/LanternLightTaking.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void EndBeacon::Start()
{
    OnIgniterChanged.Add(this, &EndBeacon::OnEndBeaconIgniterChanged);
    GameFlowSignals::OnTriggeredEndLevel.Add(this, &EndBeacon::OnLevelEnded);
    activeBeacons.emplace_back(this);
    // Only the main point is tested; when it has no controller, all three points look for theirs.
    if (!interactionPoint.interactionPoint.controller)
    {
        interactionPoint.interactionPoint.FindController();
        interactionPoint.blockPoint.FindController();
        interactionPoint.unInteractiveBlockPoint.FindController();
    }
}

void EndBeacon::Update()
{
    // Looked up again on each update until the character and its controller exist; until then
    // neither holds nor block are touched.
    if (!odileController)
    {
        Character* odile = Character::Get(CharacterIdentifier::Odile);
        odileController.Reset(odile ? odile->controller() : nullptr);
    }
    StageTimeObjectController* odile = odileController.Get();
    if (!odile)
        return;
    const bool interactable = IsInteractable(odile);
    StageTimeHold* primary = primaryHold.Get();
    StageTimeHold* uninteractive = uninteractiveHold.Get();
    // Exactly one of the two holds is active at a time. During the interaction or once lit they
    // keep their last state, and both must be assigned for either to be switched.
    if (!isInteracting() && !isLit && primary && uninteractive)
    {
        primary->SetIsActivated(interactable);
        uninteractive->SetIsActivated(!interactable);
    }
    // Runs in the lit state too: after Disable() this call finds blocking off and keeps the block
    // cleared.
    interactionPoint.UpdateForTarget(this, interactable);
}

void EndBeacon::OnDestroy()
{
    OnIgniterChanged.Remove(this, &EndBeacon::OnEndBeaconIgniterChanged);
    GameFlowSignals::OnTriggeredEndLevel.Remove(this, &EndBeacon::OnLevelEnded);
    // Dead references go out together with this beacon, which keeps GetActiveBeacon() from meeting
    // them at the front.
    std::erase_if(activeBeacons,
                  [this](const engine::Ref<EndBeacon>& entry) { return !entry || entry.Get() == this; });
}

bool EndBeacon::InternalIsInteractable(StageTimeObjectController* controller)
{
    // Disable() in DoInteract makes this false, so a beacon in its end sequence does not pass the
    // test again.
    return InteractiveIgnitable::InternalIsInteractable(controller) && interactionPoint.IsEnabled();
}

bool EndBeacon::DoInteract(StageTimeObjectController* controller)
{
    if (!IsInteractable(controller))
        return false;
    EventExtensions::CallSafe(OnEndBeaconSequenceStarted);
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::INTERACTION);
    // Removes the time block as well; otherwise stage time would still be held in front of the
    // point the controller has to pass.
    interactionPoint.Disable();

    // The callbacks may run after the beacon is gone, so they hold references and check them
    // instead of capturing this.
    const engine::Ref<EndBeacon> self(this);
    const engine::Ref<StageTimeObjectController> user(controller);
    interactionPoint.WaitForControllerToPassPoint(
        [self, user]
        {
            if (EndBeacon* beacon = self.Get())
                beacon->OnControllerPassedPoint(user);
        });

    // A copy is changed, so the configured cinematic stays as it was. Used at stage time 40 with a
    // duration of 5, it ends at 45.
    StageTimeController_Cinematic::CinematicData played = cinematic;
    played.endTime = StageTimeManager::GetTime(TimeType::StageTime) + cinematicDuration;
    LanternLightTaking::PushCinematic(
        played,
        [self]
        {
            if (EndBeacon* beacon = self.Get())
                beacon->OnCinematicFinished();
        },
        this);
    return true;
}

void EndBeacon::SetLightOrbActive(bool active)
{
    for (const engine::Ref<engine::GameObject>& part : trailsToDisableOnTakeover)
    {
        if (engine::GameObject* object = part.Get())
            object->SetActive(active);
    }
}

// Goes straight to LightBeacon() without cinematic, waiting or light taking. Input is blocked as
// in DoInteract.
void EndBeacon::HackEditorEndLevel()
{
    if (isLit)
        return;
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::INTERACTION);
    EventExtensions::CallSafe(OnEndBeaconSequenceStarted);
    LightBeacon();
}

EndBeacon* EndBeacon::GetActiveBeacon()
{
    return activeBeacons.empty() ? nullptr : activeBeacons.front().Get();
}

void EndBeacon::OnEndBeaconIgniterChanged()
{
    engine::LogMessage(engine::Format("EndBeacon_OnIgniterChanged({0})", isLit), this);
    // A boolSolved of 0 is treated as not set and leaves the animator alone.
    if (animator && boolSolved != 0)
        AnimationUtils::SafeSetBool(animator, boolSolved, isLit);
    // Only switches the parts on; OnLevelEnded is what switches them off.
    if (isLit)
        SetLightOrbActive(true);
}

void EndBeacon::LightBeacon()
{
    // The cinematic may end before Odile passes the point, and she may pass it later: whichever comes
    // first lights the beacon, and the level is told once.
    if (isLit)
        return;
    // Raised before Light(), so its listeners run ahead of the lighting itself.
    EventExtensions::CallSafe(OnBeaconLit, this);
    Light();
}

void EndBeacon::OnControllerPassedPoint(engine::Ref<StageTimeObjectController> controller)
{
    // Does nothing if the cinematic ended first, but the light is still taken below.
    LightBeacon();
    if (!aborbsLightHere)
        return;
    const engine::Ref<EndBeacon> self(this);
    LanternLightTaking::TakeLightAfterDelay(controller, this, absorbLightDelay,
                                            [self](Elemental& glob) { glob.TransferToBeacon(self.Get()); });
}

void EndBeacon::OnCinematicFinished()
{
    LightBeacon();
}

}  // namespace holms
