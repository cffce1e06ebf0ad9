/*
 * Holds the per-element state of an input device and answers queries about it. For controllers
 * that store their elements, the setters write live values and latch button changes,
 * `SampleElements` turns these into a snapshot with down and up edges, and the getters read only
 * that snapshot, so a value set now is not seen until the next sample. Keyboard and mouse queries
 * bypass this store and read the engine's key state and the mouse frame. Vibration levels are kept
 * apart from the elements and take effect on the getter at once.
 */
#include "engine/input/Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/StandardElements.h"
#include "engine/input/internal/InputFrame.h"
#include "engine/log/LogFormat.h"

namespace engine
{
namespace
{
// The result indexes the mouse frame's button arrays; -1 stands for ids that are no button, such
// as the axes, and callers test for it before indexing.
int MouseButtonOf(int elementId)
{
    switch (static_cast<MouseElement>(elementId))
    {
        case MouseElement::LeftButton:
            return 0;
        case MouseElement::RightButton:
            return 1;
        case MouseElement::MiddleButton:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

Controller::Controller(ControllerType controllerType, int controllerId, std::string controllerName,
                       std::vector<ControllerElementDef> elementDefs, int source)
    : Object(std::move(controllerName)),
      type(controllerType),
      id(controllerId),
      sourceId(source),
      elements(std::move(elementDefs))
{
    // `states` runs parallel to `elements`, one entry per index; otherwise it stays empty, which
    // `FindState` checks for.
    if (StoresElements())
        states.resize(elements.size());
}

const ControllerElementDef* Controller::FindElement(int elementId) const
{
    const int index = IndexOf(elementId);
    return index < 0 ? nullptr : &elements[static_cast<size_t>(index)];
}

const ControllerElementDef* Controller::FindElement(std::string_view elementName) const
{
    for (const ControllerElementDef& element : elements)
    {
        if (element.name == elementName)
            return &element;
    }
    return nullptr;
}

float Controller::GetAxis(int elementId) const
{
    if (type == ControllerType::Mouse)
    {
        const internal::MouseDeviceFrame& mouse = internal::GetMouseDeviceFrame();
        // Mouse axes are the frame's raw movement, not limited to -1..1 as stored axes are.
        if (elementId == static_cast<int>(MouseElement::AxisX))
            return mouse.delta.x;
        if (elementId == static_cast<int>(MouseElement::AxisY))
            return mouse.delta.y;
        return 0.0f;
    }
    const ElementState* state = FindState(elementId);
    const ControllerElementDef* element = FindElement(elementId);
    // A found state implies a found element, since both lookups use the same index, so `element`
    // needs no null test. Asking for a button as an axis gives 0.
    return state && element->type == ControllerElementType::Axis ? state->sampledValue : 0.0f;
}

bool Controller::GetButton(int elementId) const
{
    // Keyboard element ids are key codes, so no element lookup is needed.
    if (type == ControllerType::Keyboard)
        return Input::GetKey(static_cast<KeyCode>(elementId));
    if (type == ControllerType::Mouse)
    {
        const int button = MouseButtonOf(elementId);
        return button >= 0 && internal::GetMouseDeviceFrame().held[button];
    }
    const ElementState* state = FindState(elementId);
    const ControllerElementDef* element = FindElement(elementId);
    return state && element->type == ControllerElementType::Button && state->sampledValue != 0.0f;
}

bool Controller::GetButtonDown(int elementId) const
{
    if (type == ControllerType::Keyboard)
        return Input::GetKeyDown(static_cast<KeyCode>(elementId));
    if (type == ControllerType::Mouse)
    {
        const int button = MouseButtonOf(elementId);
        return button >= 0 && internal::GetMouseDeviceFrame().down[button];
    }
    const ElementState* state = FindState(elementId);
    // Sampling sets the edges on button elements only, so no type test is needed here.
    return state && state->down;
}

bool Controller::GetButtonUp(int elementId) const
{
    if (type == ControllerType::Keyboard)
        return Input::GetKeyUp(static_cast<KeyCode>(elementId));
    if (type == ControllerType::Mouse)
    {
        const int button = MouseButtonOf(elementId);
        return button >= 0 && internal::GetMouseDeviceFrame().up[button];
    }
    const ElementState* state = FindState(elementId);
    return state && state->up;
}

void Controller::SetAxisValue(int elementId, float value)
{
    ENGINE_FAIL_IF(!StoresElements(), , "Controller '{0}': its elements come from the device", GetName());
    const int index = IndexOf(elementId);
    ENGINE_FAIL_IF(index < 0 || elements[static_cast<size_t>(index)].type != ControllerElementType::Axis, ,
                   "Controller '{0}' has no axis {1}", GetName(), elementId);
    // Clamping would let a NaN through, since its comparisons are all false.
    ENGINE_FAIL_IF(std::isnan(value), , "Controller '{0}': axis {1} refuses a value that is not a number",
                   GetName(), elementId);
    states[static_cast<size_t>(index)].value = std::clamp(value, -1.0f, 1.0f);
}

void Controller::SetButtonValue(int elementId, bool pressed)
{
    ENGINE_FAIL_IF(!StoresElements(), , "Controller '{0}': its elements come from the device", GetName());
    const int index = IndexOf(elementId);
    ENGINE_FAIL_IF(index < 0 || elements[static_cast<size_t>(index)].type != ControllerElementType::Button, ,
                   "Controller '{0}' has no button {1}", GetName(), elementId);
    ElementState& state = states[static_cast<size_t>(index)];
    const bool was = state.value != 0.0f;
    // Repeating the current state must not latch, or a button reported as held over and over would
    // give a new press on each sample.
    if (was == pressed)
        return;
    // The latch outlives the value: a press and release between two samples leave the value at 0,
    // yet the next sample still reports both down and up.
    state.value = pressed ? 1.0f : 0.0f;
    (pressed ? state.pressed : state.released) = true;
}

void Controller::ClearElementValues()
{
    for (size_t i = 0; i < states.size(); ++i)
    {
        // Going through the setter latches a release for a held button, so readers see it go up at
        // the next sample; axes have no edges and are simply zeroed.
        if (elements[i].type == ControllerElementType::Button)
            SetButtonValue(elements[i].id, false);
        else
            states[i].value = 0.0f;
    }
}

void Controller::SetVibration(int motorIndex, float level)
{
    // With no motors each index is out of range, so the call does nothing.
    if (motorIndex < 0 || motorIndex >= GetVibrationMotorCount())
        return;
    // A level that is not a number stops the motor rather than leaving it running.
    vibrationLevels[static_cast<size_t>(motorIndex)] =
        std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
}

float Controller::GetVibration(int motorIndex) const
{
    if (motorIndex < 0 || motorIndex >= GetVibrationMotorCount())
        return 0.0f;
    return vibrationLevels[static_cast<size_t>(motorIndex)];
}

void Controller::StopVibration()
{
    std::fill(vibrationLevels.begin(), vibrationLevels.end(), 0.0f);
}

void Controller::SetVibrationMotorCount(int count)
{
    // Changing the count also stops all motors, as each level is reset to 0; a negative count
    // means none.
    vibrationLevels.assign(static_cast<size_t>(std::max(count, 0)), 0.0f);
}

void Controller::SampleElements()
{
    activeThisFrame = false;
    if (type == ControllerType::Keyboard)
    {
        activeThisFrame = internal::AnyKeyWentDown();
        return;
    }
    if (type == ControllerType::Mouse)
    {
        const internal::MouseDeviceFrame& mouse = internal::GetMouseDeviceFrame();
        // Movement or a new press counts as activity; a button merely held does not.
        activeThisFrame =
            mouse.delta != Vector2(0.0f, 0.0f) || mouse.down[0] || mouse.down[1] || mouse.down[2];
        return;
    }
    for (size_t i = 0; i < states.size(); ++i)
    {
        ElementState& state = states[i];
        if (elements[i].type == ControllerElementType::Button)
        {
            const bool held = state.value != 0.0f;
            const bool wasHeld = state.sampledValue != 0.0f;
            // The latch catches changes that cancelled out between samples: a held button released
            // and pressed again has equal old and new values, but still reports up and down.
            state.down = state.pressed || (held && !wasHeld);
            state.up = state.released || (!held && wasHeld);
            // Cleared once used, so one press gives a down edge in a single sample.
            state.pressed = state.released = false;
            activeThisFrame = activeThisFrame || state.down;
        }
        else
        {
            // An axis counts only when it is off centre and has changed: a stick moved to 0.7 and
            // held there is active in the first sample, not in the next.
            activeThisFrame = activeThisFrame || (state.value != 0.0f && state.value != state.sampledValue);
        }
        // Must follow the comparisons above, which need the previous sample.
        state.sampledValue = state.value;
    }
}

const Controller::ElementState* Controller::FindState(int elementId) const
{
    const int index = IndexOf(elementId);
    // An element can exist without a state when the device supplies its values, so the empty list
    // is tested as well as the index.
    return index < 0 || states.empty() ? nullptr : &states[static_cast<size_t>(index)];
}

int Controller::IndexOf(int elementId) const
{
    // If two elements share an id, the first one is found and the later one can't be reached by
    // id.
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].id == elementId)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
