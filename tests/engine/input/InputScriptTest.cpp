/*
 * Takes JSON input scripts from text to effect: parsing into frame-stamped events, refusal with
 * the problems named, loading from disk, and replay through an InputScriptPlayer. A replay test
 * starts the player and then calls Step(); the first step after Start plays frame 0, and the
 * effects of a frame's events can be read once its step returns. Those effects are read back from
 * static state (InputMapping, Input, Screen, AndroidRuntime), not from the player. The player
 * itself answers only for its pad, its frame counter and whether it is playing or finished.
 */
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/FieldErrors.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/Screen.h"
#include "engine/input/StandardElements.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/HostKeyboard.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::LogCapture;
using engine::test::TempFolder;

namespace
{
// Adds nothing to EngineTest. TEST_F uses the class name as the suite name, so a type of its own
// keeps these tests apart in the results.
class InputScriptTest : public EngineTest
{
};

// Parses a script that the test expects to be valid. The check is a non-fatal EXPECT because a
// fatal ASSERT can only be used in a function returning void. After a failed parse the test
// therefore runs on with whatever the script holds, and later failures may just follow from the
// first.
InputScript ParseOrFail(const char* text)
{
    InputScript script;
    FieldErrors errors;
    EXPECT_TRUE(InputScript::Parse(text, script, errors)) << errors.ToString();
    return script;
}
}  // namespace

// Checks the parsed fields directly, with no player involved. Mouse scrolls and keystrokes are not
// in this script; the replay tests below parse and play them.
TEST_F(InputScriptTest, ReadsEveryKindOfEvent)
{
    const InputScript script = ParseOrFail(R"({
        "pad": "Xbox One Controller",
        "events": [
            {"frame": 0, "press": "pad:A"},
            {"frame": 0, "release": "key:Space"},
            {"frame": 1, "axis": "pad:LeftStickX", "value": -0.5},
            {"frame": 2, "press": "mouse:RightButton"},
            {"frame": 3, "touch": "begin", "finger": 2, "x": 10, "y": 20.5},
            {"frame": 3, "touch": "move", "finger": 2, "x": 11, "y": 21},
            {"frame": 4, "touch": "end", "finger": 2},
            {"frame": 4, "touch": "cancel", "finger": 3},
            {"frame": 9, "mouse": "move", "x": 640, "y": 360},
            {"frame": 9, "screen": [1080, 2400], "safeArea": [0, 96, 1080, 2208]},
            {"frame": 10, "screen": [2400, 1080]}
        ]})");
    EXPECT_EQ(script.padName, "Xbox One Controller");
    EXPECT_TRUE(script.UsesPad());
    EXPECT_EQ(script.GetLastFrame(), 10);
    // Fatal, because the checks below index events up to 10 and would read past the end of a
    // shorter vector.
    ASSERT_EQ(script.events.size(), 11u);
    // In script order, so kinds[i] belongs to event i. The loop is bounded by the number of
    // events, so an event added to the script needs an entry here and a new count above.
    const InputScriptEventKind kinds[] = {
        InputScriptEventKind::Press,    InputScriptEventKind::Release,     InputScriptEventKind::Axis,
        InputScriptEventKind::Press,    InputScriptEventKind::TouchBegin,  InputScriptEventKind::TouchMove,
        InputScriptEventKind::TouchEnd, InputScriptEventKind::TouchCancel, InputScriptEventKind::MouseMove,
        InputScriptEventKind::Screen,   InputScriptEventKind::Screen};
    for (size_t i = 0; i < script.events.size(); ++i)
        EXPECT_EQ(script.events[i].kind, kinds[i]) << "event " << i;
    // elementId is a plain int whose meaning depends on the controller: the same field holds a
    // PadElement for "pad:" and a KeyCode for "key:". Hence the casts to a different enum on each
    // line.
    EXPECT_EQ(script.events[0].element.elementId, static_cast<int>(PadElement::A));
    EXPECT_EQ(script.events[1].element.elementId, static_cast<int>(KeyCode::Space));
    // Exact comparison works here because -0.5 has an exact float form, as does the 20.5 below.
    EXPECT_EQ(script.events[2].value, -0.5f);
    EXPECT_EQ(script.events[3].element.controllerType, ControllerType::Mouse);
    EXPECT_EQ(script.events[4].position, Vector2(10.0f, 20.5f));
    EXPECT_EQ(script.events[4].finger, 2);
    EXPECT_EQ(script.events[9].screenWidth, 1080);
    EXPECT_EQ(script.events[9].screenHeight, 2400);
    EXPECT_EQ(script.events[9].safeArea, Rect(0.0f, 96.0f, 1080.0f, 2208.0f));
    // Event 10 gives no safeArea, so it gets one that starts at 0, 0 and spans its own size, 2400
    // by 1080. It does not inherit the inset area set by event 9.
    EXPECT_EQ(script.events[10].safeArea, Rect(0.0f, 0.0f, 2400.0f, 1080.0f)) << "the whole screen";

    EXPECT_FALSE(ParseOrFail(R"({"events": [{"frame": 0, "press": "key:A"}]})").UsesPad());
    // With no events the last frame is -1, which keeps an empty script distinct from one whose
    // last event is on frame 0.
    EXPECT_EQ(ParseOrFail(R"({"events": []})").GetLastFrame(), -1);
}

// Parsing is all or nothing: a script with a problem returns false, reports where the problem is
// by its path in the JSON, and leaves the caller's script untouched.
TEST_F(InputScriptTest, BadScriptsAreRefusedWithEveryProblemNamed)
{
    struct Case
    {
        const char* json;
        // Searched for as a substring of the full error text, so a row still passes when other
        // problems are reported beside it.
        const char* error;
    };
    // Some rows sit on an edge. 1e300 is a valid JSON number but too large for a float (about
    // 3.4e38), so it gets another message than 1.5, which is merely outside -1..1. A heldUntil
    // equal to its own frame is refused, so it must be strictly later. A safe area from x 10 with
    // width 1080 ends at 1090, past 1080. In the last row x plus width is 4294967294, which
    // overflows a 32-bit int, so a plain int sum could not be relied on to catch it.
    const Case cases[] = {
        {"", "syntax error"},
        {R"("events")", "expected an object, found a string"},
        {R"({})", "events: missing"},
        {R"({"events": {}})", "events: expected an array, found an object"},
        {R"({"events": [], "speed": 2})", "speed: unknown member"},
        {R"({"pad": "", "events": []})", "pad: a pad needs a name"},
        {R"({"events": [3]})", "events[0]: expected an object, found a number"},
        {R"({"events": [{"press": "key:A"}]})", "events[0].frame: missing"},
        {R"({"events": [{"frame": -1, "press": "key:A"}]})", "events[0].frame: frames count from 0"},
        {R"({"events": [{"frame": "1", "press": "key:A"}]})",
         "events[0].frame: expected a whole number, found a string"},
        {R"({"events": [{"frame": 5, "press": "key:A"}, {"frame": 4, "press": "key:B"}]})",
         "events[1].frame: frame 4 comes after frame 5: list events in frame order"},
        {R"({"events": [{"frame": 0}]})",
         "events[0]: the event does nothing (expected one of press, release, axis, touch, mouse, "
         "keystrokes, screen)"},
        {R"({"events": [{"frame": 0, "press": "key:A", "release": "key:A"}]})",
         "events[0]: the event does more than one thing (press, release)"},
        {R"({"events": [{"frame": 0, "press": "key:Spcae"}]})", "events[0].press: unknown key 'Spcae'"},
        {R"({"events": [{"frame": 0, "press": "pad:Z"}]})", "events[0].press: unknown pad element 'Z'"},
        {R"({"events": [{"frame": 0, "press": "Space"}]})",
         "events[0].press: 'Space' names no controller (expected key:, pad:, mouse: or custom:)"},
        {R"({"events": [{"frame": 0, "press": "custom:CustomTouchControls/Interact"}]})",
         "events[0].press: unknown custom controller 'CustomTouchControls'"},
        {R"({"events": [{"frame": 0, "press": "pad:LeftStickX"}]})",
         "events[0].press: 'pad:LeftStickX' is an axis: set it with \"axis\" and \"value\""},
        {R"({"events": [{"frame": 0, "press": "key:A", "value": 1}]})", "events[0].value: unknown member"},
        {R"({"events": [{"frame": 0, "axis": "pad:A", "value": 1}]})",
         "events[0].axis: 'pad:A' is not a pad axis (pad:LeftStickX, ...)"},
        {R"({"events": [{"frame": 0, "axis": "mouse:AxisX", "value": 1}]})",
         "events[0].axis: 'mouse:AxisX' is not a pad axis (pad:LeftStickX, ...)"},
        {R"({"events": [{"frame": 0, "axis": "pad:LeftStickX"}]})", "events[0].value: missing"},
        {R"({"events": [{"frame": 0, "axis": "pad:LeftStickX", "value": 1.5}]})",
         "events[0].value: 1.5 is outside -1..1"},
        {R"({"events": [{"frame": 0, "axis": "pad:LeftStickX", "value": 1e300}]})",
         "events[0].value: the number is out of range"},
        {R"({"events": [{"frame": 0, "touch": "tap", "finger": 0}]})",
         "events[0].touch: unknown touch phase 'tap' (expected begin, move, end or cancel)"},
        {R"({"events": [{"frame": 0, "touch": "begin", "finger": 0, "x": 1}]})", "events[0].y: missing"},
        {R"({"events": [{"frame": 0, "touch": "end", "finger": -2}]})",
         "events[0].finger: a finger id is 0 or more"},
        {R"({"events": [{"frame": 0, "touch": "end", "finger": 0, "x": 1}]})", "events[0].x: unknown member"},
        {R"({"events": [{"frame": 0, "mouse": "click", "x": 1, "y": 1}]})",
         "events[0].mouse: unknown mouse event 'click'"},
        {R"({"events": [{"frame": 0, "keystrokes": ""}]})", "events[0].keystrokes: no key typed"},
        {R"({"events": [{"frame": 0, "keystrokes": 5}]})",
         "events[0].keystrokes: expected a string, found a number"},
        {R"({"events": [{"frame": 4, "keystrokes": "a", "heldUntil": 4}]})",
         "events[0].heldUntil: frame 4 is not after the keystroke's frame 4"},
        {R"({"events": [{"frame": 0, "keystrokes": "a", "x": 1}]})", "events[0].x: unknown member"},
        {R"({"platform": "Amiga", "events": []})", "platform: unknown platform 'Amiga'"},
        {R"({"events": [{"frame": 0, "screen": "portrait"}]})",
         "events[0].screen: expected an array of 2 whole numbers"},
        {R"({"events": [{"frame": 0, "screen": [1080, 2400.5]}]})",
         "events[0].screen: expected an array of 2 whole numbers"},
        {R"({"events": [{"frame": 0, "screen": [1080, 0]}]})", "events[0].screen: 0 is below 1"},
        {R"({"events": [{"frame": 0, "screen": [1080, 2400], "x": 1}]})", "events[0].x: unknown member"},
        {R"({"events": [{"frame": 0, "screen": [1080, 2400], "safeArea": [0, 0, 1080]}]})",
         "events[0].safeArea: expected an array of 4 whole numbers"},
        {R"({"events": [{"frame": 0, "screen": [1080, 2400], "safeArea": [0, -1, 1080, 2400]}]})",
         "events[0].safeArea: -1 is below 0"},
        {R"({"events": [{"frame": 0, "screen": [1080, 2400], "safeArea": [10, 0, 1080, 2400]}]})",
         "events[0].safeArea: the area reaches past the 1080 x 2400 screen"},
        {R"({"events": [{"frame": 0, "screen": [10, 10], "safeArea": [2147483647, 0, 2147483647, 1]}]})",
         "events[0].safeArea: the area reaches past the 10 x 10 screen"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        InputScript script;
        // A marker value: if Parse wrote to its output before finding the problem, the name would
        // be lost and the check at the end of the loop would fail.
        script.padName = "Kept";
        FieldErrors errors;
        EXPECT_FALSE(InputScript::Parse(c.json, script, errors));
        EXPECT_NE(errors.ToString().find(c.error), std::string::npos) << errors.ToString();
        EXPECT_EQ(script.padName, "Kept") << "left as it was";
    }

    // Every problem of a script is named, not just the first.
    InputScript script;
    FieldErrors errors;
    EXPECT_FALSE(InputScript::Parse(
        R"({"events": [{"frame": 0, "press": "key:Q1"}, {"frame": 1, "press": "pad:Q2"}]})", script, errors));
    // The two bad names are in separate events, and each adds one error, so parsing has to go on
    // to the next event after a bad one.
    EXPECT_EQ(errors.Count(), 2u) << errors.ToString();
}

// Covers both outcomes of Load: a path with no file behind it gives a read error, and a readable
// file gives the same kind of script as Parse.
TEST_F(InputScriptTest, LoadNamesAFileItCannotRead)
{
    const TempFolder folder("holms-input-script");
    InputScript script;
    FieldErrors errors;
    EXPECT_FALSE(InputScript::Load(folder / "no-such-script.json", script, errors));
    EXPECT_NE(errors.ToString().find("cannot read the input script"), std::string::npos);

    const std::filesystem::path file =
        folder.Write("script.json", R"({"events": [{"frame": 3, "press": "key:Escape"}]})");
    // A fresh error list, since the one above already holds the message from the failed load and
    // would confuse the output if this load failed too.
    FieldErrors none;
    EXPECT_TRUE(InputScript::Load(file, script, none)) << none.ToString();
    EXPECT_EQ(script.GetLastFrame(), 3);
}

// Load must give up on input of unbounded or excessive length instead of trying to read all of it
// into memory.
TEST_F(InputScriptTest, LoadRefusesDevicesAndFilesBeyondTheContentFileCap)
{
    const TempFolder folder("holms-input-script");
    const std::filesystem::path huge =
        folder.Write("huge.json", R"({"events": [{"frame": 3, "press": "key:Escape"}]})");
    // Sparse: the length is what counts, nothing of it is written.
    std::filesystem::resize_file(huge, std::uintmax_t{65} << 20);
    // Reading /dev/zero never reaches an end, so a loader that read until end of file would not
    // return. The other file is 65 MiB long (65 << 20 = 68157440 bytes) and starts with a valid
    // script.
    for (const std::filesystem::path& path : {std::filesystem::path("/dev/zero"), huge})
    {
        SCOPED_TRACE(path.string());
        InputScript script;
        FieldErrors errors;
        EXPECT_FALSE(InputScript::Load(path, script, errors));
        // The wording matters: the zero bytes after the script would also break JSON parsing, but
        // that would be a syntax error. This message shows that the file was turned down at the
        // reading stage.
        EXPECT_NE(errors.ToString().find("cannot read the input script " + path.string()), std::string::npos)
            << errors.ToString();
    }
}

// Plays pad and keyboard events together and compares the resulting actions with a table holding
// one row per frame, including one frame after the last event.
TEST_F(InputScriptTest, ReplayGivesTheActionsFrameByFrame)
{
    const InputScript script = ParseOrFail(R"({
        "pad": "Xbox One Controller",
        "events": [
            {"frame": 0, "press": "pad:A"},
            {"frame": 2, "release": "pad:A"},
            {"frame": 3, "axis": "pad:LeftStickX", "value": 1.0},
            {"frame": 3, "press": "key:Space"},
            {"frame": 4, "release": "key:Space"},
            {"frame": 5, "axis": "pad:LeftStickX", "value": -0.25},
            {"frame": 6, "axis": "pad:LeftStickX", "value": 0},
            {"frame": 6, "press": "key:Return"},
            {"frame": 6, "release": "key:Return"}
        ]})");
    InputScriptPlayer player;
    player.Start(script);
    // The pad exists as soon as Start returns, before any step. The check is fatal because the
    // next line dereferences the pointer.
    ASSERT_NE(player.GetPad(), nullptr);
    EXPECT_EQ(player.GetPad()->GetName(), "Xbox One Controller");

    // What player 0 should report after one step. The submit fields are read from action 4,
    // moveTime from axis action 7 and the interact fields from action 8.
    struct Expected
    {
        bool submitDown;
        bool submitHeld;
        bool submitUp;
        float moveTime;
        bool interactDown;
        bool interactUp;
    };
    // Row f is the state after playing frame f. An axis keeps its value until another event
    // changes it: the stick is set to 1.0 on frame 3, still reads 1.0 on frame 4, and drops to
    // -0.25 on frame 5. Submit answers to pad A on frames 0 to 2 and to the Return key on frame 6,
    // where press and release fall in one frame and so give both down and up without held.
    const Expected frames[] = {
        {true, true, false, 0.0f, false, false},      // 0: A pressed
        {false, true, false, 0.0f, false, false},     // 1
        {false, false, true, 0.0f, false, false},     // 2: A released
        {false, false, false, 1.0f, true, false},     // 3: full scrub, Space
        {false, false, false, 1.0f, false, true},     // 4: Space up
        {false, false, false, -0.25f, false, false},  // 5
        {true, false, true, 0.0f, false, false},      // 6: Return tapped within the frame
        {false, false, false, 0.0f, false, false},    // 7: past the end
    };
    Player& player0 = *InputMapping::GetPlayer(0);
    for (size_t f = 0; f < std::size(frames); ++f)
    {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        Step();
        const Expected& e = frames[f];
        EXPECT_EQ(player0.GetButtonDown(4), e.submitDown);
        EXPECT_EQ(player0.GetButton(4), e.submitHeld);
        EXPECT_EQ(player0.GetButtonUp(4), e.submitUp);
        EXPECT_FLOAT_EQ(player0.GetAxis(7), e.moveTime);
        EXPECT_EQ(player0.GetButtonDown(8), e.interactDown);
        EXPECT_EQ(player0.GetButtonUp(8), e.interactUp);
        // The last events are on frame 6, so the script counts as finished once that step is done
        // and stays so on frame 7.
        EXPECT_EQ(player.IsFinished(), f >= 6);
    }
    // Eight steps played frames 0 to 7, so the counter now holds the next frame, 8. Running out of
    // events does not end playback: IsPlaying stays true until Stop.
    EXPECT_EQ(player.GetFrame(), 8);
    EXPECT_TRUE(player.IsPlaying());

    // Taken before Stop so that there is something left to ask afterwards. The reference turns
    // false once the pad is gone, where a raw pointer could not tell.
    Ref<Controller> pad(player.GetPad());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(pad) << "the script's pad is disconnected";
    // A step after Stop must not move the frame counter.
    Step();
    EXPECT_EQ(player.GetFrame(), 8);
}

// Follows one finger through begin, move and end, then the mouse through move, press and scroll,
// reading Input after each step.
TEST_F(InputScriptTest, ReplayDrivesTouchesAndTheMouse)
{
    InputScriptPlayer player;
    player.Start(ParseOrFail(R"({"events": [
        {"frame": 0, "touch": "begin", "finger": 0, "x": 100, "y": 50},
        {"frame": 1, "touch": "move", "finger": 0, "x": 120, "y": 50},
        {"frame": 2, "touch": "end", "finger": 0},
        {"frame": 3, "mouse": "move", "x": 7, "y": 8},
        {"frame": 3, "press": "mouse:LeftButton"},
        {"frame": 4, "mouse": "scroll", "x": 0, "y": -2}
    ]})"));
    EXPECT_EQ(player.GetPad(), nullptr) << "no pad events, no pad";
    Step();
    // Fatal because the following checks read touch 0, which has to exist for them to mean
    // anything.
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    // The delta is the movement since the previous frame: x goes from 100 to 120 and y stays at
    // 50, giving (20, 0).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20.0f, 0.0f));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    // This is frame 3. The finger ended on frame 2 and was still listed then; one step later it is
    // gone.
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_EQ(Input::GetMousePosition(), Vector2(7.0f, 8.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The scroll belongs to frame 4, so it must not show up a frame early.
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.0f, 0.0f));
    Step();
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.0f, -2.0f));
}

// Records each delivered keystroke with the frame it arrived on, which pins down both the order
// and the timing of repeats.
TEST_F(InputScriptTest, ReplayTypesOnTheHostKeyboardOfItsPlatform)
{
    const InputScript script = ParseOrFail(R"({"platform": "IPhonePlayer", "events": [
        {"frame": 1, "keystrokes": "SPACE"},
        {"frame": 2, "keystrokes": "a", "heldUntil": 40},
        {"frame": 30, "keystrokes": "b", "heldUntil": 31}
    ]})");
    // The last event starts on frame 30, but "a" is held until 40, and that later frame counts as
    // the end of the script.
    EXPECT_EQ(script.GetLastFrame(), 40) << "the run lasts while the key is held";
    // Without a "platform" member the optional stays empty, so a caller can tell that none was
    // named.
    EXPECT_EQ(ParseOrFail(R"({"events": []})").platform, std::nullopt);
    std::vector<std::pair<int, std::string>> typed;
    InputScriptPlayer player;
    // The callback holds references to typed and player. Both are declared before the subscription
    // and so outlive it, as locals are destroyed in reverse order. Subscribing before Start means
    // no delivery can be missed.
    Subscription listening = HostKeyboard::keystrokesDelivered.Subscribe(
        [&](const std::string& text) { typed.emplace_back(player.GetFrame(), text); });
    player.Start(script);
    // The platform switches during Start, before the first step.
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::IPhonePlayer);
    Step(45);
    // The held key comes again after the host's repeat delay, then at its repeat rate, while held.
    const std::vector<std::pair<int, std::string>> expected = {{1, "SPACE"}, {2, "a"},  {23, "a"},
                                                               {29, "a"},    {30, "b"}, {35, "a"}};
    // "a" is typed on frame 2, first repeats 21 frames later on 23, then every 6 frames on 29 and
    // 35. The next repeat would fall on 41, after the hold ends at 40, and the 45 steps run far
    // enough to show that it does not come. "b" is let go on 31, too soon to repeat, and typing it
    // does not interrupt the repeats of "a". "SPACE" has no heldUntil and comes once.
    EXPECT_EQ(typed, expected);
}

// The device turns: the screen takes the size, an orientation that fits its shape and the safe area.
TEST_F(InputScriptTest, ReplayTurnsTheScreen)
{
    InputScriptPlayer player;
    player.Start(ParseOrFail(R"({"events": [
        {"frame": 1, "screen": [1080, 2400], "safeArea": [0, 96, 1080, 2208]},
        {"frame": 2, "screen": [2400, 1080]}
    ]})"));
    Step();
    EXPECT_EQ(Screen::GetWidth(), Screen::kDefaultWidth) << "nothing before its frame";
    Step();
    EXPECT_EQ(Screen::GetWidth(), 1080);
    EXPECT_EQ(Screen::GetHeight(), 2400);
    // Chosen from the shape: 1080 is less than 2400, so the screen is upright. The second event
    // swaps the two and gives LandscapeLeft.
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Screen::IsOrientationLandscape());
    EXPECT_EQ(Screen::GetSafeArea(), Rect(0.0f, 96.0f, 1080.0f, 2208.0f));
    EXPECT_EQ(Screen::GetSystemWidth(), 1080);
    // Android hears of it as from a device: the orientation, and the cutout's insets (left, top, right,
    // bottom) for the window-insets listener, queued for its UI thread.
    EXPECT_EQ(AndroidRuntime::GetConfigurationOrientation().value, 1);
    // Insets are distances from the screen edges, worked out from the safe area: 0 on the left, 96
    // at the top, 1080 - 0 - 1080 = 0 on the right and 2400 - 96 - 2208 = 96 at the bottom.
    EXPECT_EQ(AndroidRuntime::Device().displayCutoutSafeInsets, (std::array<int, 4>{0, 96, 0, 96}));
    EXPECT_EQ(AndroidRuntime::GetUiThreadQueueSize(), 1);
    Step();
    EXPECT_EQ(Screen::GetWidth(), 2400);
    EXPECT_EQ(Screen::GetHeight(), 1080);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::GetSafeArea(), Rect(0.0f, 0.0f, 2400.0f, 1080.0f));
    // Android's own configuration constants: 1 is portrait, 2 is landscape.
    EXPECT_EQ(AndroidRuntime::GetConfigurationOrientation().value, 2);
    EXPECT_EQ(AndroidRuntime::Device().displayCutoutSafeInsets, std::nullopt) << "no cutout";
    // Each turn queues one task and nothing in this test runs the queue, so the count goes from 1
    // to 2.
    EXPECT_EQ(AndroidRuntime::GetUiThreadQueueSize(), 2);
}

// A world reset in mid-replay takes the pad away but leaves the player running. Its remaining pad
// events are dropped, with a single error for all of them.
TEST_F(InputScriptTest, APadLostToAResetIsReportedOnce)
{
    InputScriptPlayer player;
    player.Start(ParseOrFail(R"({"events": [
        {"frame": 1, "press": "pad:A"}, {"frame": 2, "release": "pad:A"}, {"frame": 2, "press": "key:Return"}
    ]})"));
    // Plays frame 0, which has no events, so the pad is still unused when the reset removes it.
    Step();
    ResetWorld();
    // Created after the reset so that the count covers only what the next two steps log.
    LogCapture log;
    // Frames 1 and 2 each hold a pad event, so two events are skipped while the count below must
    // still be one.
    Step(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The input script's pad is gone: its pad events are skipped"));
    // Action 4 also answers to Return, which is pressed on frame 2 after the skipped pad release,
    // so skipping one event must not drop the rest of its frame.
    EXPECT_TRUE(InputMapping::GetPlayer(0)->GetButtonDown(4)) << "the other events still play";
}
