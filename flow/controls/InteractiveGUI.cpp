/*
 * Keeps at most one focused interactable and drives its outline from zone and input events. A
 * zone's offer replaces the focus through CreateNewFocus, the zone's end fades it out, and the
 * interact action activates the focused group and pops it. The focus is the pair of focusedPair
 * and focusZone, while the outline manager creates the groups and takes them back. Two side jobs
 * sit alongside: slowing input during interaction animations and reopening the pause menu when the
 * application returns.
 */
#include "flow/controls/InteractiveGUI.h"

#include <string>
#include <vector>

#include "camera/CameraMain.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "stagetime/characters/Character.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void InteractiveGUI::Awake()
{
    // A manager assigned through Fields is kept; otherwise one is found or added on this object,
    // so that CreateNewFocus has something to build outlines with.
    if (!outlineManager)
        outlineManager.Reset(SceneObjectUtils::GetOrAddComponent<InteractiveOutlineManager>(GetGameObject()));
    InteractionZoneBase::OnBecomeInteractive.Add(this, &InteractiveGUI::OnZoneBecameInteractive);
    InteractionZoneBase::OnEndedInteractive.Add(this, &InteractiveGUI::OnZoneEndedInteractive);
    InputManager::OnGlobalActionButton.Add(this, &InteractiveGUI::OnGlobalAction);
    InteractiveObject::OnBeganCharacterInteractionAnimation.Add(this,
                                                                &InteractiveGUI::OnBeganInteractionAnimation);
    InteractiveObject::OnFinishedCharacterInteractionAnimation.Add(
        this, &InteractiveGUI::OnFinishedInteractionAnimation);
}

void InteractiveGUI::Start()
{
    if (engine::Application::IsPlaying())
        FixCamera();
}

void InteractiveGUI::FixCamera()
{
    engine::Canvas* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    // A canvas that already has a camera is left alone, so calling this again does not replace an
    // earlier choice.
    if (!canvas || canvas->renderMode != engine::Canvas::RenderMode::ScreenSpaceCamera || canvas->worldCamera)
        return;
    const CameraMain* main = CameraMain::instance();
    if (!main)
        return;
    for (const engine::Ref<engine::Camera>& child : main->childCameras)
    {
        engine::Camera* camera = child.Get();
        // The search is case-sensitive and matches anywhere in the name: "MainUICamera" matches,
        // "Gui" does not.
        if (camera && camera->GetName().find("UI") != std::string::npos)
        {
            canvas->worldCamera.Reset(camera);
            return;
        }
    }
}

void InteractiveGUI::OnApplicationPause(bool paused)
{
    // Only the return to the foreground matters; going into the background does nothing here.
    if (paused)
        return;
    PauseMenu* menu = pauseMenu.Get();
    if (menu && PauseMenu::CanPauseInGameState() && !InputManager::IsInputBlocked() && !menu->IsShowing())
        menu->Show();
}

void InteractiveGUI::OnDestroy()
{
    InteractionZoneBase::OnBecomeInteractive.Remove(this, &InteractiveGUI::OnZoneBecameInteractive);
    InteractionZoneBase::OnEndedInteractive.Remove(this, &InteractiveGUI::OnZoneEndedInteractive);
    InputManager::OnGlobalActionButton.Remove(this, &InteractiveGUI::OnGlobalAction);
    InteractiveObject::OnBeganCharacterInteractionAnimation.Remove(
        this, &InteractiveGUI::OnBeganInteractionAnimation);
    InteractiveObject::OnFinishedCharacterInteractionAnimation.Remove(
        this, &InteractiveGUI::OnFinishedInteractionAnimation);
}

void InteractiveGUI::CreateNewFocus(InteractionZoneBase* zone, InteractiveObject* interactable,
                                    StageTimeObjectController* controller)
{
    // The old focus goes first, because focusedPair is overwritten below and its group would
    // otherwise never be hidden or handed back to the manager.
    ClearFocusedPair();
    std::vector<engine::Component*> extras;
    const LanternController* lanterns = LanternController::instance();
    Lantern* lantern = lanterns ? lanterns->lantern.Get() : nullptr;
    const auto* bridge = dynamic_cast<InteractiveLightBridge*>(interactable);
    // The end beacon, and a bridge with highlightBothCharacters set, outline both the lantern and
    // Cassor, whoever the controller is. For other objects the lantern is added only when the
    // controller is its holder. Whatever does not exist is skipped, so the list may stay empty.
    if (dynamic_cast<EndBeacon*>(interactable) || (bridge && bridge->highlightBothCharacters))
    {
        if (lantern)
            extras.push_back(lantern);
        if (Character* cassor = Character::Get(CharacterIdentifier::Cassor))
            extras.push_back(cassor);
    }
    else if (controller && controller->IsLanternHolder() && lantern)
    {
        extras.push_back(lantern);
    }
    InteractiveOutlineManager* manager = outlineManager.Get();
    if (!manager)
        return;
    focusedPair = manager->CreateInteractiveOutline(interactable, controller, extras);
    focusZone.Reset(zone);
}

void InteractiveGUI::FadeOutFocusedPair()
{
    if (!focusedPair)
        return;
    // The group is detached before the zone is told. If ClearSelection leads back to
    // OnZoneEndedInteractive, that handler finds no focus and does nothing. The local pointer
    // keeps the group alive until the manager has it.
    std::shared_ptr<InteractiveOutlineGroup> fading = std::move(focusedPair);
    focusedPair.reset();
    if (InteractionZoneBase* zone = focusZone.Get())
        zone->ClearSelection();
    focusZone.Reset();
    if (InteractiveOutlineManager* manager = outlineManager.Get())
        manager->FadeOutAndRemoveOutlineGroup(fading);
}

// The immediate counterpart of FadeOutFocusedPair: it ends the outline and the pop and hides the
// group itself before removing it, instead of leaving a fade to the manager.
void InteractiveGUI::ClearFocusedPair()
{
    if (!focusedPair)
        return;
    std::shared_ptr<InteractiveOutlineGroup> cleared = std::move(focusedPair);
    focusedPair.reset();
    if (InteractionZoneBase* zone = focusZone.Get())
        zone->ClearSelection();
    cleared->ClearOutline();
    cleared->EndPop();
    cleared->Hide();
    if (InteractiveOutlineManager* manager = outlineManager.Get())
        manager->RemoveOutlineGroup(cleared);
}

// The focus itself stays set, so only a later fade, clear or new focus releases the group.
void InteractiveGUI::FinishInteraction()
{
    if (focusedPair)
        focusedPair->Finish();
}

bool InteractiveGUI::IsButtonPressable() const
{
    return focusedPair && focusedPair->IsOn() && !focusedPair->IsPressed();
}

void InteractiveGUI::OnZoneBecameInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller)
{
    if (zone)
        CreateNewFocus(zone, zone->targetObject.Get(), controller);
}

void InteractiveGUI::OnZoneEndedInteractive(InteractionZoneBase* zone, StageTimeObjectController*)
{
    // The objects are compared so that a late end from one zone cannot fade a focus that has
    // already moved to another object. Two zones sharing a target count as the same here.
    if (focusedPair && zone && focusedPair->interactable() == zone->targetObject.Get())
        FadeOutFocusedPair();
}

bool InteractiveGUI::OnGlobalAction(InputManager::Interaction action)
{
    if (action != InputManager::Interaction::INTERACT || !focusedPair)
        return false;
    // Using the object can end the zone's offer at once, which fades this focus out: keep the group.
    const std::shared_ptr<InteractiveOutlineGroup> pair = focusedPair;
    // The pop plays only if the group accepted the activation; a refused one returns false, as
    // does an action that is not INTERACT.
    if (!pair->Activate())
        return false;
    pair->Pop();
    return true;
}

void InteractiveGUI::OnBeganInteractionAnimation(InteractiveObject*, Character*)
{
    if (HolmInputManager* input = HolmInputManager::instance())
        input->DipInputSpeed(dipSpeedDuringInput, dipSpeedLerpTime);
}

void InteractiveGUI::OnFinishedInteractionAnimation(InteractiveObject*)
{
    // A multiplier of 1 restores full speed. With the defaults, input drops to 0.5 over 0.23
    // seconds when an animation begins and returns over the same time here.
    if (HolmInputManager* input = HolmInputManager::instance())
        input->DipInputSpeed(1.0f, dipSpeedLerpTime);
}

}  // namespace holms
