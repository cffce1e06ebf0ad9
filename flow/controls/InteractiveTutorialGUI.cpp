/*
 * Drives the animator of a tutorial prompt from zone events, direct Show and Hide calls, pausing
 * and the global hiding switch. The wish to show is kept in _isShowing, apart from what the
 * animator is told, so a prompt held back by pause or by the switch can return without being asked
 * again. WriteShowing combines the wish with both blockers. Start also announces the prompt, so
 * that tutorial zones can send it their current state.
 */
#include "flow/controls/InteractiveTutorialGUI.h"

#include <algorithm>

#include "flow/GameStateManager.h"
#include "flow/controls/InteractionZoneTutorial.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void InteractiveTutorialGUI::Start()
{
    InteractionZoneTutorial::OnBecameInteractive.Add(this, &InteractiveTutorialGUI::OnZoneBecameInteractive);
    InteractionZoneTutorial::OnLanternMovedNearby.Add(this, &InteractiveTutorialGUI::OnLanternMovedNearby);
    instances.emplace_back(this);
    // This must follow the subscription to OnBecameInteractive: tutorial zones answer the
    // announcement by raising that event, and the new prompt would miss the answer.
    EventExtensions::CallSafe(OnNewTutorialGUICreated, this);
    PauseMenu::OnGamePaused.Add(this, &InteractiveTutorialGUI::OnGamePaused);
    PauseMenu::OnGameUnpaused.Add(this, &InteractiveTutorialGUI::OnGameUnpaused);
    OnTutorialHidingChanged.Add(this, &InteractiveTutorialGUI::WriteShowing);
}

void InteractiveTutorialGUI::OnDestroy()
{
    InteractionZoneTutorial::OnBecameInteractive.Remove(this,
                                                        &InteractiveTutorialGUI::OnZoneBecameInteractive);
    InteractionZoneTutorial::OnLanternMovedNearby.Remove(this, &InteractiveTutorialGUI::OnLanternMovedNearby);
    // Entries whose prompt is already gone are dropped along with this one.
    std::erase_if(instances, [this](const engine::Ref<InteractiveTutorialGUI>& entry)
                  { return !entry || entry.Get() == this; });
    PauseMenu::OnGamePaused.Remove(this, &InteractiveTutorialGUI::OnGamePaused);
    PauseMenu::OnGameUnpaused.Remove(this, &InteractiveTutorialGUI::OnGameUnpaused);
    OnTutorialHidingChanged.Remove(this, &InteractiveTutorialGUI::WriteShowing);
}

void InteractiveTutorialGUI::SetIsShowing(bool value)
{
    _isShowing = value;
    WriteShowing();
}

void InteractiveTutorialGUI::WriteShowing()
{
    AnimationUtils::SafeSetBool(animator, boolShowing,
                                _isShowing && !GameStateManager::IsPaused() && !HideTutorials());
}

void InteractiveTutorialGUI::Show(TutorialToShow kind)
{
    // Each parameter is written for every kind, so nothing remains from the previous one. MoveBoth
    // sets forwards and backwards together, Interact sets only press, and NONE clears all four.
    SetIsShowing(kind != TutorialToShow::NONE);
    AnimationUtils::SafeSetBool(animator, boolPress, kind == TutorialToShow::Interact);
    AnimationUtils::SafeSetBool(animator, boolShowForwards,
                                kind == TutorialToShow::MoveForwards || kind == TutorialToShow::MoveBoth);
    AnimationUtils::SafeSetBool(animator, boolShowBackwards,
                                kind == TutorialToShow::MoveBackwards || kind == TutorialToShow::MoveBoth);
}

void InteractiveTutorialGUI::Hide()
{
    SetIsShowing(false);
    AnimationUtils::SafeSetBool(animator, boolPress, false);
    AnimationUtils::SafeSetBool(animator, boolShowForwards, false);
    AnimationUtils::SafeSetBool(animator, boolShowBackwards, false);
}

void InteractiveTutorialGUI::OnZoneBecameInteractive(bool interactive)
{
    SetIsShowing(interactive);
    AnimationUtils::SafeSetBool(animator, boolPress, interactive);
}

void InteractiveTutorialGUI::OnLanternMovedNearby(StageTimeObjectController*, bool) {}

void InteractiveTutorialGUI::OnGamePaused()
{
    // _isShowing is left untouched, which lets OnGameUnpaused restore the prompt.
    AnimationUtils::SafeSetBool(animator, boolShowing, false);
}

void InteractiveTutorialGUI::OnGameUnpaused()
{
    // The paused state is not queried here, so the result does not depend on whether the state
    // manager has already left pause when the event arrives.
    AnimationUtils::SafeSetBool(animator, boolShowing, _isShowing && !HideTutorials());
}

}  // namespace holms
