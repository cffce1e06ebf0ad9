/*
 * Feeds a parsed input script into the keyboard, mouse, touch, screen, host keyboard and pad, one
 * script frame at a time. `Start` takes the script over, switches the platform if it names one,
 * connects a pad if it needs one and hooks `ApplyFrame` into the frame's beginning. Each run of
 * the hook repeats held keystrokes, applies the events whose frame equals the counter, then
 * advances the counter. The cursor `next` only moves forward while playing, so the events must be
 * sorted by frame. `Stop` takes back the hook and the pad, but neither the platform nor anything
 * still pressed.
 */
#include "engine/input/InputScriptPlayer.h"

#include <array>

#include "engine/core/FrameDriver.h"
#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "engine/input/Screen.h"
#include "engine/input/StandardElements.h"
#include "engine/input/internal/InputFrame.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/HostKeyboard.h"

namespace engine
{
namespace
{
// Turns a mouse element id into a button index: `LeftButton` gives 0 and the id after it gives 1.
// This holds only while the button ids follow one another in `MouseElement`.
int MouseButtonOf(int elementId)
{
    return elementId - static_cast<int>(MouseElement::LeftButton);
}

// The device's display now has the event's size in this orientation. Android hears of it as a device
// does: its configuration's orientation, and the display cutout's insets (none for a safe area that is
// the whole screen) handed to the window-insets listener on its UI thread.
void TurnScreen(const InputScriptEvent& event)
{
    const int width = event.screenWidth;
    const int height = event.screenHeight;
    const bool portrait = height > width;
    Screen::SetSystemResolution(width, height);
    Screen::SetResolution(width, height);
    Screen::SetOrientation(portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
    Screen::SetSafeArea(event.safeArea);
    const Rect& area = event.safeArea;
    // The order is left, top, right, bottom. The area is measured from the bottom-left corner, so
    // the top inset is what remains above its upper edge: a 1080x2400 screen with safe area [0,
    // 96, 1080, 2208] gives 0, 2400 - 2304 = 96, 0 and 96.
    const std::array<int, 4> insets{static_cast<int>(area.x), height - static_cast<int>(area.y + area.height),
                                    width - static_cast<int>(area.x + area.width), static_cast<int>(area.y)};
    AndroidDevice& device = AndroidRuntime::Device();
    // Android's own values: 1 is portrait, 2 is landscape.
    device.configurationOrientation = portrait ? 1 : 2;
    if (insets == std::array<int, 4>{})
        device.displayCutoutSafeInsets.reset();
    else
        device.displayCutoutSafeInsets = insets;
    AndroidRuntime::DispatchWindowInsets();
}
}  // namespace

// The hook captures `this`, so it must be gone before the object is.
InputScriptPlayer::~InputScriptPlayer()
{
    Stop();
}

void InputScriptPlayer::Start(InputScript newScript)
{
    // Must come before `hookId` and `pad` are overwritten: otherwise the old hook would stay
    // registered and advance the script twice a frame.
    Stop();
    script = std::move(newScript);
    next = 0;
    frame = 0;
    padLossLogged = false;
    heldKeystrokes.clear();
    if (script.platform)
        Application::SetPlatform(*script.platform);
    // The input step must already be in place, or this frame's events would be sampled a frame late.
    internal::EnsureInputFrameHook();
    if (script.UsesPad())
    {
        JoystickSettings settings;
        settings.name = script.padName;
        pad = InputMapping::AddJoystick(settings);
    }
    hookId = FrameDriver::frameBegin.Add([this] { ApplyFrame(); }, kHookOrder, "input script");
}

void InputScriptPlayer::Stop()
{
    // 0 stands for "not playing", so a second `Stop` finds neither hook nor pad and changes
    // nothing.
    if (hookId != 0)
        FrameDriver::frameBegin.Remove(hookId);
    hookId = 0;
    if (Controller* connected = pad.Get())
        InputMapping::RemoveJoystick(connected);
    pad.Reset();
}

void InputScriptPlayer::ApplyFrame()
{
    RepeatHeldKeystrokes();
    // Only an exact match advances the cursor: an event behind the counter would never be applied
    // and would hold back every event after it.
    while (next < script.events.size() && script.events[next].frame == frame)
        Apply(script.events[next++]);
    // Advanced last, so that everything above sees the number of the script frame being applied.
    ++frame;
}

void InputScriptPlayer::RepeatHeldKeystrokes()
{
    // The end frame is exclusive and checked before delivery: a key held until 400 can repeat on
    // frame 399 at the latest.
    std::erase_if(heldKeystrokes, [this](const HeldKeystroke& held) { return held.until <= frame; });
    for (HeldKeystroke& held : heldKeystrokes)
    {
        if (held.nextFrame != frame)
            continue;
        held.nextFrame += HostKeyboard::kRepeatIntervalFrames;
        HostKeyboard::Deliver(held.text);
    }
}

void InputScriptPlayer::Apply(const InputScriptEvent& event)
{
    const ElementPath& element = event.element;
    switch (event.kind)
    {
        case InputScriptEventKind::Press:
        case InputScriptEventKind::Release:
        case InputScriptEventKind::Axis:
        {
            // False for an axis event too. The keyboard and mouse branches look only at this flag,
            // so axis events must name pad elements.
            const bool pressed = event.kind == InputScriptEventKind::Press;
            if (element.controllerType == ControllerType::Keyboard)
            {
                Input::SetKey(static_cast<KeyCode>(element.elementId), pressed);
            }
            else if (element.controllerType == ControllerType::Mouse)
            {
                Input::SetMouseButton(MouseButtonOf(element.elementId), pressed);
            }
            else if (Controller* joystick = pad.Get())
            {
                if (event.kind == InputScriptEventKind::Axis)
                    joystick->SetAxisValue(element.elementId, event.value);
                else
                    joystick->SetButtonValue(element.elementId, pressed);
            }
            else if (!padLossLogged)
            {
                padLossLogged = true;
                LogError("The input script's pad is gone: its pad events are skipped");
            }
            break;
        }
        case InputScriptEventKind::TouchBegin:
            Input::BeginTouch(event.finger, event.position);
            break;
        case InputScriptEventKind::TouchMove:
            Input::MoveTouch(event.finger, event.position);
            break;
        case InputScriptEventKind::TouchEnd:
            Input::EndTouch(event.finger);
            break;
        case InputScriptEventKind::TouchCancel:
            Input::CancelTouch(event.finger);
            break;
        case InputScriptEventKind::MouseMove:
            Input::SetMousePosition(event.position);
            break;
        case InputScriptEventKind::MouseScroll:
            Input::ScrollMouse(event.position);
            break;
        case InputScriptEventKind::Keystrokes:
            // A key typed again while held starts its repeats over.
            std::erase_if(heldKeystrokes,
                          [&event](const HeldKeystroke& held) { return held.text == event.keystrokes; });
            // A key typed once has -1 here, which no frame is below, so it is delivered without
            // being remembered.
            if (event.heldUntil > frame)
                heldKeystrokes.push_back(HeldKeystroke{
                    event.keystrokes, frame + HostKeyboard::kRepeatDelayFrames, event.heldUntil});
            HostKeyboard::Deliver(event.keystrokes);
            break;
        case InputScriptEventKind::Screen:
            TurnScreen(event);
            break;
    }
}

}  // namespace engine
