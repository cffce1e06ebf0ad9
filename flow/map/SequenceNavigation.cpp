/*
 * Moves the map selection between neighbouring memories and keeps the matching buttons in step.
 * The CanChoose methods hold the rules, NextFor and PreviousFor turn them into a target marker,
 * and the Select methods act on it. Start finds the touch areas, connects the buttons and
 * subscribes to selection and pause events, which lead to UpdateActiveButtons. OnDestroy undoes
 * those subscriptions.
 */
#include "flow/map/SequenceNavigation.h"

#include "flow/GameStateManager.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/menus/PauseMenu.h"
#include "ui/widgets/EmptyGraphic.h"

namespace holms
{
HolmReferenceObject* SequenceNavigation::Selected()
{
    return GameLevelsManager::GetSelectedHolm();
}

// False for no selection, for a snapshot, in the last memory and while the next memory is locked.
// A memory unlocks when the one before it is complete, snapshot included.
bool SequenceNavigation::CanChooseNext(const HolmReferenceObject* selected)
{
    if (!selected || selected->IsSnapshot())
        return false;
    const MemoryCluster* cluster = selected->memory();
    const MemoryCluster* next = cluster ? cluster->nextMemory.Get() : nullptr;
    return next && next->IsUnlocked();
}

bool SequenceNavigation::CanChoosePrev(const HolmReferenceObject* selected)
{
    if (!selected || selected->IsSnapshot())
        return false;
    const MemoryCluster* cluster = selected->memory();
    // Going back needs only a previous memory, with no test of whether it is unlocked.
    return cluster && cluster->previousMemory;
}

HolmReferenceObject* SequenceNavigation::NextFor(const HolmReferenceObject* selected)
{
    // The chain of pointers is followed only after CanChooseNext has checked each link. The result
    // can still be null if the next memory has no markers.
    return CanChooseNext(selected) ? selected->memory()->nextMemory->FirstHolm() : nullptr;
}

HolmReferenceObject* SequenceNavigation::PreviousFor(const HolmReferenceObject* selected)
{
    // Going back lands on the last ordinary level of the previous memory, while going forward
    // lands on the first marker of the next.
    return CanChoosePrev(selected) ? selected->memory()->previousMemory->LastHolmNotSnapshot() : nullptr;
}

void SequenceNavigation::SelectNextMemory(const HolmReferenceObject* selected)
{
    if (HolmReferenceObject* next = NextFor(selected))
        next->Select();
}

void SequenceNavigation::SelectPreviousMemory(const HolmReferenceObject* selected)
{
    if (HolmReferenceObject* previous = PreviousFor(selected))
        previous->Select();
}

void SequenceNavigation::TrySelectNext()
{
    if (const HolmReferenceObject* selected = Selected())
        SelectNextMemory(selected);
}

void SequenceNavigation::TrySelectPrevious()
{
    if (const HolmReferenceObject* selected = Selected())
        SelectPreviousMemory(selected);
}

bool SequenceNavigation::IsFinalSequenceSelected()
{
    const HolmReferenceObject* selected = Selected();
    return selected && selected->memory() && selected->memory()->IsFinalMemory();
}

HolmReferenceObject* SequenceNavigation::GetHolmForNextSequence()
{
    // A null selection passes through and gives null, since CanChooseNext tests for it.
    return NextFor(Selected());
}

HolmReferenceObject* SequenceNavigation::GetHolmForPreviousSequence()
{
    return PreviousFor(Selected());
}

namespace
{
// A hit area left unset is the first invisible touch area under its button.
void FindHitArea(const engine::Ref<engine::Button>& button, engine::Ref<engine::Graphic>& hit)
{
    // An area that is already assigned is kept.
    if (!hit && button)
        hit = engine::Ref<engine::Graphic>(button->GetComponentInChildren<EmptyGraphic>(true));
}
}  // namespace

void SequenceNavigation::Start()
{
    // The hit areas must be found before the first button update below, which sets their touch
    // state along with the buttons.
    FindHitArea(prevButton, prevHit);
    FindHitArea(nextButton, nextHit);
    FindHitArea(downButton, downHit);
    if (engine::Button* button = prevButton.Get())
        button->onClick.Add(this, &SequenceNavigation::OnClickPrevious);
    // The down button does the same as the previous button; UpdateActiveButtons decides which of
    // the two is active.
    if (engine::Button* button = downButton.Get())
        button->onClick.Add(this, &SequenceNavigation::OnClickPrevious);
    if (engine::Button* button = nextButton.Get())
        button->onClick.Add(this, &SequenceNavigation::OnClickNext);
    // Buttons are set at once only if the manager already has its input controller. Otherwise they
    // wait for a later event, such as OnInitialisedSelection.
    const GameLevelsManager* manager = GameLevelsManager::instance();
    if (manager && manager->inputController)
        UpdateForCurrentSelection();
    GameLevelsInputController::OnInitialisedSelection.Add(this, &SequenceNavigation::UpdateActiveButtons);
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &SequenceNavigation::OnSelectionChanged);
    GameLevelsInputController::OnFlipToNewSequence.Add(this, &SequenceNavigation::UpdateActiveButtons);
    GameLevelsInputController::OnArrivedAtNewSequence.Add(this, &SequenceNavigation::UpdateActiveButtons);
    PauseMenu::OnGamePaused.Add(this, &SequenceNavigation::UpdateForCurrentSelection);
    PauseMenu::OnGameUnpaused.Add(this, &SequenceNavigation::UpdateForCurrentSelection);
}

void SequenceNavigation::OnDestroy()
{
    // The buttons are separate objects that may already be gone, so each is checked before its
    // handler is removed.
    if (engine::Button* button = prevButton.Get())
        button->onClick.Remove(this, &SequenceNavigation::OnClickPrevious);
    if (engine::Button* button = downButton.Get())
        button->onClick.Remove(this, &SequenceNavigation::OnClickPrevious);
    if (engine::Button* button = nextButton.Get())
        button->onClick.Remove(this, &SequenceNavigation::OnClickNext);
    GameLevelsInputController::OnInitialisedSelection.Remove(this, &SequenceNavigation::UpdateActiveButtons);
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this, &SequenceNavigation::OnSelectionChanged);
    GameLevelsInputController::OnFlipToNewSequence.Remove(this, &SequenceNavigation::UpdateActiveButtons);
    GameLevelsInputController::OnArrivedAtNewSequence.Remove(this, &SequenceNavigation::UpdateActiveButtons);
    PauseMenu::OnGamePaused.Remove(this, &SequenceNavigation::UpdateForCurrentSelection);
    PauseMenu::OnGameUnpaused.Remove(this, &SequenceNavigation::UpdateForCurrentSelection);
}

// Serves the pause events as well as the first update; it looks the selection up itself instead of
// being given a marker.
void SequenceNavigation::UpdateForCurrentSelection()
{
    UpdateActiveButtons(Selected());
}

namespace
{
void SetInteractable(engine::Button* button, engine::Graphic* hit, bool interactable)
{
    // The button must not be null, as callers check it first; the hit area is optional. Its
    // raycast flag follows the button, so an inactive button's touch area does not catch touches.
    button->SetInteractable(interactable);
    if (hit)
        hit->raycastTarget = interactable;
}
}  // namespace

void SequenceNavigation::UpdateActiveButtons(HolmReferenceObject* selected)
{
    // Blocked selection or a paused game turns off all the buttons, whatever the memory links
    // allow.
    const bool free = !SelectableInteractiveObject::SelectionBlocked() && !GameStateManager::IsPaused();
    const bool prev = selected && CanChoosePrev(selected) && free;
    if (engine::Button* down = downButton.Get())
    {
        // With a down button present, at most one of the two back buttons is active. In the final
        // memory, with a previous one and nothing blocked, prev and final are both true: previous
        // goes off and down comes on. Without a down button, the previous button serves the final
        // memory too.
        const bool final = selected && selected->memory() && selected->memory()->IsFinalMemory();
        if (engine::Button* previous = prevButton.Get())
            SetInteractable(previous, prevHit.Get(), prev && !final);
        SetInteractable(down, downHit.Get(), prev && final);
    }
    else if (engine::Button* previous = prevButton.Get())
        SetInteractable(previous, prevHit.Get(), prev);
    // In the final memory this is false, because CanChooseNext finds no next memory.
    if (engine::Button* next = nextButton.Get())
        SetInteractable(next, nextHit.Get(), selected && CanChooseNext(selected) && free);
}

}  // namespace holms
