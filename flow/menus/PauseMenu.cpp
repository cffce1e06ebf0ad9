/*
 * Opens and closes the pause menu and turns button presses and global input actions into resuming,
 * showing options or leaving for another scene. `OnGlobalActionButton` opens the menu through
 * `Show`; both `Show` and `Hide` pass through `SetShowing`, which keeps the `showing` flag, canvas
 * group, camera priority and object activity in step. Closing by cancel or Continue is queued on
 * the task runner, so several closes can be pending at once. `openTime` and `lastActionFrame` keep
 * one press from acting twice.
 */
#include "flow/menus/PauseMenu.h"

#include "camera/director/CameraController.h"
#include "camera/director/CameraPriorityLayer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/GameStateManager.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/PauseMenuCountDown.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
namespace
{
using State = GameStateManager::State;

void ClearSelection()
{
    if (engine::EventSystem* system = engine::EventSystem::current())
        system->SetSelectedGameObject(nullptr);
}

bool CancelClosesTheMenu()
{
    return engine::Application::GetPlatform() == engine::RuntimePlatform::Android ||
           engine::Application::IsEditor();
}
}  // namespace

void PauseMenu::Start()
{
    // Held until `OnDestroy` rather than dropped on closing: `SetShowing(false)` deactivates the
    // menu's object, and this handler must still be reached to open it again.
    InputManager::OnGlobalActionButton.Add(this, &PauseMenu::OnGlobalActionButton);
    engine::StandaloneInputModule::onCancel.Add(this, &PauseMenu::OnUICancel);
    if (engine::Button* button = continueButton.Get())
        button->onClick.Add(this, &PauseMenu::OnPressContinue);
    if (engine::Button* button = optionsButton.Get())
        button->onClick.Add(this, &PauseMenu::OnPressOptions);
    if (engine::Button* button = exitButton.Get())
        button->onClick.Add(this, &PauseMenu::OnPressRestart);
    started = true;
    SetShowing(false);
}

void PauseMenu::OnDestroy()
{
    if (!started)
        return;
    InputManager::OnGlobalActionButton.Remove(this, &PauseMenu::OnGlobalActionButton);
    engine::StandaloneInputModule::onCancel.Remove(this, &PauseMenu::OnUICancel);
    if (engine::Button* button = continueButton.Get())
        button->onClick.Remove(this, &PauseMenu::OnPressContinue);
    if (engine::Button* button = optionsButton.Get())
        button->onClick.Remove(this, &PauseMenu::OnPressOptions);
    if (engine::Button* button = exitButton.Get())
        button->onClick.Remove(this, &PauseMenu::OnPressRestart);
    started = false;
}

void PauseMenu::Update()
{
    if (showing)
        openTime += engine::Time::GetDeltaTime();
}

bool PauseMenu::CanPauseInGameState()
{
    switch (GameStateManager::state())
    {
        case State::Holm:
        case State::Snapshot:
        case State::Constellation:
        case State::Map:
        case State::Initial_Load:
            return true;
        case State::Menu_Start:
        case State::Loading:
        case State::Cine_Intro:
        case State::Cine_Outro:
            return false;
    }
    return false;
}

bool PauseMenu::AllowExiting()
{
    // A demo build can be left even from a Holm that forbids leaving while incomplete.
    if (DemoBuildData::IsDemoBuild)
        return true;
    const HolmData* holm = GameStateManager::currentHolm();
    return !(holm && holm->dontAllowExitingIfIncomplete && !holm->IsComplete());
}

CanvasGroupShowHideAnimator* PauseMenu::GetCurrentScreen() const
{
    const ShowHideCanvasManager* manager = canvasManager.Get();
    // -1 stands for no manager, so the range check below stops at `index < 0` before it would
    // dereference a null `manager`.
    const int index = manager ? manager->GetSelectedIndex() : -1;
    if (index < 0 || index >= static_cast<int>(manager->canvasGroups.size()))
        return mainMenu.Get();
    return manager->canvasGroups[static_cast<std::size_t>(index)].Get();
}

bool PauseMenu::OnGlobalActionButton(InputManager::Interaction action)
{
    const int frame = engine::Time::GetFrameCount();
    // One action per frame: if `MENU` opens the menu in frame 500, a `CANCEL` arriving in frame
    // 500 is refused instead of closing it again.
    if (!CanPauseInGameState() || lastActionFrame == frame)
        return false;
    bool handled = false;
    switch (action)
    {
        case InputManager::Interaction::CANCEL:
            // On other platforms the action is reported as unused here, and cancelling reaches the
            // menu only through `OnUICancel`.
            if (showing && CancelClosesTheMenu())
            {
                // Closed at the task runner's next turn, after this frame's input has been handed out.
                TaskRunner::CallbackThisFrame(this, [this] { Hide(); });
                handled = true;
            }
            break;
        case InputManager::Interaction::SHARE:
            if (!showing)
            {
                Show(captureShareMenu.Get());
                handled = true;
            }
            break;
        case InputManager::Interaction::MENU:
            if (!showing)
            {
                Show(nullptr);
                handled = true;
            }
            break;
        default:
            break;
    }
    if (handled)
        lastActionFrame = frame;
    return handled;
}

void PauseMenu::Show(CanvasGroupShowHideAnimator* overridePanel)
{
    ClearSelection();
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::MENU);
    // The object is activated and all panels are snapped hidden before `ShowPanel`, so the
    // requested panel starts from a clear menu.
    SetShowing(true);
    ResetMenu();
    openTime = 0.0f;
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->ShowPanel(overridePanel ? overridePanel : mainMenu.Get());
    // Raised once the menu is fully set up, so a listener that asks `IsShowing` already gets true.
    EventExtensions::CallSafe(OnGamePaused);
    engine::SoundBank::PlaySoundAndForget(openMenuSound, 1.0f);
}

void PauseMenu::Hide()
{
    // Android's back closes the menu twice in one press (its cancel action and the UI's cancel on the
    // main panel, which presses Continue), and the photo panel's delayed close may come after the player
    // has closed it: the game resumes once.
    if (!showing)
        return;
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::MENU);
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->SnapHideAll();
    // `showing` turns false before the event goes out, so a listener that calls `Hide` again
    // returns at once and the resume is not announced twice.
    SetShowing(false);
    ClearSelection();
    EventExtensions::CallSafe(OnGameUnpaused);
}

void PauseMenu::ResetMenu()
{
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->SnapHideAll();
    openTime = 0.0f;
    if (engine::Button* button = exitButton.Get())
        button->GetGameObject()->SetActive(AllowExiting());
}

void PauseMenu::SetShowing(bool value)
{
    showing = value;
    if (engine::CanvasGroup* group = canvas.Get())
    {
        // The three go together: with alpha alone at zero, the invisible group would still catch
        // clicks.
        group->alpha = value ? 1.0f : 0.0f;
        group->blocksRaycasts = value;
        group->interactable = value;
    }
    CameraController::SetPriorityOfLayer(CameraPriorityLayer::Pause, value ? 1.0f : 0.0f);
    if (CameraController* director = CameraController::instance())
        director->SnapNextCamera(true);
    // Outside play the object keeps its active state, and the canvas group alone hides the menu.
    if (engine::Application::IsPlaying())
        GetGameObject()->SetActive(value);
}

bool PauseMenu::OnCancel()
{
    const CanvasGroupShowHideAnimator* main = mainMenu.Get();
    if (!main || !main->IsShowing())
        return false;
    // Pressing the button instead of calling `Hide` keeps the checks of `OnPressContinue`. A
    // cancel 0.05 s after opening is therefore reported as used, yet leaves the menu open.
    if (engine::Button* button = continueButton.Get())
        button->Press();
    return true;
}

void PauseMenu::OnUICancel(engine::GameObject* target)
{
    // The UI's cancel goes to the selected object; the menu takes those sent to any of its own.
    if (target && target->GetTransform()->IsChildOf(GetTransform()))
        OnCancel();
}

void PauseMenu::OnPressContinue()
{
    const engine::Button* button = continueButton.Get();
    // With frames of 0.04 s, a press after two frames (0.08 s) is ignored and one after three
    // (0.12 s) is accepted.
    if (openTime <= kContinueGuardSeconds || !button || !button->IsInteractable())
        return;
    // Each accepted press queues its own close; a second one finds `showing` false and does
    // nothing.
    TaskRunner::CallbackInXFrames(
        this, [this] { Hide(); }, 1);
}

void PauseMenu::OnPressOptions()
{
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->ShowPanel(optionsMenu.Get());
}

void PauseMenu::OnPressRestart()
{
    // The first press only turns the label into a question, and the next one leaves. Without a
    // countdown component, or while it is counting, the first press leaves directly.
    if (PauseMenuCountDown* counter = countDown.Get();
        counter && counter->state() == PauseMenuCountDown::State::Normal)
    {
        counter->state(PauseMenuCountDown::State::Confirm);
        return;
    }
    if (GameLoadingScreen::IsLoading())
        return;
    // Leaving goes one level up: from a Holm to the overworld, and from the overworld to the start
    // scene. A demo build goes straight to the start scene.
    if (DemoBuildData::IsDemoBuild || GameStateManager::IsInOverworld())
        GameLoadingScreen::LoadStartScene();
    else
        GameLoadingScreen::LoadIntoOverworld(false);
    // Only the panels are hidden. `Hide` is not called, so the game stays paused and input stays
    // blocked while the scene loads.
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->HideAll();
}

}  // namespace holms
