#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/HoldKeyComboTimer.h"
#include "input/InputManager.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"
#include "ui/widgets/PressAndHoldButton.h"
#include "ui/widgets/SelectionHelper.h"

namespace engine
{
class GameObject;
}

namespace holms
{
class LoadToHolm;

/// The start menu over the game's intro. The intro animation shows it at its menu frame (through
/// `IntroTriggerStartMenu`) and waits; the start button continues when the save has progress and
/// starts a new game otherwise. A new game (and the quick continue) lets the intro play on; the plain
/// continue opens the title menu. While it shows, the back button sends the app to the background.
class IntroStartMenu : public engine::Behaviour
{
public:
    /// Subscribes to the global actions, hides every panel at once and configures the start button.
    void Start() override;
    void OnDestroy() override;
    /// Gives the start button the selection back on pad or keyboard input, and watches the testers'
    /// key combinations.
    void Update() override;

    /// The intro's menu frame: shows the menu panel (buttons live once it has appeared), holds the intro
    /// animation and announces `OnEnableStartMenu`.
    void Show();
    void Init();
    void Hide();
    /// Continue label with progress, new-game label without; wires both buttons only while
    /// `CanClickButton` is set.
    void ConfigureStartButton();

    void OnClickedStart();
    void OnClickedNewGameButton();
    void StartNewGame();
    void ContinueGame();
    /// The skip hold completed: loads `holmLoader`'s level, or without one the first level.
    void OnSkipButton(PressAndHoldButton* button, float holdDuration);
    void OpenTitleMenu();
    void OnUpCaretSelectionChange(engine::Selectable* selectable, SelectionHelper::UISelectionState state);

    void HideStartButtonShowLoading();
    void HandleStartButtonSignin(bool success);
    // The platform profile is never shown in this build.
    void ShowProfile() {}
    void ShowProfilePicUpdated() {}
    void HandleOnProfilePicUpdated() {}

    /// While the menu panel shows, `CANCEL` sends the app to the background; true when it used the
    /// action.
    bool HandleOnGlobalActionButton(InputManager::Interaction interaction);
    /// The UI's cancel on the menu; true when it used it.
    bool OnCancel();
    /// Moves the app's task to the background without quitting it.
    static void AndroidSleepApplication();

    /// The menu panel is shown and interactable.
    bool IsMenuShowing() const;
    bool CanClickButton() const { return canClickButton; }
    void CanClickButton(bool value) { canClickButton = value; }
    bool editorShowNewGame() const { return _editorShowNewGame; }
    /// Re-configures the button.
    void editorShowNewGame(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("startButton", startButton);
        v("newGameButton", newGameButton);
        v("canvasManager", canvasManager);
        v("titleMenuPanel", titleMenuPanel);
        v("controllerReconnectPanel", controllerReconnectPanel);
        v("canvas", canvas);
        v("_editorShowNewGame", _editorShowNewGame);
        v("startButtonText", startButtonText);
        v("profileNameText", profileNameText);
        v("profilePictureImage", profilePictureImage);
        v("startStringNewGame", startStringNewGame);
        v("startStringContinue", startStringContinue);
        v("startStringSignIn", startStringSignIn);
        v("startStringLoadingSave", startStringLoadingSave);
        v("mainAnimator", mainAnimator);
        v("triggerContinueAnimation", triggerContinueAnimation);
        v("stopPlaySpeedWhenShowing", stopPlaySpeedWhenShowing);
        v("skipButton", skipButton);
        v("holmLoader", holmLoader);
        v("continueButtonDoesQuickContinue", continueButtonDoesQuickContinue);
        v("demo_SkipIntroEntirely", demo_SkipIntroEntirely);
        v("timeToForceSkipIntro", timeToForceSkipIntro);
        v("levelSelectKeyCombo", levelSelectKeyCombo);
        v("levelSelectKeyCombo2", levelSelectKeyCombo2);
    }

    /// The start menu is shown.
    static inline engine::Event<> OnEnableStartMenu;
    /// A game begins from the menu and the intro cinematic goes on.
    static inline engine::Event<> OnStartIntroCinematic;

    /// Seconds from hiding the menu to the skip button going live.
    static constexpr float kSkipButtonDelay = 0.1f;
    /// Navigation input above this gives the start button the selection back.
    static constexpr float kSelectionSensitivity = 0.1f;

    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<ShowHideCanvasManager> canvasManager;
    engine::Ref<CanvasGroupShowHideAnimator> titleMenuPanel;
    engine::Ref<CanvasGroupShowHideAnimator> controllerReconnectPanel;
    /// The menu's own panel; the one on the same object when none is set.
    engine::Ref<CanvasGroupShowHideAnimator> canvas;
    bool _editorShowNewGame = false;
    /// May be none: the label is then not written.
    engine::Ref<LocalisedUIText> startButtonText;
    engine::Ref<engine::Text> profileNameText;
    engine::Ref<engine::Image> profilePictureImage;
    LocalisedString startStringNewGame;
    LocalisedString startStringContinue;
    LocalisedString startStringSignIn;
    LocalisedString startStringLoadingSave;
    engine::Ref<engine::Animator> mainAnimator;
    /// Trigger id of the intro animator that resumes the intro; 0 for none.
    int32_t triggerContinueAnimation = 0;
    bool stopPlaySpeedWhenShowing = true;
    /// The hold that skips the intro; live from 0.1 s after the menu hides. May be none: the intro then
    /// cannot be skipped.
    engine::Ref<PressAndHoldButton> skipButton;
    /// May be none: the skip then loads the catalogue's first level.
    engine::Ref<LoadToHolm> holmLoader;
    bool continueButtonDoesQuickContinue = false;
    /// Read only by demo builds.
    bool demo_SkipIntroEntirely = true;
    /// Seconds from the quick continue's click to the overworld load.
    float timeToForceSkipIntro = 3.0f;
    HoldKeyComboTimer levelSelectKeyCombo;
    HoldKeyComboTimer levelSelectKeyCombo2{{engine::KeyCode::T, engine::KeyCode::H, engine::KeyCode::X}};

private:
    void SetButtonHandlers(bool add);
    void SelectStartButton();
    void OnUICancel(engine::GameObject* target);
    void CheckThankYouCombos();

    bool canClickButton = false;
    bool stoppedAnimator = false;
    /// The frame the app was last sent to the background; -1 for never.
    int lastSleepFrame = -1;
    bool started = false;
};

}  // namespace holms
