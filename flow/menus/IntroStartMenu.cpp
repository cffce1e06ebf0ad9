/*
 * Drives the start menu laid over the intro, from its hidden setup through showing to the handover
 * back to the animation. Showing the panel freezes the intro animator, and once the panel calls
 * back, the buttons are selected and wired; hiding it triggers the animator, lets it run again and
 * arms the skip button a moment later. The flag `canClickButton` ties these steps together: it
 * gates the click handlers and decides whether configuring the button wires them. Cancel input
 * arrives by two routes that meet in one method, and progress in the save picks both the label and
 * what a start click does.
 */
#include "flow/menus/IntroStartMenu.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/Progression.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/LoadToHolm.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/behaviours/TaskUtils.h"
#include "foundation/scene/AnimationUtils.h"
#include "input/MappedInput.h"
#include "ui/widgets/EventSystemSelectionUtils.h"

namespace holms
{
namespace
{
// Asked both for the label and at the click, so the two follow the same rule.
bool SaveHasProgress()
{
    return Progression::activePlayerData().HasProgress();
}

void CompleteAllLevelsWhenUnlocked()
{
    if (const LevelSequenceList* catalogue = LevelSequenceList::instance();
        catalogue && catalogue->ALL_CONTENT_UNLOCKED)
        catalogue->HackCompleteAllLevels();
}
}  // namespace

void IntroStartMenu::Start()
{
    // Settled first because showing, hiding and the `IsMenuShowing` test all work through this
    // panel.
    if (!canvas)
        canvas = GetComponent<CanvasGroupShowHideAnimator>();
    InputManager::OnGlobalActionButton.Add(this, &IntroStartMenu::HandleOnGlobalActionButton);
    engine::StandaloneInputModule::onCancel.Add(this, &IntroStartMenu::OnUICancel);
    started = true;
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->SnapHideAll();
    CompleteAllLevelsWhenUnlocked();
    if (PressAndHoldButton* skip = skipButton.Get())
    {
        skip->onComplete().Add(this, &IntroStartMenu::OnSkipButton);
        // The skip stays dead until the delayed step in `Hide` turns it on, so the intro cannot be
        // skipped while the menu is waiting.
        skip->SetInteractable(false);
    }
    // `canClickButton` starts out false, so this call normally writes the label and leaves the
    // handlers off; `Init` configures again once clicks are allowed.
    ConfigureStartButton();
}

void IntroStartMenu::OnDestroy()
{
    // If Start never ran, nothing was subscribed and there is nothing to undo.
    if (!started)
        return;
    InputManager::OnGlobalActionButton.Remove(this, &IntroStartMenu::HandleOnGlobalActionButton);
    engine::StandaloneInputModule::onCancel.Remove(this, &IntroStartMenu::OnUICancel);
    SetButtonHandlers(false);
    if (PressAndHoldButton* skip = skipButton.Get())
        skip->onComplete().Remove(this, &IntroStartMenu::OnSkipButton);
    started = false;
}

void IntroStartMenu::Update()
{
    if (IsMenuShowing() && EventSystemSelectionUtils::IsSelectionInvalid(engine::EventSystem::current()) &&
        (MappedInput::HasUISelectionInput(kSelectionSensitivity) || MappedInput::GetUISubmitDown()))
        SelectStartButton();
    CheckThankYouCombos();
}

void IntroStartMenu::CheckThankYouCombos()
{
    const DemoBuildData* variant = DemoBuildData::instance();
    // The key combinations count only in a build whose demo data asks for the thank-you scene.
    if (!variant || !variant->doThankyouAfterLastHolm)
        return;
    const float delta = engine::Time::GetDeltaTime();
    // Both timers advance every frame, so neither is starved when the other completes.
    const bool first = levelSelectKeyCombo.UpdateAndCheckIfDone(delta);
    const bool second = levelSelectKeyCombo2.UpdateAndCheckIfDone(delta);
    // A combination that completes during a load is ignored, so it cannot begin a second one.
    if ((first || second) && !GameLoadingScreen::IsLoading())
        GameLoadingScreen::LoadIntoSceneViaWhite(variant->thankyouScene);
}

void IntroStartMenu::Show()
{
    // The callback may run after the menu has gone. Holding a reference in place of a bare `this`
    // lets it find that out and do nothing.
    engine::Ref<IntroStartMenu> self(this);
    auto init = [self]
    {
        if (IntroStartMenu* menu = self.Get())
            menu->Init();
    };
    // Without a panel group the menu's own panel shows alone; without either the buttons go live at
    // once, so the player can always start.
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->ShowPanel(canvas.Get(), {}, init);
    else if (CanvasGroupShowHideAnimator* panel = canvas.Get())
        panel->Show(init);
    else
        Init();
    // `stoppedAnimator` records that this menu did the stopping, so that `Hide` resets the speed
    // only in that case.
    if (stopPlaySpeedWhenShowing)
    {
        if (engine::Animator* animator = mainAnimator.Get())
        {
            animator->SetSpeed(0.0f);
            stoppedAnimator = true;
        }
    }
    EventExtensions::CallSafe(OnEnableStartMenu);
}

void IntroStartMenu::Init()
{
    if (engine::Button* button = startButton.Get())
        button->SetInteractable(true);
    SelectStartButton();
    // Must be set before the configure call, which reads it to decide whether the click handlers
    // are added.
    canClickButton = true;
    ConfigureStartButton();
}

void IntroStartMenu::Hide()
{
    // Cleared first, so that clicks are refused from here on even though the handlers are still
    // attached.
    canClickButton = false;
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->HideAll();
    else if (CanvasGroupShowHideAnimator* panel = canvas.Get())
        panel->Hide();
    AnimationUtils::SafeSetTrigger(mainAnimator, triggerContinueAnimation);
    // At speed 0 the animator would not advance, and the trigger just set could not carry the
    // intro on. The speed goes back to 1, whatever it was before the stop.
    if (stoppedAnimator)
    {
        if (engine::Animator* animator = mainAnimator.Get())
            animator->SetSpeed(1.0f);
        stoppedAnimator = false;
    }
    if (!skipButton)
        return;
    // Later, so that the press that started the intro does not count as the start of a skip hold.
    TaskUtils::DoAfterDelay(this, kSkipButtonDelay,
                            [this]
                            {
                                PressAndHoldButton* skip = skipButton.Get();
                                if (!skip)
                                    return;
                                // The hold is reset before the button goes live, so that it begins
                                // from a fresh press.
                                skip->ResetAndRequireDownPress();
                                skip->SetInteractable(true);
                                if (engine::EventSystem* system = engine::EventSystem::current())
                                    system->SetSelectedGameObject(skip->GetGameObject());
                            });
}

void IntroStartMenu::ConfigureStartButton()
{
    // While editing, the preview flag stands in for the save: `_editorShowNewGame` true gives the
    // new-game label, false the continue label.
    const bool editing = engine::Application::IsEditor() && !engine::Application::IsPlaying();
    const bool showContinue = editing ? !_editorShowNewGame : SaveHasProgress();
    const LocalisedString& label = showContinue ? startStringContinue : startStringNewGame;

    if (engine::Text* name = profileNameText.Get())
    {
        name->SetText("");
        name->SetEnabled(false);
    }
    if (engine::Image* picture = profilePictureImage.Get())
        picture->SetEnabled(false);

    // Handlers are taken off first, so configuring while clicks are not allowed also unwires
    // buttons that were live.
    SetButtonHandlers(false);
    if (canClickButton)
        SetButtonHandlers(true);
    if (LocalisedUIText* text = startButtonText.Get())
        text->UpdateString(label);
}

// Each handler is removed before it is added, so repeated calls leave it attached once and a click
// does not run it twice. Calling with false only removes.
void IntroStartMenu::SetButtonHandlers(bool add)
{
    if (engine::Button* button = startButton.Get())
    {
        button->onClick.Remove(this, &IntroStartMenu::OnClickedStart);
        if (add)
            button->onClick.Add(this, &IntroStartMenu::OnClickedStart);
    }
    if (engine::Button* button = newGameButton.Get())
    {
        button->onClick.Remove(this, &IntroStartMenu::OnClickedNewGameButton);
        if (add)
            button->onClick.Add(this, &IntroStartMenu::OnClickedNewGameButton);
    }
}

void IntroStartMenu::OnClickedStart()
{
    // The handlers stay wired after a hide until the button is configured again; a second press in
    // that window must not start the game twice.
    if (!canClickButton)
        return;
    // The save is read again at the click, not taken from the label, so progress that appeared
    // since the last configure counts.
    if (SaveHasProgress())
        ContinueGame();
    else
        StartNewGame();
}

void IntroStartMenu::OnClickedNewGameButton()
{
    if (canClickButton)
        StartNewGame();
}

// Loads no scene itself: it hides the menu, which resumes the animation, and announces that the
// intro goes on.
void IntroStartMenu::StartNewGame()
{
    Hide();
    EventExtensions::CallSafe(OnStartIntroCinematic);
}

void IntroStartMenu::ContinueGame()
{
    // The plain continue returns before `Hide`, so the intro stays held, the skip stays off and no
    // cinematic is announced while the title menu opens.
    if (!continueButtonDoesQuickContinue)
    {
        OpenTitleMenu();
        return;
    }
    Hide();
    EventExtensions::CallSafe(OnStartIntroCinematic);
    // On the task runner, so the load still comes when the intro has moved on past this menu.
    TaskRunner::DoAfterDelay(timeToForceSkipIntro, [] { GameLoadingScreen::LoadIntoOverworld(false); });
}

void IntroStartMenu::OnSkipButton(PressAndHoldButton*, float)
{
    if (LoadToHolm* loader = holmLoader.Get())
        loader->GO();
    else
        GameLoadingScreen::LoadIntoFirstHolm();
}

void IntroStartMenu::OpenTitleMenu()
{
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->ShowPanel(titleMenuPanel.Get());
}

void IntroStartMenu::OnUpCaretSelectionChange(engine::Selectable* selectable,
                                              SelectionHelper::UISelectionState state)
{
    // Merely highlighting the control opens the title menu, with no press needed; other selection
    // states are ignored.
    if (selectable && selectable->IsInteractable() && state == SelectionHelper::UISelectionState::Highlighted)
        OpenTitleMenu();
}

// Takes the handlers off but leaves `canClickButton` alone, so a later configure can wire the
// buttons again.
void IntroStartMenu::HideStartButtonShowLoading()
{
    SetButtonHandlers(false);
    if (LocalisedUIText* text = startButtonText.Get())
        text->UpdateString(startStringLoadingSave);
}

void IntroStartMenu::HandleStartButtonSignin(bool success)
{
    // A failure restores the normal label and, if clicks are allowed, the handlers. A success
    // changes nothing here, so the loading label remains.
    if (!success)
        ConfigureStartButton();
}

bool IntroStartMenu::HandleOnGlobalActionButton(InputManager::Interaction interaction)
{
    if (interaction != InputManager::Interaction::CANCEL)
        return false;
    return OnCancel();
}

bool IntroStartMenu::OnCancel()
{
    if (!IsMenuShowing())
        return false;
    // One back press reaches the menu twice, as the global cancel and as the UI's cancel on the
    // selected button: it sends the app away once.
    const int frame = engine::Time::GetFrameCount();
    // If both calls come in frame 500, the first sends the app away and stores 500; the second
    // finds the same number, skips the send and still reports the action as used.
    if (lastSleepFrame != frame)
        AndroidSleepApplication();
    lastSleepFrame = frame;
    return true;
}

void IntroStartMenu::OnUICancel(engine::GameObject* target)
{
    // The UI's cancel goes to the selected object; the menu takes those sent to any of its own.
    if (target && target->GetTransform()->IsChildOf(GetTransform()))
        OnCancel();
}

void IntroStartMenu::AndroidSleepApplication()
{
    engine::AndroidRuntime::MoveTaskToBack(true);
}

// With no panel this is false, so cancel is not used and a lost selection is not restored, even
// though `Show` makes the buttons live in that case.
bool IntroStartMenu::IsMenuShowing() const
{
    const CanvasGroupShowHideAnimator* panel = canvas.Get();
    return panel && panel->IsShowing();
}

void IntroStartMenu::editorShowNewGame(bool value)
{
    // Stored before configuring, which reads it for the label while editing; in play the label
    // still follows the save.
    _editorShowNewGame = value;
    ConfigureStartButton();
}

void IntroStartMenu::SelectStartButton()
{
    engine::EventSystem* system = engine::EventSystem::current();
    engine::Button* button = startButton.Get();
    if (system && button)
        system->SetSelectedGameObject(button->GetGameObject());
}

}  // namespace holms
