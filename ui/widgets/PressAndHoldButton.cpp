/*
 * Turns pointer, submit and scripted input into one held time, advanced once per Update. The
 * pointer handlers only set or clear flags between frames; Update polls the devices again, grows
 * or drains the time, raises the events and then feeds the animator. The held time outlives a
 * release only when a fade speed is set.
 */
#include "ui/widgets/PressAndHoldButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/scene/AnimationUtils.h"
#include "input/InputManager.h"
#include "input/MappedInput.h"

namespace holms
{
bool PressAndHoldButton::IsInteractable() const
{
    if (disableInteractionWhenInputManagerBlocked && InputManager::IsInputBlocked())
        return false;
    return Selectable::IsInteractable();
}

bool PressAndHoldButton::HasAnyAxisInput()
{
    if (!MappedInput::HasInstance())
        return false;
    return std::abs(MappedInput::GetMoveTimeInput()) > 0.2f &&
           MappedInput::GetMoveTimeInputTimeActive() > 0.05f;
}

void PressAndHoldButton::ResetAndRequireDownPress()
{
    // The held time is left alone here; the next Update finds nothing held and resets or drains
    // it.
    isInputDown = false;
    isPointerDown = false;
    requiresInitialDownPress = true;
}

void PressAndHoldButton::OnPointerDown(const engine::PointerEventData&)
{
    if (!IsInteractable())
        return;
    isPointerDown = true;
    // Reports the time before this press adds to it: 0 on a fresh hold, or what is left of a
    // drain.
    m_onHold.Raise(this, holdTime);
}

void PressAndHoldButton::OnPointerUp(const engine::PointerEventData&)
{
    EndHold();
}

void PressAndHoldButton::EndHold()
{
    isPointerDown = false;
    isInputDown = false;
    // Keeps the time so that Update can drain it over the next frames.
    if (holdTime > 0.0f && m_fadeSpeedMultiplier > 0.0f)
        return;
    holdTime = 0.0f;
}

void PressAndHoldButton::Update()
{
    const bool interactable = IsInteractable();
    // The pointer is read for the whole screen, not only over the button.
    bool pointer = false;
    // Once a press has been accepted, the plain button state carries it on; the down edge lasts a
    // single frame and would end the hold on the next one.
    if (!isPointerDown && requiresInitialDownPress)
        pointer = interactable && engine::Input::GetMouseButtonDown(0);
    else
        pointer = interactable && engine::Input::GetMouseButton(0);
    // Scrubbing drops the pointer hold. Where a fresh press is required, the button must then be
    // pressed again.
    isPointerDown = pointer && !HasAnyAxisInput();

    if (engine::Application::IsPlaying())
    {
        const bool hasInput = MappedInput::HasInstance();
        if (interactable && !isInputDown)
        {
            const bool start =
                hasInput && (requiresInitialDownPress ? MappedInput::GetUISubmitDown()
                                                      : MappedInput::GetUISubmitTimePressed() > 0.0f);
            if (start)
                isInputDown = true;
        }
        else if (isInputDown &&
                 (!interactable || !hasInput || !(MappedInput::GetUISubmitTimePressed() > 0.0f)))
            isInputDown = false;
    }
    const bool fake = interactable && fakeInputDown;
    const bool held = isPointerDown || isInputDown || fake;

    if (!held)
    {
        if (holdTime > 0.0f && m_fadeSpeedMultiplier > 0.0f)
        {
            // With a multiplier of 2 and frames of 0.1 s, 0.6 falls to 0.4, 0.2 and 0.
            holdTime = std::max(0.0f, holdTime - engine::Time::GetDeltaTime() * m_fadeSpeedMultiplier);
            m_onHold.Raise(this, holdTime);
        }
        else
            holdTime = 0.0f;
    }
    else
    {
        const float previous = holdTime;
        holdTime += engine::Time::GetDeltaTime();
        m_onHold.Raise(this, holdTime);
        // True only on the frame that crosses the duration: for 1 s, a step from 0.98 to 1.01
        // completes, and the next from 1.01 to 1.04 does not.
        if (previous < m_holdDuration && m_holdDuration <= holdTime)
        {
            m_onComplete.Raise(this, holdTime);
            if (lockOnComplete)
                GetGameObject()->SetActive(false);
        }
    }

    if (engine::Application::IsPlaying())
    {
        AnimationUtils::SafeSetBool(buttonAnimator, animBoolPressed, held);
        // With the default delay and duration, 0.15 s gives 0, 0.65 s gives 0.5 and 1 s gives
        // 0.85; the clamp lifts earlier, negative values to 0.
        const float progress =
            m_holdDuration != 0.0f ? (holdTime - AnimationHoldDelay) / m_holdDuration : 1.0f;
        AnimationUtils::SafeSetFloat(buttonAnimator, animFloatHoldDurationNormalised,
                                     engine::Mathf::Clamp01(progress));
    }
}

}  // namespace holms
