/*
 * Follows input from pads, keys, mouse and custom controllers through the default mapping to what
 * a player reads. Tests write raw values to a controller or to Input and then call Step; values
 * are evaluated once at the start of the frame, and the results stay fixed until the next one. The
 * later tests cover which player owns which controller, which controller was used last, and what
 * happens when a player, an action or the whole package is unavailable. A raw value stays until it
 * is changed, so many tests release what they pressed before going on.
 */
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/StandardElements.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
// The game's action ids.
enum Action
{
    // These values have to match the action ids of the default mapping, because players are asked
    // for actions by number.
    UISubmit = 4,
    UICancel = 5,
    UIOptions = 6,
    MoveTime = 7,
    Interact = 8,
    CameraPitch = 9,
    CameraPan = 10,
    UIHorizontal = 11,
    UIVertical = 12,
    ExtraAction = 13,
    Shift = 14,
    ShareButton = 15,
};

// Id of the player named System in the default mapping. It gets keyboard input, but pads are not
// handed to it.
constexpr int kSystemPlayer = 9999999;
// Source ids of the two custom controllers in the default mapping: touch controls and the
// on-screen keyboard controller.
constexpr int kTouchSource = 2;
constexpr int kKeyboardSource = 3;

// Controllers take plain integer element ids, and a scoped enum does not convert to one by itself.
int Id(PadElement element)
{
    return static_cast<int>(element);
}

class InputMappingTest : public EngineTest
{
protected:
    // Looks the player up on each call instead of keeping it, since a reset destroys the players
    // and builds new ones.
    static Player& Player0() { return *InputMapping::GetPlayer(0); }
};

// Reads one action in Update and in LateUpdate.
class ActionWatcher : public Behaviour
{
public:
    // Reads the actions before it runs the callback, so a change made by the callback cannot show
    // in this Update's readings. Whether it shows later in the frame is what downInLateUpdate
    // records.
    void Update() override
    {
        downInUpdate = InputMapping::GetPlayer(0)->GetButtonDown(action);
        axisInUpdate = InputMapping::GetPlayer(0)->GetAxis(MoveTime);
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { downInLateUpdate = InputMapping::GetPlayer(0)->GetButtonDown(action); }

    int action = UISubmit;
    // May be empty; tests set it to write input in the middle of a frame and clear it when they
    // are done.
    std::function<void()> onUpdate;
    bool downInUpdate = false;
    bool downInLateUpdate = false;
    float axisInUpdate = 0.0f;
};
}  // namespace

TEST_F(InputMappingTest, PadButtonsAndSticksFeedTheirActions)
{
    Controller* pad = InputMapping::AddJoystick();
    struct ButtonCase
    {
        PadElement element;
        std::vector<int> actions;
    };
    // Each element lists the actions it should trigger. A round presses, steps, checks, releases
    // and steps again, so the next one starts with nothing held.
    const ButtonCase buttons[] = {
        {PadElement::A, {UISubmit}},       {PadElement::B, {UICancel}},
        {PadElement::Start, {UIOptions}},  {PadElement::X, {Interact}},
        {PadElement::Y, {ExtraAction}},    {PadElement::RightShoulder, {Shift}},
        {PadElement::Back, {ShareButton}},
    };
    for (const ButtonCase& c : buttons)
    {
        SCOPED_TRACE(testing::Message() << "pad element " << Id(c.element));
        pad->SetButtonValue(Id(c.element), true);
        Step();
        for (int action : c.actions)
        {
            EXPECT_TRUE(Player0().GetButtonDown(action));
            EXPECT_TRUE(Player0().GetButton(action));
        }
        // Guards against a button that leaks into an action it is not bound to.
        EXPECT_FALSE(Player0().GetButtonDown(UIHorizontal));
        pad->SetButtonValue(Id(c.element), false);
        Step();
        for (int action : c.actions)
        {
            EXPECT_TRUE(Player0().GetButtonUp(action));
            EXPECT_FALSE(Player0().GetButton(action));
        }
    }

    struct AxisCase
    {
        PadElement element;
        float value;
        int action;
        float expected;
    };
    // The left stick's X axis feeds both MoveTime and UIHorizontal. The d-pad entries are buttons
    // that act as half an axis: a press on the left one gives -1. Their value column is not used.
    const AxisCase axes[] = {
        {PadElement::LeftStickX, 0.75f, MoveTime, 0.75f},
        {PadElement::LeftStickX, -0.5f, UIHorizontal, -0.5f},
        {PadElement::RightStickY, 0.25f, CameraPitch, 0.25f},
        {PadElement::RightStickX, -1.0f, CameraPan, -1.0f},
        {PadElement::LeftStickY, 0.5f, UIVertical, 0.5f},
        {PadElement::DPadLeft, 1.0f, UIHorizontal, -1.0f},
        {PadElement::DPadUp, 1.0f, UIVertical, 1.0f},
    };
    for (const AxisCase& c : axes)
    {
        SCOPED_TRACE(testing::Message() << "pad element " << Id(c.element));
        // The element's own type decides how it is written, because a controller refuses a button
        // value for an axis and the other way round.
        const bool button = pad->FindElement(Id(c.element))->type == ControllerElementType::Button;
        if (button)
            pad->SetButtonValue(Id(c.element), true);
        else
            pad->SetAxisValue(Id(c.element), c.value);
        Step();
        EXPECT_FLOAT_EQ(Player0().GetAxis(c.action), c.expected);
        EXPECT_TRUE(Player0().GetButton(c.action)) << "an axis that is not 0 counts as held";
        if (button)
            pad->SetButtonValue(Id(c.element), false);
        else
            pad->SetAxisValue(Id(c.element), 0.0f);
        Step();
        EXPECT_EQ(Player0().GetAxis(c.action), 0.0f);
    }
}

TEST_F(InputMappingTest, KeysFeedTheirActions)
{
    struct Case
    {
        std::vector<KeyCode> keys;
        int action;
        float expected;
    };
    // The contributions of held keys are added up: left and right give -1 + 1 = 0, and right arrow
    // with D gives 2, which is limited to 1. A button action can be read as an axis too and gives
    // 1 while held.
    const Case cases[] = {
        {{KeyCode::Return}, UISubmit, 1.0f},
        {{KeyCode::KeypadEnter}, UISubmit, 1.0f},
        {{KeyCode::Escape}, UICancel, 1.0f},
        {{KeyCode::Escape}, UIOptions, 1.0f},
        {{KeyCode::Space}, Interact, 1.0f},
        {{KeyCode::LeftShift}, Shift, 1.0f},
        {{KeyCode::LeftArrow}, MoveTime, -1.0f},
        {{KeyCode::D}, MoveTime, 1.0f},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, MoveTime, 0.0f},  // both sides cancel out
        {{KeyCode::RightArrow, KeyCode::D}, MoveTime, 1.0f},          // clamped
        {{KeyCode::UpArrow}, UIVertical, 1.0f},
        {{KeyCode::S}, UIVertical, -1.0f},
        {{KeyCode::A}, UIHorizontal, -1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "first key " << KeyCodeName(c.keys.front()) << ", action " << c.action);
        for (KeyCode key : c.keys)
            Input::PressKey(key);
        Step();
        EXPECT_FLOAT_EQ(Player0().GetAxis(c.action), c.expected);
        EXPECT_EQ(Player0().GetButton(c.action), c.expected != 0.0f);
        // Keys stay pressed until they are released, so a leftover would add to the next case.
        for (KeyCode key : c.keys)
            Input::ReleaseKey(key);
        Step();
        EXPECT_EQ(Player0().GetAxis(c.action), 0.0f);
    }
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(InputMapping::GetPlayer(kSystemPlayer)->GetButtonDown(UISubmit))
        << "the system player has it too";
}

// Three sequences: a release in mid-frame, a press and release between frames, and two elements
// that share one action.
TEST_F(InputMappingTest, DownAndUpHoldForTheWholeFrame)
{
    Controller* pad = InputMapping::AddJoystick();
    auto* watcher = GameObject::Create("Watcher")->AddComponent<ActionWatcher>();
    // Releases the button in each Update while it is set, after the watcher has taken its reading.
    watcher->onUpdate = [pad] { pad->SetButtonValue(Id(PadElement::A), false); };
    pad->SetButtonValue(Id(PadElement::A), true);
    Step();
    EXPECT_TRUE(watcher->downInUpdate);
    EXPECT_TRUE(watcher->downInLateUpdate) << "released during Update, still down for this frame";
    EXPECT_TRUE(Player0().GetButton(UISubmit));
    // The release made during the previous frame's Update takes effect now: the action is no
    // longer down and reports its up.
    Step();
    EXPECT_FALSE(watcher->downInUpdate);
    EXPECT_TRUE(Player0().GetButtonUp(UISubmit));
    watcher->onUpdate = nullptr;

    // A press and a release between two frames: down and up in one frame, never held.
    pad->SetButtonValue(Id(PadElement::A), true);
    pad->SetButtonValue(Id(PadElement::A), false);
    Step();
    EXPECT_TRUE(Player0().GetButtonDown(UISubmit));
    EXPECT_TRUE(Player0().GetButtonUp(UISubmit));
    EXPECT_FALSE(Player0().GetButton(UISubmit));
    Step();
    EXPECT_FALSE(Player0().GetButtonDown(UISubmit));
    EXPECT_FALSE(Player0().GetButtonUp(UISubmit));

    // Two elements on one action: down with the first, up with the last.
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Player0().GetButtonDown(UISubmit));
    // The action is already held by the key, so a second element brings no new down.
    pad->SetButtonValue(Id(PadElement::A), true);
    Step();
    EXPECT_FALSE(Player0().GetButtonDown(UISubmit));
    // The pad button still holds the action, so letting go of the key is no up yet. That comes
    // when the pad button is released as well.
    Input::ReleaseKey(KeyCode::Return);
    Step();
    EXPECT_FALSE(Player0().GetButtonUp(UISubmit));
    EXPECT_TRUE(Player0().GetButton(UISubmit));
    pad->SetButtonValue(Id(PadElement::A), false);
    Step();
    EXPECT_TRUE(Player0().GetButtonUp(UISubmit));
}

TEST_F(InputMappingTest, SecondsHeldFollowTheRealClock)
{
    Controller* pad = InputMapping::AddJoystick();
    Time::SetTimeScale(0.0f);  // the game clock stands still; the real one does not
    pad->SetButtonValue(Id(PadElement::A), true);
    pad->SetAxisValue(Id(PadElement::LeftStickX), 0.5f);
    Step(0.25);
    // Counting starts from the frame in which the press is seen, so that frame's own 0.25 seconds
    // are not included.
    EXPECT_EQ(Player0().GetButtonTimePressed(UISubmit), 0.0f);
    EXPECT_EQ(Player0().GetAxisTimeActive(MoveTime), 0.0f);
    Step(0.25);
    Step(0.5);
    // Two frames after the press: 0.25 + 0.5 = 0.75 seconds.
    EXPECT_FLOAT_EQ(Player0().GetButtonTimePressed(UISubmit), 0.75f);
    EXPECT_FLOAT_EQ(Player0().GetAxisTimeActive(MoveTime), 0.75f);

    pad->SetAxisValue(Id(PadElement::LeftStickX), -0.5f);  // still non-zero: keeps counting
    pad->SetButtonValue(Id(PadElement::A), false);
    Step(0.25);
    // The stick changed sides without an evaluated frame at 0, so its time runs on to 0.75 + 0.25
    // = 1.0, while the released button falls back to 0.
    EXPECT_FLOAT_EQ(Player0().GetAxisTimeActive(MoveTime), 1.0f);
    EXPECT_EQ(Player0().GetButtonTimePressed(UISubmit), 0.0f);
    pad->SetAxisValue(Id(PadElement::LeftStickX), 0.0f);
    Step(0.25);
    EXPECT_EQ(Player0().GetAxisTimeActive(MoveTime), 0.0f);
}

// The input-source update is raised once per frame, before the actions are evaluated. A value
// written there is therefore seen in the same frame's Update, while one written from Update has to
// wait for the next frame.
TEST_F(InputMappingTest, CustomControllersWrittenInTheInputSourceUpdateCountThatFrame)
{
    Controller* touch = InputMapping::FindCustomControllerBySourceId(kTouchSource);
    Controller* keyboard = InputMapping::FindCustomControllerBySourceId(kKeyboardSource);
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(touch->GetName(), "CustomTouchControls");
    EXPECT_EQ(keyboard->GetName(), "CustomKeyboardController");
    EXPECT_EQ(InputMapping::FindCustomControllerBySourceId(4), nullptr);

    auto* watcher = GameObject::Create("Watcher")->AddComponent<ActionWatcher>();
    float stick = 0.0f;
    bool enter = false;
    int raised = 0;
    // The handler captures the locals by reference, so the test steers it by changing stick and
    // enter between frames.
    Subscription update = InputMapping::inputSourceUpdate.Subscribe(
        [&]
        {
            ++raised;
            touch->SetAxisValue(0, stick);
            keyboard->SetButtonValue(1, enter);
        });
    stick = 0.6f;
    enter = true;
    Step();
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(watcher->axisInUpdate, 0.6f);
    EXPECT_TRUE(watcher->downInUpdate);
    EXPECT_FLOAT_EQ(touch->GetAxis(0), 0.6f);

    // Written later in the frame: read from the next frame on.
    update.Cancel();
    watcher->onUpdate = [touch] { touch->SetAxisValue(0, -0.2f); };
    // The touch axis still holds 0.6 from the handler that was just cancelled. This frame is
    // evaluated with it before the watcher writes -0.2.
    Step();
    EXPECT_FLOAT_EQ(watcher->axisInUpdate, 0.6f);
    watcher->onUpdate = nullptr;
    Step();
    EXPECT_FLOAT_EQ(watcher->axisInUpdate, -0.2f);

    // A throwing handler is logged and the frame's evaluation goes on.
    LogCapture log;
    // The exception must not escape into the frame. The 0.3 written below still has to arrive,
    // which shows that evaluation continued after the handler failed.
    Subscription thrower = InputMapping::inputSourceUpdate.Subscribe([] { throw std::runtime_error("bad"); });
    touch->SetAxisValue(0, 0.3f);
    Step();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "A handler of the input mapping's input-source update threw: bad"));
    EXPECT_FLOAT_EQ(Player0().GetAxis(MoveTime), 0.3f);

    touch->ClearElementValues();
    Step();
    EXPECT_EQ(Player0().GetAxis(MoveTime), 0.0f);
}

// Five writes are refused with an error each: an axis value for a button, a button value for an
// axis, an unknown element, a value that is not a number, and a direct write to the keyboard,
// which takes its keys from Input.
TEST_F(InputMappingTest, ElementsOfTheWrongKindAreRefused)
{
    Controller* pad = InputMapping::AddJoystick();
    LogCapture log;
    pad->SetAxisValue(Id(PadElement::A), 1.0f);
    pad->SetButtonValue(Id(PadElement::LeftStickX), true);
    pad->SetButtonValue(99, true);
    pad->SetAxisValue(Id(PadElement::LeftStickX), std::nanf(""));
    InputMapping::GetKeyboard()->SetButtonValue(32, true);
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Controller 'Gamepad' has no axis 6"));
    // A number out of range is treated differently from NaN: it is accepted and limited to 1.
    pad->SetAxisValue(Id(PadElement::LeftStickY), 7.0f);
    Step();
    EXPECT_EQ(pad->GetAxis(Id(PadElement::LeftStickY)), 1.0f) << "clamped";
    // MoveTime is fed by the left stick's X axis, so a 0 here shows that the refused NaN was not
    // stored.
    EXPECT_EQ(Player0().GetAxis(MoveTime), 0.0f);
}

TEST_F(InputMappingTest, VibrationLevelsAreRecorded)
{
    Controller* pad = InputMapping::AddJoystick({"Xbox One Controller", true, 2});
    ASSERT_TRUE(pad->SupportsVibration());
    struct Case
    {
        int motor;
        float level;
        float left;
        float right;
    };
    // The rows build on each other, since a motor keeps its level until it is set again. Levels
    // are limited to the range 0 to 1, NaN counts as 0, and a motor number past the last one
    // changes neither motor.
    const Case cases[] = {
        {0, 0.3f, 0.3f, 0.0f},  {1, 0.8f, 0.3f, 0.8f},          {0, 1.5f, 1.0f, 0.8f},
        {1, -1.0f, 1.0f, 0.0f}, {0, std::nanf(""), 0.0f, 0.0f}, {2, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "motor " << c.motor << " level " << c.level);
        pad->SetVibration(c.motor, c.level);
        EXPECT_EQ(pad->GetVibration(0), c.left);
        EXPECT_EQ(pad->GetVibration(1), c.right);
    }
    pad->SetVibration(0, 0.4f);
    pad->StopVibration();
    EXPECT_EQ(pad->GetVibration(0), 0.0f);

    // A pad may have motors and still not support vibration; a level set on it is ignored and
    // reads 0.
    Controller* quiet = InputMapping::AddJoystick({"Wireless Controller", false, 2});
    EXPECT_FALSE(quiet->SupportsVibration());
    quiet->SetVibration(0, 1.0f);
    EXPECT_EQ(quiet->GetVibration(0), 0.0f);
    EXPECT_FALSE(InputMapping::GetKeyboard()->SupportsVibration());
}

// The event is raised when the last active controller changes, not for each input, so the list of
// names is shorter than the list of things done.
TEST_F(InputMappingTest, LastActiveControllerIsNotified)
{
    std::vector<std::string> changes;
    Subscription s = InputMapping::lastActiveControllerChanged.Subscribe(
        [&](Controller* controller) { changes.push_back(controller->GetName()); });
    EXPECT_EQ(InputMapping::GetLastActiveController(), nullptr);
    Controller* pad = InputMapping::AddJoystick({"Xbox One Controller"});
    Step();
    EXPECT_TRUE(changes.empty()) << "connecting is no input";

    pad->SetButtonValue(Id(PadElement::A), true);
    Step();
    Input::PressKey(KeyCode::Space);
    Step();
    // The pad's release falls into the same frame as the new key press and does not make the pad
    // the last active one again.
    pad->SetButtonValue(Id(PadElement::A), false);
    Input::ReleaseKey(KeyCode::Space);
    Input::PressKey(KeyCode::Space);  // again: the keyboard stays the last active
    Step();
    Input::SetMousePosition({5.0f, 5.0f});
    Step();
    pad->SetAxisValue(Id(PadElement::LeftStickX), 0.5f);
    Step();
    Step();  // a stick held still is no new activity
    InputMapping::FindCustomControllerBySourceId(kTouchSource)->SetAxisValue(0, 0.2f);
    Step();
    EXPECT_EQ(changes, (std::vector<std::string>{"Xbox One Controller", "Keyboard", "Mouse",
                                                 "Xbox One Controller", "CustomTouchControls"}));
    EXPECT_EQ(InputMapping::GetLastActiveController()->GetType(), ControllerType::Custom);

    // Makes the pad the last active controller, so that removing it has something to clear.
    pad->SetButtonValue(Id(PadElement::B), true);
    Step();
    ASSERT_EQ(InputMapping::GetLastActiveController(), pad);
    InputMapping::RemoveJoystick(pad);
    EXPECT_EQ(InputMapping::GetLastActiveController(), nullptr) << "a pad that disconnects is no longer it";
}

// Follows ownership of pads over one session: handed out on connection, taken away, held back
// while the player is not playing, and handed out again.
TEST_F(InputMappingTest, PadsAreGivenToPlayingPlayersByThePackage)
{
    std::vector<std::string> events;
    Subscription connected = InputMapping::controllerConnected.Subscribe(
        [&](Controller* c) { events.push_back("connected " + c->GetName()); });
    Subscription disconnected = InputMapping::controllerDisconnected.Subscribe(
        [&](Controller* c)
        {
            // The count shows the state at the moment of the notification. With two pads connected
            // it must be 1, so the pad has already left its player when handlers run.
            events.push_back("disconnected " + c->GetName() + " joysticks " +
                             std::to_string(Player0().GetJoystickCount()));
        });
    Controller* pad = InputMapping::AddJoystick({"Pad"});
    EXPECT_EQ(Player0().GetJoystickCount(), 1);
    EXPECT_TRUE(Player0().HasController(pad));
    EXPECT_EQ(InputMapping::GetPlayer(kSystemPlayer)->GetJoystickCount(), 0);
    EXPECT_EQ(InputMapping::GetControllerCount(), 5) << "keyboard, mouse, two custom controllers, one pad";

    // The pad stays connected but belongs to nobody. Its button is pressed from here on and never
    // released, which later checks rely on.
    InputMapping::RemoveJoysticksFromAllPlayers();
    EXPECT_EQ(Player0().GetJoystickCount(), 0);
    pad->SetButtonValue(Id(PadElement::A), true);
    Step();
    EXPECT_FALSE(Player0().GetButton(UISubmit)) << "a pad nobody owns gives nobody input";

    Player0().SetIsPlaying(false);
    Controller* second = InputMapping::AddJoystick({"Second"});
    EXPECT_EQ(Player0().GetJoystickCount(), 0) << "not playing: nothing is given";
    Player0().SetIsPlaying(true);
    EXPECT_EQ(Player0().GetJoystickCount(), 2) << "starting to play takes the free pads";
    Step();
    // The first pad's button was held all the time, so the action reads held as soon as the pad
    // has an owner and a frame has been evaluated.
    EXPECT_TRUE(Player0().GetButton(UISubmit));

    // Taken before the removal, which destroys the controller and leaves the raw pointer dangling.
    Ref<Controller> handle(second);
    InputMapping::RemoveJoystick(second);
    EXPECT_FALSE(handle) << "a disconnected pad's handle reads none";
    EXPECT_EQ(Player0().GetJoystickCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"connected Pad", "connected Second",
                                                "disconnected Second joysticks 1"}));

    // Takes away the keyboard as well as the pad, so neither the held pad button nor Return
    // reaches the player.
    Player0().ClearAllControllers();
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_FALSE(Player0().GetButton(UISubmit)) << "no controllers, no input";
    Player0().AddController(InputMapping::GetKeyboard());
    Step();
    EXPECT_TRUE(Player0().GetButton(UISubmit));
}

TEST_F(InputMappingTest, PlayersNotPlayingOrAPackageNotReadyReadIdle)
{
    Input::PressKey(KeyCode::Return);
    Step();
    ASSERT_TRUE(Player0().GetButton(UISubmit));
    Player0().SetIsPlaying(false);
    Step();
    EXPECT_FALSE(Player0().GetButton(UISubmit));
    // To a reader, losing the right to play looks like letting go of the button: the action
    // reports one up and is not left hanging as held.
    EXPECT_TRUE(Player0().GetButtonUp(UISubmit));
    Player0().SetIsPlaying(true);

    int raised = 0;
    Subscription s = InputMapping::inputSourceUpdate.Subscribe([&] { ++raised; });
    InputMapping::SetReady(false);
    EXPECT_FALSE(InputMapping::IsReady());
    // Read without a step in between: a package that is not ready gives idle values at once.
    EXPECT_FALSE(Player0().GetButton(UISubmit));
    Step(3);
    // Frames still run, but the package does no evaluation in them and therefore asks nobody for
    // input.
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Player0().GetAnyButton());
    InputMapping::SetReady(true);
    Step();
    EXPECT_EQ(raised, 1);
    // Return has been held since the start of the test, so input comes back with the first
    // evaluated frame.
    EXPECT_TRUE(Player0().GetAnyButton());
}

TEST_F(InputMappingTest, UnknownActionsLogOnceAndReadIdle)
{
    LogCapture log;
    EXPECT_FALSE(Player0().GetButtonDown(42));
    EXPECT_EQ(Player0().GetAxis(42), 0.0f);
    // Two different reads of the same unknown action give a single error, so code that asks each
    // frame does not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player 'Player0' has no action 42"));
    EXPECT_EQ(InputMapping::GetPlayer(1), nullptr);
}

// Handles are taken before the reset because raw pointers could not show that the old player and
// pad are gone. The ready flag and the event's handlers are static state and would leak into the
// next test if they survived.
TEST_F(InputMappingTest, ResetRebuildsThePackage)
{
    Ref<Player> player(&Player0());
    Ref<Controller> pad(InputMapping::AddJoystick());
    Subscription s = InputMapping::inputSourceUpdate.Subscribe([] {});
    InputMapping::SetReady(false);
    ResetWorld();
    EXPECT_FALSE(player);
    EXPECT_FALSE(pad);
    EXPECT_TRUE(InputMapping::IsReady());
    EXPECT_TRUE(InputMapping::GetJoysticks().empty());
    EXPECT_TRUE(InputMapping::inputSourceUpdate.IsEmpty());
    EXPECT_EQ(InputMapping::AddJoystick()->GetId(), 0) << "joystick ids start over";
}
