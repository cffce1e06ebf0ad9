/*
 * Measures how long a control is held by pointer, submit button or fakeInputDown, and raises
 * events from that time. The pointer and deselect handlers change the flags between frames, while
 * Update reads the inputs again and is the one place where holdTime grows. A release goes through
 * EndHold, which either clears the time or leaves it for Update to drain.
 */
#include "ui/PressAndHoldButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "input/InputManager.h"
#include "input/MappedInput.h"

namespace holms
{
bool PressAndHoldButton::IsInteractable() const
{
    if (disableInteractionWhenInputManagerBlocked && InputManager::IsInputBlocked())
        return false;
    return engine::Selectable::IsInteractable();
}

bool PressAndHoldButton::HasAnyAxisInput()
{
    if (!MappedInput::instance())
        return false;
    // Both limits must be passed, so a slight or momentary input does not count.
    return std::abs(MappedInput::GetMoveTimeInput()) > 0.2f &&
           MappedInput::GetMoveTimeInputTimeActive() > 0.05f;
}

// holdTime is left alone here; the next Update finds no hold and clears or drains it, unless
// fakeInputDown keeps the hold going.
void PressAndHoldButton::ResetAndRequireDownPress()
{
    isInputDown = false;
    isPointerDown = false;
    requiresInitialDownPress = true;
}

void PressAndHoldButton::OnPointerDown()
{
    if (!IsInteractable())
        return;
    engine::Selectable::OnPointerDown();
    isPointerDown = true;
    m_onHold.Raise(this, holdTime);
}

void PressAndHoldButton::OnPointerUp()
{
    engine::Selectable::OnPointerUp();
    EndHold();
}

void PressAndHoldButton::OnDeselect()
{
    engine::Selectable::OnDeselect();
    EndHold();
}

void PressAndHoldButton::EndHold()
{
    isPointerDown = false;
    isInputDown = false;
    // With draining on, the time is kept so that Update can lower it gradually and report each
    // step.
    if (holdTime > 0.0f && m_fadeSpeedMultiplier > 0.0f)
        return;
    holdTime = 0.0f;
    EvaluateAndTransitionToSelectionState();
}

void PressAndHoldButton::Update()
{
    const bool interactable = IsInteractable();
    // The pointer button is read for the whole screen; scrubbing time cancels a pointer hold.
    const bool pointer = !isPointerDown && requiresInitialDownPress
                             ? interactable && engine::Input::GetMouseButtonDown(0)
                             : interactable && engine::Input::GetMouseButton(0);
    // With requiresInitialDownPress set, a hold cancelled here needs a new press; otherwise it
    // resumes once the axis is quiet, if the button is still down.
    isPointerDown = pointer && !HasAnyAxisInput();

    if (engine::Application::IsPlaying())
    {
        const bool start = requiresInitialDownPress ? MappedInput::GetUISubmitDown()
                                                    : MappedInput::GetUISubmitTimePressed() > 0.0f;
        if (interactable && !isInputDown && start)
        {
            isInputDown = true;
            DoStateTransition(SelectionState::Pressed, false);
        }
        else if (isInputDown && (MappedInput::GetUISubmitTimePressed() <= 0.0f || !interactable))
        {
            isInputDown = false;
        }
    }
    const bool fake = interactable && fakeInputDown;

    if (!isPointerDown && !isInputDown && !fake)
    {
        if (holdTime > 0.0f && m_fadeSpeedMultiplier > 0.0f)
        {
            // Clamping at 0 makes the last report exactly 0, after which this branch is no longer
            // entered.
            holdTime = std::max(0.0f, holdTime - engine::Time::GetDeltaTime() * m_fadeSpeedMultiplier);
            m_onHold.Raise(this, holdTime);
        }
        else if (holdTime != 0.0f)
        {
            holdTime = 0.0f;
            EvaluateAndTransitionToSelectionState();
        }
        return;
    }
    const float previous = holdTime;
    holdTime += engine::Time::GetDeltaTime();
    m_onHold.Raise(this, holdTime);
    // True only in the frame that crosses the duration: with 1.0, going from 0.99 to 1.01
    // completes, and the next frame already starts above it. A duration of 0 never completes, as
    // holdTime does not start below it.
    if (previous < m_holdDuration && m_holdDuration <= holdTime)
    {
        m_onComplete.Raise(this, holdTime);
        // Comes after the event, so listeners are called before the object is switched off.
        if (lockOnComplete)
            GetGameObject()->SetActive(false);
    }
}

}  // namespace holms
