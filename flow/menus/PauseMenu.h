#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "input/InputManager.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace engine
{
class GameObject;
}

namespace holms
{
class PauseMenuCountDown;

/// The in-game pause menu of levels, snapshots, constellations and the overworld map. Opening it
/// blocks input with `MENU`, raises the `Pause` camera layer and announces `OnGamePaused`; closing it
/// undoes all three. The menu's own object is active only while it shows.
class PauseMenu : public engine::Behaviour
{
public:
    /// Subscribes the global action handler, wires the buttons and closes the menu.
    void Start() override;
    void OnDestroy() override;
    /// Counts the time the menu has been open.
    void Update() override;

    /// Opens the menu on the given panel, or on `mainMenu` for none.
    void Show(CanvasGroupShowHideAnimator* overridePanel = nullptr);
    /// Closes the menu and resumes the game; nothing when it is closed already.
    void Hide();
    bool IsShowing() const { return showing; }

    /// The game state allows pausing: in a Holm, a snapshot, a constellation, the map or the first load.
    static bool CanPauseInGameState();
    /// False in an incomplete Holm that does not allow leaving until it is complete.
    static bool AllowExiting();
    /// The panel showing, or `mainMenu` when none is.
    CanvasGroupShowHideAnimator* GetCurrentScreen() const;
    /// The UI cancel on the main panel presses Continue; true when it used the event.
    bool OnCancel();
    /// Nothing to do on this platform.
    void OnPrimaryUserSignedOut() {}

    /// The menu's handler of the global actions: true when it used the action.
    bool OnGlobalActionButton(InputManager::Interaction action);
    void OnPressContinue();
    void OnPressOptions();
    void OnPressRestart();

    template <class V>
    void Fields(V& v)
    {
        v("continueButton", continueButton);
        v("optionsButton", optionsButton);
        v("exitButton", exitButton);
        v("canvasManager", canvasManager);
        v("mainMenu", mainMenu);
        v("optionsMenu", optionsMenu);
        v("captureShareMenu", captureShareMenu);
        v("canvas", canvas);
        v("countDown", countDown);
        v("openMenuSound", openMenuSound);
    }

    static inline engine::Event<> OnGamePaused;
    static inline engine::Event<> OnGameUnpaused;

    /// Presses of Continue sooner than this after opening are ignored (seconds).
    static constexpr float kContinueGuardSeconds = 0.1f;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> optionsButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<ShowHideCanvasManager> canvasManager;
    engine::Ref<CanvasGroupShowHideAnimator> mainMenu;
    engine::Ref<CanvasGroupShowHideAnimator> optionsMenu;
    engine::Ref<CanvasGroupShowHideAnimator> captureShareMenu;
    /// The whole menu's group.
    engine::Ref<engine::CanvasGroup> canvas;
    bool showing = false;
    /// May be none.
    engine::Ref<PauseMenuCountDown> countDown;
    /// Sound group played on opening.
    std::string openMenuSound = "OpenMenu";
    /// Seconds since the menu opened, by frame time.
    float openTime = 0.0f;
    /// The frame of the last global action the menu used; -1 for none.
    int lastActionFrame = -1;

private:
    void SetShowing(bool value);
    void ResetMenu();
    void OnUICancel(engine::GameObject* target);

    bool started = false;
};

}  // namespace holms
