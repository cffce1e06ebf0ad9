#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// The input devices of the machine: keyboard, mouse and touch screen.
///
/// Two sides. The feeding side (`PressKey`, `SetMouseButton`, `BeginTouch`, ...) is what the hardware
/// says right now; a test, the app or a replayed input script calls it at any time. The reading side
/// (`GetKey`, `GetKeyDown`, `GetTouch`, ...) is the state sampled at the beginning of the current frame
/// (`FrameDriver::frameBegin`), so every reader in one frame sees the same answer, and "went down" and
/// "went up" hold for that whole frame. What is fed between two frames shows from the next frame on.
///
/// A press and a release that both arrive between two samples are not lost: that frame reads the key as
/// gone down and gone up, and not held. Touches work alike: a finger that comes down and lifts before a
/// sample is reported as began in one frame and ended in the next.
///
/// Touches also drive the pointer, as on a phone: while a finger is down, mouse button 0 reads as held
/// and the mouse position follows the first finger (`SetSimulateMouseWithTouches(false)` turns it off).
///
/// Everything returns to no keys, no touches, no mouse at `Engine::Reset`.
class Input
{
public:
    // Keyboard.

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Named virtual buttons: a name that stands for some keys ("Submit" is Return or keypad Enter,
    // "Cancel" is Escape). A name that is not set up logs an error once and reads as not pressed.

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Sets up (or replaces) a named button; an empty key list removes it. Takes effect at the next sample.
    static void SetButtonKeys(const std::string& name, std::vector<KeyCode> keys);

    // Mouse (and the pointer the touches drive). Buttons: 0 primary, 1 secondary, 2 middle.

    static Vector2 GetMousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Whether the machine has a mouse at all; false by default (a phone).
    static bool IsMousePresent();
    static void SetMousePresent(bool present);
    static bool GetSimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);
    /// How far the scroll wheel turned since the frame before: y up is away from the user, x for wheels
    /// that tilt; zero in a frame without scrolling.
    static Vector2 GetMouseScrollDelta();

    // Touch screen.

    static int GetTouchCount();
    /// The touch at `index` (0 .. count - 1) in the order the fingers came down; out of range logs an
    /// error and gives a default touch.
    static Touch GetTouch(int index);
    /// Valid until the next frame begins.
    static std::span<const Touch> GetTouches();

    // Feeding (the hardware's current state).

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetKey(KeyCode key, bool held);
    static void SetMouseButton(int button, bool held);
    /// Screen pixels, (0, 0) at the bottom-left corner.
    static void SetMousePosition(Vector2 position);
    /// A turn of the scroll wheel; turns fed before one sample add up into that frame's delta.
    static void ScrollMouse(Vector2 delta);
    /// A finger id already down is refused with a logged error, as are moves and lifts of fingers that
    /// are not down.
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    static constexpr int kMouseButtonCount = 3;
    /// Order of the device sampling among the `FrameDriver::frameBegin` hooks; feeders that must act
    /// within the same frame's sample (an input script) run before it.
    static constexpr int kSampleHookOrder = 0;
};

}  // namespace engine
