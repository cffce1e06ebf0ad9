#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/menus/PauseMenu.h"
#include "input/InputManager.h"
#include "interaction/interactives/InteractiveOutlineGroup.h"
#include "interaction/interactives/InteractiveOutlineManager.h"

namespace holms
{
class Character;
class InteractionZoneBase;
class InteractiveObject;
class StageTimeObjectController;

/// The in-level interaction prompt. It keeps one focus: when a zone offers its object to a controller it
/// outlines the object (with the lantern or a character for some objects); the interact action then uses
/// the focused object and pops the outline. While a character plays an interaction animation it dips
/// the scrub speed.
class InteractiveGUI : public engine::Behaviour
{
public:
    /// Finds or adds its outline manager and subscribes to the zones, the global actions and the
    /// interaction animations.
    void Awake() override;
    /// Gives a camera-drawn overlay without a camera the main camera's UI camera (in play only).
    void Start() override;
    void OnDestroy() override;
    /// Back in the foreground, reopens the pause menu when the game may pause and nothing blocks input.
    void OnApplicationPause(bool paused) override;

    /// Replaces the focus at once with an outline of the object for the controller.
    void CreateNewFocus(InteractionZoneBase* zone, InteractiveObject* interactable,
                        StageTimeObjectController* controller);
    /// Lets the focus outline fade out and clears its zone's selection.
    void FadeOutFocusedPair();
    /// Drops the focus outline at once (its zone's selection is cleared, the zone is kept).
    void ClearFocusedPair();
    /// Ends the focus outline's pop and hides it.
    void FinishInteraction();
    /// A focus exists, its outline is on and not popping.
    bool IsButtonPressable() const;
    /// A canvas drawn through a camera that has none takes the first child camera of the main camera
    /// whose name contains "UI".
    void FixCamera();

    InteractionZoneBase* GetFocusZone() const { return focusZone.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("outlineManager", outlineManager);
        v("dipSpeedDuringInput", dipSpeedDuringInput);
        v("dipSpeedLerpTime", dipSpeedLerpTime);
        v("pauseMenu", pauseMenu);
    }

    engine::Ref<InteractiveOutlineManager> outlineManager;
    /// The current focus outline; none without a focus.
    std::shared_ptr<InteractiveOutlineGroup> focusedPair;
    engine::Ref<InteractionZoneBase> focusZone;
    /// Scrub-speed multiplier during interaction animations, reached over `dipSpeedLerpTime` seconds.
    float dipSpeedDuringInput = 0.5f;
    float dipSpeedLerpTime = 0.23f;
    engine::Ref<PauseMenu> pauseMenu;

private:
    void OnZoneBecameInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);
    void OnZoneEndedInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);
    bool OnGlobalAction(InputManager::Interaction action);
    void OnBeganInteractionAnimation(InteractiveObject* object, Character* character);
    void OnFinishedInteractionAnimation(InteractiveObject* object);
};

}  // namespace holms
