/*
 * Turns state changes of one zone's object into show and hide events for the tutorial prompts.
 * Start finds the zone, subscribes to its target and decides whether the lantern has to be
 * watched; the target's events then run through CheckFlags before a show is raised. Update
 * separately reports the lantern carrier crossing the nearness threshold. Prompts that start late
 * are served by OnNewTutorialGUI, which raises the current state again. The outgoing events are
 * static, so they carry no hint of which zone raised them beyond their arguments.
 */
#include "flow/controls/InteractionZoneTutorial.h"

#include "engine/core/GameObject.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "foundation/behaviours/EventExtensions.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void InteractionZoneTutorial::Start()
{
    if (!zone)
        zone.Reset(GetGameObject()->GetComponent<InteractionZone>());
    InteractiveObject* target = zone ? zone->targetObject.Get() : nullptr;
    if (target)
    {
        target->OnInteractiveStateChanged.Add(this, &InteractionZoneTutorial::OnTargetStateChanged);
        target->OnInteractedWithObject.Add(this, &InteractionZoneTutorial::OnTargetUsed);
        // Remembered so that OnDestroy unsubscribes from this very object, even if the zone's
        // target has changed by then.
        subscribedTarget.Reset(target);
    }
    // This overwrites the value loaded through Fields. Without a target both casts give null, so
    // the lantern check in Update stays off.
    checkForLantern = dynamic_cast<InteractiveLightBridge*>(target) || dynamic_cast<EndBeacon*>(target);
    InteractiveTutorialGUI::OnNewTutorialGUICreated.Add(this, &InteractionZoneTutorial::OnNewTutorialGUI);
}

void InteractionZoneTutorial::OnDestroy()
{
    if (InteractiveObject* target = subscribedTarget.Get())
    {
        target->OnInteractiveStateChanged.Remove(this, &InteractionZoneTutorial::OnTargetStateChanged);
        target->OnInteractedWithObject.Remove(this, &InteractionZoneTutorial::OnTargetUsed);
    }
    InteractiveTutorialGUI::OnNewTutorialGUICreated.Remove(this, &InteractionZoneTutorial::OnNewTutorialGUI);
}

// Raises the event only when nearness flips, not on every frame. If the carrier has left the
// spline altogether, the leaving event carries a null controller.
void InteractionZoneTutorial::Update()
{
    if (!checkForLantern)
        return;
    float weight = 0.0f;
    StageTimeObjectController* carrier = GetNearLanternConroller(weight);
    // The comparison is strict: a strength of 0.95 is not near, 0.96 is.
    const bool near = carrier && weight > kLanternNearStrength;
    if (near == lanternIsNearBy)
        return;
    lanternIsNearBy = near;
    EventExtensions::CallSafe(OnLanternMovedNearby, carrier, near);
}

// Takes the first lantern holder in the spline's list and stops there, so a second holder would
// not be considered. The weight is reset first, which keeps it at 0 on each path that returns
// null.
StageTimeObjectController* InteractionZoneTutorial::GetNearLanternConroller(float& weight) const
{
    weight = 0.0f;
    const SplineMarker* marker = zone ? zone->zone.Get() : nullptr;
    if (!marker)
        return nullptr;
    for (const engine::Ref<StageTimeObjectController>& entry :
         SplineNetworkManager::GetControllersOnSpline(marker->splinePosition().spline()))
    {
        StageTimeObjectController* controller = entry.Get();
        if (controller && controller->IsLanternHolder())
        {
            weight = marker->GetStrengthOfObject(controller->splineObject());
            return controller;
        }
    }
    return nullptr;
}

bool InteractionZoneTutorial::CheckFlags(StageTimeObjectController* controller)
{
    // A null controller counts as not holding the lantern, so OnlyIfHoldingLantern refuses it and
    // OnlyIfNOTHoldingLantern allows it.
    auto holdsLantern = [controller]
    {
        LanternHolder* holder =
            controller && controller->IsLanternHolder() ? controller->GetLanternHolder() : nullptr;
        return holder && holder->HasLantern();
    };
    switch (flags)
    {
        case Flags::None:
            return true;
        case Flags::OnlyIfHoldingLantern:
            return holdsLantern();
        case Flags::OnlyIfNOTHoldingLantern:
            return !holdsLantern();
        case Flags::LitLantern:
            // The lit and unlit cases ask about the one lantern of LanternController and ignore
            // the controller passed in.
            return LanternIsLit();
        case Flags::UnlitLantern:
            return !LanternIsLit();
        case Flags::TargetIsDeactivated:
            return !flagsTarget.isActivated();
        case Flags::TargetIsActive:
            return flagsTarget.isActivated();
        case Flags::LitLanternTargetDeactivated:
            return !flagsTarget.isActivated() && LanternIsLit();
        case Flags::LitLanternTargetActivated:
            return flagsTarget.isActivated() && LanternIsLit();
        case Flags::UnLitLanternTargetActivated:
            return flagsTarget.isActivated() && !LanternIsLit();
        case Flags::UnLitLanternTargetDeactivated:
            return !flagsTarget.isActivated() && !LanternIsLit();
        case Flags::OnlyOnceEverForInteractionTarget:
            // OnTargetUsed disables this component after the first use, so the enabled state
            // doubles as the "not used yet" mark.
            return GetEnabled();
    }
    return true;
}

// A missing lantern controller or lantern counts as unlit, so UnlitLantern passes in that case.
bool InteractionZoneTutorial::LanternIsLit() const
{
    const LanternController* controller = LanternController::instance();
    const Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
    return lantern && lantern->isLit();
}

void InteractionZoneTutorial::OnTargetStateChanged(InteractiveObject* object,
                                                   StageTimeObjectController* controller)
{
    if (!object)
        return;
    // Hiding skips the flags: once the object stops being interactive the prompt must go, even if
    // the flags would now refuse it. Showing needs the flags to pass, and a disabled component
    // sends false instead of true.
    if (!object->isInteractive() || CheckFlags(controller))
        EventExtensions::CallSafe(OnBecameInteractive, GetEnabled() && object->isInteractive());
}

void InteractionZoneTutorial::OnTargetUsed(InteractiveObject*, StageTimeObjectController*)
{
    if (flags != Flags::OnlyOnceEverForInteractionTarget)
        return;
    // Disabled before the event goes out, so later flag checks already refuse the prompt.
    SetEnabled(false);
    EventExtensions::CallSafe(OnBecameInteractive, false);
}

// Brings a prompt up to date when it starts after the object became interactive. The answer goes
// out on the static event, so prompts that were already listening receive it as well.
void InteractionZoneTutorial::OnNewTutorialGUI(InteractiveTutorialGUI*)
{
    const InteractiveObject* target = zone ? zone->targetObject.Get() : nullptr;
    if (!target)
        return;
    if (!target->isInteractive() || CheckFlags(zone->nearestController()))
        EventExtensions::CallSafe(OnBecameInteractive, target->isInteractive());
}

}  // namespace holms
