/*
 * Tracks which kind of control the player is using and tells listeners when it changes. Update
 * polls for the best style, while the input mapping's event reports a change of controller; both
 * pass their result to the activeInputStyle setter. The setter raises OnControlStyleDidChange,
 * which this component also listens to from Start until OnDestroy, so that InputManager gets the
 * sensitivity curve for the new style.
 */
#include "input/ActiveControllerUI.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "input/MappedConsts.h"

namespace holms
{
namespace
{
// The styles are the process's; a fresh engine world starts without one.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        ActiveControllerUI::lastActiveInput = InputStyle::Unknown;
        ActiveControllerUI::activeJoystick = InputStyle::Unknown;
        // Goes last because it can call listeners, which then find the other two styles already
        // cleared.
        ActiveControllerUI::activeInputStyle(InputStyle::Unknown);
    });

engine::AnimationCurve IdentityCurve()
{
    // A straight line from (-1, -1) to (1, 1), so an axis value of 0.5 stays 0.5.
    return engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
}

bool IsSwitchStyle(InputStyle style)
{
    return style == InputStyle::Switch_DualJoycon || style == InputStyle::Switch_HorzJoycon ||
           style == InputStyle::Switch_ProController;
}
}  // namespace

ActiveControllerUI::ActiveControllerUI() : horizontalAxisSensitivity{IdentityCurve()}
{
    (void)kResetHook;
}

void ActiveControllerUI::activeInputStyle(InputStyle value)
{
    if (value == _activeInputStyle)
        return;
    // Stored before the call, so a listener that sets the same style again returns at the check
    // above instead of recursing.
    _activeInputStyle = value;
    EventExtensions::CallSafe(OnControlStyleDidChange, value);
}

void ActiveControllerUI::Start()
{
    engine::InputMapping::lastActiveControllerChanged.Add(this,
                                                          &ActiveControllerUI::OnLastActiveControllerChanged);
    OnControlStyleDidChange.Add(this, &ActiveControllerUI::OnStyleChanged);
    subscribed = true;
}

void ActiveControllerUI::OnDestroy()
{
    // Start may not have run, in which case there is nothing to remove.
    if (!subscribed)
        return;
    if (engine::InputMapping::IsReady())
        engine::InputMapping::lastActiveControllerChanged.Remove(
            this, &ActiveControllerUI::OnLastActiveControllerChanged);
    OnControlStyleDidChange.Remove(this, &ActiveControllerUI::OnStyleChanged);
    subscribed = false;
}

void ActiveControllerUI::Update()
{
    InputStyle best = GetBestStyle();
    if (editorOverrideHack != InputStyle::Unknown)
        best = editorOverrideHack;
    // Compared with the last polled style, not the one in force, so a style set by the controller
    // event stays until the poll's own result changes. After a reset activeJoystick is Unknown,
    // which GetBestStyle never returns, so the next Update applies a style.
    if (best == activeJoystick)
        return;
    activeJoystick = best;
    activeInputStyle(activeJoystick != InputStyle::Unknown ? activeJoystick : lastActiveInput);
}

void ActiveControllerUI::OnStyleChanged(InputStyle style)
{
    InputManager::axisSentivityCurve = GetAxisSensitivityCurve(style);
}

void ActiveControllerUI::OnLastActiveControllerChanged(engine::Controller* controller)
{
    // Without this a mouse would count as Touch, the fallback of GetStyleOfJoyStick. A null
    // controller does go on and becomes Touch.
    if (controller && controller->GetType() == engine::ControllerType::Mouse)
        return;
    const InputStyle style = GetStyleOfJoyStick(controller);
    if (style == lastActiveInput)
        return;
    lastActiveInput = style;
    activeInputStyle(style);
}

engine::AnimationCurve ActiveControllerUI::GetAxisSensitivityCurve(InputStyle style) const
{
    if (horizontalAxisSensitivity.empty())
        return IdentityCurve();
    // Curve 0 serves the styles not named here, 2 the Switch styles and 3 touch.
    int index = 0;
    if (IsSwitchStyle(style))
        index = 2;
    else if (style == InputStyle::Touch)
        index = 3;
    // A short list falls back to its last curve: with two curves, touch's 3 becomes 1. The empty
    // list was handled above, so the index can't go below 0.
    index = std::min(index, static_cast<int>(horizontalAxisSensitivity.size()) - 1);
    return horizontalAxisSensitivity[static_cast<size_t>(index)];
}

InputStyle ActiveControllerUI::GetStyleOfJoyStick(const engine::Controller* controller)
{
    if (!controller)
        return InputStyle::Touch;
    if (controller->GetType() == engine::ControllerType::Joystick)
    {
        std::string lower = controller->GetName();
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Any joystick without "xbox" in its name, in whatever case, gets the PS4 style.
        return lower.find("xbox") != std::string::npos ? InputStyle::XboxOneControlPad
                                                       : InputStyle::PS4_Control;
    }
    if (controller->GetType() == engine::ControllerType::Custom &&
        controller->GetName() == MappedConsts::CustomKeyboardController::name)
        return InputStyle::Keyboard;
    return InputStyle::Touch;
}

InputStyle ActiveControllerUI::GetBestStyle()
{
    // A finger on the screen wins over any controller. Readiness is tested before the mapping is
    // asked for its controllers.
    if (engine::Input::GetTouchCount() > 0 || !engine::InputMapping::IsReady() ||
        engine::InputMapping::GetControllerCount() == 0)
        return InputStyle::Touch;
    const engine::Controller* last = engine::InputMapping::GetLastActiveController();
    if (!last)
        return InputStyle::Touch;
    if (last->GetType() == engine::ControllerType::Joystick)
        return GetStyleOfJoyStick(last);
    if (last->GetName() == MappedConsts::CustomKeyboardController::name)
        return InputStyle::Keyboard;
    return InputStyle::Touch;
}

}  // namespace holms
