/*
 * Turns single key events into buttons that stay down for a while, using one countdown per button
 * id. OnKey only raises a countdown; OnInputSourceUpdate, run by the input mapping, reports a
 * button as down while its countdown is above zero and then takes off the frame time. Below zero
 * the same number tells how long the button has been up, which is how OnKey separates a fresh
 * press from a repeat.
 */
#include "flow/controls/iOSKeyboardCustomController.h"

#include <algorithm>

#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "engine/time/Time.h"
#include "flow/controls/TouchInputCanvasControl.h"
#include "input/ExternalInputController.h"

namespace holms
{
namespace
{
using engine::KeyCode;

/// Released for at least this long, a key event is a fresh press rather than a repeat.
constexpr float kFreshPressAfter = -0.333f;
}  // namespace

void iOSKeyboardCustomController::Start()
{
    engine::InputMapping::inputSourceUpdate.Add(this, &iOSKeyboardCustomController::OnInputSourceUpdate);
    controller.Reset(engine::InputMapping::FindCustomControllerBySourceId(KEYBOARD_SOURCE_ID));
    if (ExternalInputController* input = externalInput.Get())
        input->OnExternalInputDidReceiveKey.Add(this, &iOSKeyboardCustomController::OnKey);
}

void iOSKeyboardCustomController::OnDestroy()
{
    engine::InputMapping::inputSourceUpdate.Remove(this, &iOSKeyboardCustomController::OnInputSourceUpdate);
    if (ExternalInputController* input = externalInput.Get())
        input->OnExternalInputDidReceiveKey.Remove(this, &iOSKeyboardCustomController::OnKey);
}

int iOSKeyboardCustomController::GetButtonID(KeyCode keyCode)
{
    // Keys that share an id also share its timer, so W pressed during a held UpArrow counts as a
    // repeat.
    switch (keyCode)
    {
        case KeyCode::UpArrow:
        case KeyCode::W:
            return 7;
        case KeyCode::DownArrow:
        case KeyCode::S:
            return 8;
        case KeyCode::LeftArrow:
        case KeyCode::A:
            return 9;
        case KeyCode::RightArrow:
        case KeyCode::D:
            return 10;
        case KeyCode::Return:
            return 1;
        case KeyCode::Escape:
        case KeyCode::Delete:
            return 0;
        case KeyCode::Space:
            return 2;
        default:
            return -1;
    }
}

// Not a full inverse of GetButtonID, since each id gives back one key: Delete maps to 0, and 0
// maps to Escape.
KeyCode iOSKeyboardCustomController::GetKeyCode(int key)
{
    switch (key)
    {
        case 0:
            return KeyCode::Escape;
        case 1:
            return KeyCode::Return;
        case 2:
            return KeyCode::Space;
        case 7:
            return KeyCode::UpArrow;
        case 8:
            return KeyCode::DownArrow;
        case 9:
            return KeyCode::LeftArrow;
        case 10:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

bool iOSKeyboardCustomController::IsDirectional(int buttonID)
{
    // Relies on the four direction ids being contiguous in GetButtonID.
    return buttonID >= 7 && buttonID <= 10;
}

void iOSKeyboardCustomController::OnKey(KeyCode key)
{
    const int id = GetButtonID(key);
    // Keys without a button (Tab, the other letters, none) have no timer to stretch.
    auto timing = ButtonTiming.find(id);
    if (timing == ButtonTiming.end())
        return;
    const float dt = engine::Time::GetUnscaledDeltaTime();
    const float t = timing->second;
    if (t <= kFreshPressAfter)
    {
        const TouchInputCanvasControl* canvas = joystickController.Get();
        if (canvas && canvas->JoystickShouldBeInteractive())
        {
            // The extra dt offsets what the next update takes off: with frames of 0.02 s, 0.39 is
            // back at 0.37 after it.
            timing->second = Key_AddFirstPress + dt;
            if (IsDirectional(id))
                IsInFirstRepeatMode = true;
        }
        else
        {
            timing->second = Key_AddFirstPressMenuMode;
        }
        return;
    }
    if (IsDirectional(id))
        IsInFirstRepeatMode = false;
    // Time spent released is dropped before adding, and the cap applies to the sum. With the
    // default values and dt 0.02, t = -0.1 gives 0.12, while t = 0.3 gives 0.42, cut to 0.14, so
    // an early repeat shortens a long first hold.
    timing->second = std::min(Key_MaxTime, std::max(0.0f, t) + Key_AddPerRepeat + dt);
}

void iOSKeyboardCustomController::OnInputSourceUpdate()
{
    engine::Controller* keyboard = controller.Get();
    const float dt = engine::Time::GetUnscaledDeltaTime();
    for (auto& [id, time] : ButtonTiming)
    {
        // Reported before the countdown, so a timer just raised is seen as down at least once,
        // even if the frame is longer than the hold.
        if (keyboard)
            keyboard->SetButtonValue(id, time > 0.0f);
        // The floor must stay below kFreshPressAfter, or no later key event could count as a fresh
        // press.
        time = std::max(-1.0f, time - dt);
    }
}

}  // namespace holms
