/*
 * Turns raw reports from keyboard, mouse and touch into a snapshot that holds for a whole frame.
 * The feeding functions write the raw fields of the single `DeviceState` that `Devices` returns,
 * `SampleInputDevices` derives the frame fields from them, and readers such as `GetKey` return
 * those frame fields. Until the next sample runs, such a reader keeps giving the old answer
 * however much has been fed. Presses and releases are latched beside the current level, so a
 * change undone before the sample is still seen.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/internal/InputFrame.h"
#include "engine/log/LogFormat.h"

namespace engine
{
namespace
{
// One key or button: what was fed since the last sample, and what the current frame reads.
struct ButtonSlot
{
    // `raw` is the level fed last, while `pressed` and `released` remember that an edge happened
    // since the last sample, even if `raw` has since gone back.
    bool raw = false;
    bool pressed = false;
    bool released = false;

    bool held = false;
    bool down = false;
    bool up = false;

    // Feeding the level the slot already has is no edge, so a repeated press of a held key does
    // not read as going down again.
    void Feed(bool value)
    {
        if (value == raw)
            return;
        raw = value;
        (value ? pressed : released) = true;
    }

    /// `nowHeld` is usually `raw`; the pointer's button 0 also counts fingers.
    void Sample(bool nowHeld)
    {
        // A tap between two samples leaves both latches set and `nowHeld` false, which gives down
        // and up together without held. The comparisons with `held` catch changes that were never
        // fed to this slot, such as a finger landing on the pointer's button 0. They need the
        // previous frame's `held`, so it is overwritten only afterwards.
        down = pressed || (nowHeld && !held);
        up = released || (!nowHeld && held);
        held = nowHeld;
        pressed = released = false;
    }

    /// Nothing fed, held or changed: sampling it changes nothing until it is fed again.
    bool AtRest() const { return !raw && !pressed && !released && !held && !down && !up; }
};

// The three flags are worked out from the keys in `SampleInputDevices`; between samples `held`
// doubles as the previous state for finding the next edge.
struct VirtualButton
{
    std::vector<KeyCode> keys;
    bool held = false;
    bool down = false;
    bool up = false;
};

struct RawTouch
{
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    // Where the finger was when last reported; the next delta is measured from here, so several
    // moves between two samples merge into one.
    Vector2 reportedPosition{0.0f, 0.0f};
    bool beganReported = false;
    bool ended = false;
    bool canceled = false;
};

struct DeviceState
{
    std::array<ButtonSlot, kKeyCodeLimit> keys;
    // The keys not at rest, in no order: the only ones a frame's sampling changes.
    std::vector<size_t> liveKeys;
    // Mirrors membership in `liveKeys`, so that `SetKey` adds an index at most once without
    // searching the list.
    std::array<bool, kKeyCodeLimit> keyIsLive{};
    std::map<std::string, VirtualButton, std::less<>> buttons;
    // Names already reported as missing, so that a reader polling every frame logs the error once.
    std::set<std::string, std::less<>> unknownButtonsLogged;

    std::array<ButtonSlot, Input::kMouseButtonCount> mouseButtons;
    // The mouse buttons combined with the finger simulation. `GetMouseButton` and its siblings
    // read these, while `mouseFrame` takes the device slots alone.
    std::array<ButtonSlot, Input::kMouseButtonCount> pointerButtons;
    Vector2 rawMousePosition{0.0f, 0.0f};
    Vector2 pointerPosition{0.0f, 0.0f};
    internal::MouseDeviceFrame mouseFrame;
    bool mousePresent = false;
    bool simulateMouseWithTouches = true;
    Vector2 rawScroll{0.0f, 0.0f};
    Vector2 scrollDelta{0.0f, 0.0f};

    std::vector<RawTouch> rawTouches;
    std::vector<Touch> touches;

    DeviceState() { SetDefaultButtons(); }

    void SetDefaultButtons()
    {
        buttons.clear();
        buttons["Submit"].keys = {KeyCode::Return, KeyCode::KeypadEnter};
        buttons["Cancel"].keys = {KeyCode::Escape};
    }
};

// The state is created on first use and never deleted. A reset assigns a fresh value into the same
// object, so the pointer the hook captured stays good, but spans and pointers into its containers
// do not survive the reset.
DeviceState& Devices()
{
    static DeviceState* state = []
    {
        auto* created = new DeviceState;
        Engine::AddResetHook([created] { *created = DeviceState(); });
        internal::EnsureInputFrameHook();
        return created;
    }();
    return *state;
}

// The upper bound is the size of the `keys` array, so a code that passes can be used as an index
// directly.
bool ValidKey(KeyCode key)
{
    const auto code = static_cast<int32_t>(key);
    return code > 0 && code < kKeyCodeLimit;
}

bool ValidMouseButton(int button)
{
    return button >= 0 && button < Input::kMouseButtonCount;
}

// Returns null for a name that is not set up. `insert` reports true only for a name not yet in the
// set, which limits the error to the first lookup.
const VirtualButton* FindButton(std::string_view name)
{
    DeviceState& state = Devices();
    const auto it = state.buttons.find(name);
    if (it != state.buttons.end())
        return &it->second;
    if (state.unknownButtonsLogged.insert(std::string(name)).second)
        LogErrorFormat("Input button '{0}' is not set up", name);
    return nullptr;
}

// Ended touches are skipped, so a finger can come down again before its lift was reported. Two
// entries then share the id, and the next sample can report the old one as ended and the new one
// as began.
RawTouch* FindActiveTouch(int fingerId)
{
    for (RawTouch& touch : Devices().rawTouches)
    {
        if (touch.fingerId == fingerId && !touch.ended)
            return &touch;
    }
    return nullptr;
}

// Only marks the touch. The entry must stay in `rawTouches` until `SampleTouches` has reported its
// end, or readers would see the finger vanish without a final phase.
void FinishTouch(int fingerId, bool canceled, const char* what)
{
    RawTouch* touch = FindActiveTouch(fingerId);
    ENGINE_FAIL_IF(!touch, , "Input: {0} of finger {1}, which is not down, is ignored", what, fingerId);
    touch->ended = true;
    touch->canceled = canceled;
}

// Gives one `Touch` per raw entry, in the order the fingers came down. For a finger that begins at
// (10, 10), moves to (15, 10) and lifts before one sample, this frame reports began at (15, 10)
// and the next reports ended with a zero delta.
void SampleTouches(DeviceState& state)
{
    state.touches.clear();
    for (RawTouch& raw : state.rawTouches)
    {
        Touch touch;
        touch.fingerId = raw.fingerId;
        touch.position = raw.position;
        if (!raw.beganReported)
        {
            // A finger that also lifted before this sample reports its end next frame.
            raw.beganReported = true;
            touch.position = raw.reportedPosition = raw.position;
            touch.phase = TouchPhase::Began;
        }
        else if (raw.ended)
        {
            // The end is tested before movement, so a last move made before the lift is carried in
            // this delta and gets no moved phase of its own.
            touch.deltaPosition = raw.position - raw.reportedPosition;
            touch.phase = raw.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            raw.fingerId = -1;  // reported: dropped below
        }
        else if (raw.position != raw.reportedPosition)
        {
            touch.deltaPosition = raw.position - raw.reportedPosition;
            raw.reportedPosition = raw.position;
            touch.phase = TouchPhase::Moved;
        }
        else
        {
            touch.phase = TouchPhase::Stationary;
        }
        state.touches.push_back(touch);
    }
    // Reported ends are marked with finger -1 (fed finger ids are never negative).
    std::erase_if(state.rawTouches, [](const RawTouch& raw) { return raw.fingerId < 0; });
}
}  // namespace

bool Input::GetKey(KeyCode key)
{
    return ValidKey(key) && Devices().keys[static_cast<size_t>(key)].held;
}

bool Input::GetKeyDown(KeyCode key)
{
    return ValidKey(key) && Devices().keys[static_cast<size_t>(key)].down;
}

bool Input::GetKeyUp(KeyCode key)
{
    return ValidKey(key) && Devices().keys[static_cast<size_t>(key)].up;
}

bool Input::GetButton(std::string_view name)
{
    const VirtualButton* button = FindButton(name);
    return button && button->held;
}

bool Input::GetButtonDown(std::string_view name)
{
    const VirtualButton* button = FindButton(name);
    return button && button->down;
}

bool Input::GetButtonUp(std::string_view name)
{
    const VirtualButton* button = FindButton(name);
    return button && button->up;
}

void Input::SetButtonKeys(const std::string& name, std::vector<KeyCode> keys)
{
    DeviceState& state = Devices();
    ENGINE_FAIL_IF(name.empty(), , "Input: a virtual button needs a name");
    // `SampleInputDevices` indexes the key array with these codes unchecked, so invalid ones must
    // go here. A list with nothing valid in it removes the button, just as an empty list does.
    std::erase_if(keys, [](KeyCode key) { return !ValidKey(key); });
    if (keys.empty())
    {
        state.buttons.erase(name);
        return;
    }
    state.buttons[name].keys = std::move(keys);
    // Forgetting the name lets the error be logged again if the button is later removed and still
    // read.
    state.unknownButtonsLogged.erase(name);
}

Vector2 Input::GetMousePosition()
{
    return Devices().pointerPosition;
}

bool Input::GetMouseButton(int button)
{
    return ValidMouseButton(button) && Devices().pointerButtons[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button)
{
    return ValidMouseButton(button) && Devices().pointerButtons[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidMouseButton(button) && Devices().pointerButtons[static_cast<size_t>(button)].up;
}

bool Input::IsMousePresent()
{
    return Devices().mousePresent;
}

void Input::SetMousePresent(bool present)
{
    Devices().mousePresent = present;
}

bool Input::GetSimulateMouseWithTouches()
{
    return Devices().simulateMouseWithTouches;
}

void Input::SetSimulateMouseWithTouches(bool simulate)
{
    Devices().simulateMouseWithTouches = simulate;
}

Vector2 Input::GetMouseScrollDelta()
{
    return Devices().scrollDelta;
}

int Input::GetTouchCount()
{
    return static_cast<int>(Devices().touches.size());
}

Touch Input::GetTouch(int index)
{
    const std::vector<Touch>& touches = Devices().touches;
    ENGINE_FAIL_IF(index < 0 || index >= static_cast<int>(touches.size()), Touch{},
                   "Input: touch index {0} is out of range ({1} touches)", index, touches.size());
    return touches[static_cast<size_t>(index)];
}

std::span<const Touch> Input::GetTouches()
{
    return Devices().touches;
}

void Input::PressKey(KeyCode key)
{
    SetKey(key, true);
}

void Input::ReleaseKey(KeyCode key)
{
    SetKey(key, false);
}

void Input::SetKey(KeyCode key, bool held)
{
    ENGINE_FAIL_IF(!ValidKey(key), , "Input: key code {0} is not a key", static_cast<int32_t>(key));
    DeviceState& state = Devices();
    const size_t index = static_cast<size_t>(key);
    state.keys[index].Feed(held);
    // Releasing an idle key leaves it at rest, so it is not listed. Any other key must be listed,
    // because the sampling visits only `liveKeys`.
    if (!state.keyIsLive[index] && !state.keys[index].AtRest())
    {
        state.keyIsLive[index] = true;
        state.liveKeys.push_back(index);
    }
}

void Input::SetMouseButton(int button, bool held)
{
    ENGINE_FAIL_IF(!ValidMouseButton(button), , "Input: mouse button {0} does not exist", button);
    Devices().mouseButtons[static_cast<size_t>(button)].Feed(held);
}

void Input::SetMousePosition(Vector2 position)
{
    ENGINE_FAIL_IF(!std::isfinite(position.x) || !std::isfinite(position.y), ,
                   "Input: a mouse position must be finite");
    Devices().rawMousePosition = position;
}

void Input::ScrollMouse(Vector2 delta)
{
    ENGINE_FAIL_IF(!std::isfinite(delta.x) || !std::isfinite(delta.y), , "Input: a scroll must be finite");
    Devices().rawScroll += delta;
}

void Input::BeginTouch(int fingerId, Vector2 position)
{
    // Negative ids are reserved: `SampleTouches` marks finished entries with -1 and then drops
    // every negative one.
    ENGINE_FAIL_IF(fingerId < 0, , "Input: finger id {0} is refused (ids are 0 or more)", fingerId);
    ENGINE_FAIL_IF(!std::isfinite(position.x) || !std::isfinite(position.y), ,
                   "Input: a touch position must be finite");
    ENGINE_FAIL_IF(FindActiveTouch(fingerId), , "Input: finger {0} is already down", fingerId);
    RawTouch touch;
    touch.fingerId = fingerId;
    touch.position = touch.reportedPosition = position;
    Devices().rawTouches.push_back(touch);
}

void Input::MoveTouch(int fingerId, Vector2 position)
{
    ENGINE_FAIL_IF(!std::isfinite(position.x) || !std::isfinite(position.y), ,
                   "Input: a touch position must be finite");
    RawTouch* touch = FindActiveTouch(fingerId);
    ENGINE_FAIL_IF(!touch, , "Input: a move of finger {0}, which is not down, is ignored", fingerId);
    touch->position = position;
}

void Input::EndTouch(int fingerId)
{
    FinishTouch(fingerId, false, "the lift");
}

void Input::CancelTouch(int fingerId)
{
    FinishTouch(fingerId, true, "the cancel");
}

namespace internal
{
// The order matters: virtual buttons read the key slots sampled just before them, and the pointer
// reads the touches sampled just before it.
void SampleInputDevices()
{
    DeviceState& state = Devices();
    // The predicate does the sampling itself, once per listed key. A released key stays listed for
    // the frame in which `up` is true; the next sample clears `up`, finds the key at rest and
    // drops it.
    std::erase_if(state.liveKeys,
                  [&state](size_t index)
                  {
                      ButtonSlot& key = state.keys[index];
                      key.Sample(key.raw);
                      const bool rest = key.AtRest();
                      state.keyIsLive[index] = !rest;
                      return rest;
                  });
    for (auto& [name, button] : state.buttons)
    {
        bool held = false;
        bool anyDown = false;
        for (KeyCode key : button.keys)
        {
            const ButtonSlot& slot = state.keys[static_cast<size_t>(key)];
            held = held || slot.held;
            anyDown = anyDown || slot.down;
        }
        // Several keys on one button: it goes down with the first and up with the last.
        button.down = !button.held && (held || anyDown);
        // `anyDown` covers a tap between samples: no key is held, yet the button goes down and up
        // in this frame. If one of two held keys is let go, `held` stays true and no up is given.
        button.up = !held && (button.held || anyDown);
        button.held = held;
    }

    SampleTouches(state);

    state.scrollDelta = state.rawScroll;
    state.rawScroll = Vector2(0.0f, 0.0f);

    MouseDeviceFrame& mouse = state.mouseFrame;
    // The delta needs the previous frame's position, so it is taken before that is overwritten.
    mouse.delta = state.rawMousePosition - mouse.position;
    mouse.position = state.rawMousePosition;
    bool fingerDown = false;
    if (state.simulateMouseWithTouches)
    {
        // A touch in its began phase counts as down even if the finger has already lifted, so a
        // quick tap holds button 0 for one frame and releases it in the next.
        fingerDown = std::any_of(state.touches.begin(), state.touches.end(),
                                 [](const Touch& t)
                                 { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
    }
    // Touches win over the mouse, and an ending touch still places the pointer. Otherwise the
    // mouse takes over only when it moved, so after a lift the pointer stays where the finger left
    // it instead of jumping to a resting mouse.
    if (state.simulateMouseWithTouches && !state.touches.empty())
        state.pointerPosition = state.touches.front().position;
    else if (mouse.delta != Vector2(0.0f, 0.0f))
        state.pointerPosition = mouse.position;
    for (size_t b = 0; b < state.mouseButtons.size(); ++b)
    {
        ButtonSlot& device = state.mouseButtons[b];
        ButtonSlot& pointer = state.pointerButtons[b];
        // The device's latches are copied before `device.Sample` clears them; otherwise a click
        // made between two samples would never reach the pointer.
        pointer.pressed = pointer.pressed || device.pressed;
        pointer.released = pointer.released || device.released;
        device.Sample(device.raw);
        // The pointer slots are never fed themselves, so the device's `raw` supplies the level,
        // and fingers add to button 0 only.
        pointer.Sample(device.raw || (b == 0 && fingerDown));
        mouse.held[b] = device.held;
        mouse.down[b] = device.down;
        mouse.up[b] = device.up;
    }
}

// The mouse alone: while only a finger is down, `held[0]` here is false although
// `GetMouseButton(0)` is true.
const MouseDeviceFrame& GetMouseDeviceFrame()
{
    return Devices().mouseFrame;
}

// Scanning `liveKeys` is enough, since a key whose `down` is set is not at rest and so is still
// listed. Mouse buttons and touches do not count.
bool AnyKeyWentDown()
{
    const DeviceState& state = Devices();
    return std::any_of(state.liveKeys.begin(), state.liveKeys.end(),
                       [&state](size_t index) { return state.keys[index].down; });
}
}  // namespace internal

}  // namespace engine
