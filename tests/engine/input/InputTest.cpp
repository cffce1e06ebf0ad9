/*
 * Feeds the static Input class by hand and checks what its read functions report. Fed changes are
 * held back until the next Step() samples them, and reads then give the same answer for the whole
 * frame, so the tests follow a pattern of feed, step, read. Input is shared static state; where a
 * test needs a fresh start midway, it calls ResetWorld(), which also drops anything fed but not
 * yet sampled. The closing test only maps key names to numbers and needs no engine fixture.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
class InputTest : public EngineTest
{
};

// The three answers about one key, taken together so that a whole state can be compared in one
// check. They are independent: a key tapped between two frames reads down and up without being
// held.
struct KeyRead
{
    bool held = false;
    bool down = false;
    bool up = false;

    friend bool operator==(const KeyRead&, const KeyRead&) = default;
};

// Lets GoogleTest print a failed comparison in words instead of raw bytes. It has to live in the
// same namespace as KeyRead to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const KeyRead& read)
{
    return out << "{held " << read.held << ", down " << read.down << ", up " << read.up << "}";
}

KeyRead ReadKey(KeyCode key)
{
    // The order must match the fields of KeyRead: held, down, up. All three are bools, so a swap
    // would compile without complaint.
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

// Reads a key in Update and again in LateUpdate, feeding the opposite state in between.
class KeyWatcher : public Behaviour
{
public:
    void Update() override
    {
        inUpdate = ReadKey(KeyCode::Space);
        // Feeds a release if the key reads as held and a press if not, so every frame has a
        // pending change that LateUpdate would notice if reads were not frozen.
        Input::SetKey(KeyCode::Space, !inUpdate.held);
    }
    void LateUpdate() override { inLateUpdate = ReadKey(KeyCode::Space); }

    // Overwritten every frame, so a test sees the values of the latest step.
    KeyRead inUpdate;
    KeyRead inLateUpdate;
};
}  // namespace

// Runs one key through a sequence of feeds, one per frame, and checks the edges that each
// produces.
TEST_F(InputTest, KeysGoDownAndUpOncePerSampledFrame)
{
    enum class Feed
    {
        None,
        Press,
        Release,
        Tap,     // press and release between two frames
        Bounce,  // release and press again between two frames
    };
    struct Row
    {
        Feed feed;
        KeyRead expected;
    };
    // The rows form one continuous run: each starts from the state the row before left, so they
    // cannot be reordered or removed freely. Tap starts and ends with the key up, giving both
    // edges but no hold. Bounce starts and ends with it down, giving both edges as well as a hold.
    const Row rows[] = {
        {Feed::None, {false, false, false}},
        {Feed::Press, {true, true, false}},
        {Feed::None, {true, false, false}},
        {Feed::Press, {true, false, false}},  // already held: no second down
        {Feed::Release, {false, false, true}},
        {Feed::None, {false, false, false}},
        {Feed::Tap, {false, true, true}},
        {Feed::None, {false, false, false}},
        {Feed::Press, {true, true, false}},
        {Feed::Bounce, {true, true, true}},
        {Feed::Release, {false, false, true}},
    };
    int frame = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "frame " << frame++);
        // Taken before feeding, to show that PressKey and ReleaseKey alone do not alter what is
        // read.
        const KeyRead before = ReadKey(KeyCode::Return);
        switch (row.feed)
        {
            case Feed::None:
                break;
            case Feed::Press:
                Input::PressKey(KeyCode::Return);
                break;
            case Feed::Release:
                Input::ReleaseKey(KeyCode::Return);
                break;
            case Feed::Tap:
                Input::PressKey(KeyCode::Return);
                Input::ReleaseKey(KeyCode::Return);
                break;
            case Feed::Bounce:
                Input::ReleaseKey(KeyCode::Return);
                Input::PressKey(KeyCode::Return);
                break;
        }
        EXPECT_EQ(ReadKey(KeyCode::Return), before) << "feeding changes nothing before the next frame";
        Step();
        EXPECT_EQ(ReadKey(KeyCode::Return), row.expected);
    }
}

// Two reads in the same frame must agree even when the key's state is changed between them.
TEST_F(InputTest, ReadsHoldForTheWholeFrame)
{
    auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    Input::PressKey(KeyCode::Space);
    Step();
    EXPECT_EQ(watcher->inUpdate, (KeyRead{true, true, false}));
    EXPECT_EQ(watcher->inLateUpdate, watcher->inUpdate) << "released in Update, read later in the frame";
    Step();
    // The release fed during the first frame's Update arrives here. Update has now fed a press in
    // turn, which LateUpdate again must not see.
    EXPECT_EQ(watcher->inUpdate, (KeyRead{false, false, true}));
    EXPECT_EQ(watcher->inLateUpdate, watcher->inUpdate);
}

// Takes touches through all five phases and checks when they leave the list.
TEST_F(InputTest, TouchesReportTheirPhases)
{
    Input::BeginTouch(3, {100.0f, 200.0f});
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Step();
    // Nothing was fed for the finger since the last step, and it is still down, so it reads as
    // Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::MoveTouch(3, {130.0f, 190.0f});
    Input::BeginTouch(7, {900.0f, 50.0f});
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger went from (100, 200) to (130, 190), so the delta is (30, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.0f, -10.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7) << "in the order the fingers came down";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::EndTouch(3);
    Input::CancelTouch(7);
    Step();
    // Ended and canceled touches stay listed for one frame so that their last phase can be read,
    // and are gone after the next step.
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);

    // A finger that comes down and lifts between two frames is still seen, over two frames.
    Input::BeginTouch(1, {5.0f, 5.0f});
    Input::EndTouch(1);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    // A touch reports a single phase per frame, so the lift waits for the next sample. A tapped
    // key differs: it shows both edges in the same frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

// By default a finger also acts as mouse button 0 and moves the pointer. With the simulation off,
// the same touch leaves both alone.
TEST_F(InputTest, FingersDriveThePointerUnlessTurnedOff)
{
    Input::SetMousePosition({10.0f, 10.0f});
    Step();
    EXPECT_EQ(Input::GetMousePosition(), Vector2(10.0f, 10.0f));

    Input::BeginTouch(0, {300.0f, 400.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(300.0f, 400.0f));
    Input::EndTouch(0);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(300.0f, 400.0f)) << "stays where the finger lifted";

    Input::SetSimulateMouseWithTouches(false);
    // Finger 0 can be used again because it was lifted above; beginning a touch with a finger that
    // is still down is refused.
    Input::BeginTouch(0, {50.0f, 60.0f});
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(300.0f, 400.0f));

    Input::SetMouseButton(1, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // The finger is still down here, so this also shows that a real press of button 1 does not
    // bring the simulated button 0 back.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, ScrollsAddUpIntoTheFrameTheyArriveBefore)
{
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.0f, 0.0f));
    Input::ScrollMouse({0.0f, 1.0f});
    Input::ScrollMouse({0.5f, 2.0f});
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.0f, 0.0f)) << "read from the next sample on";
    Step();
    // The sum of both scrolls: 0 + 0.5 across and 1 + 2 = 3 along.
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.5f, 3.0f));
    Step();
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.0f, 0.0f)) << "a frame without scrolling reads zero";
    // Fed but not sampled before the reset, so it would show up in the following step if the reset
    // kept pending input.
    Input::ScrollMouse({0.0f, -1.0f});
    ResetWorld();
    Step();
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0.0f, 0.0f)) << "a reset drops what was fed";
}

// A virtual button is held while at least one of its keys is. Return and KeypadEnter both drive
// "Submit" without any setup, so pressing the second gives no new down and releasing the first
// gives no up.
TEST_F(InputTest, VirtualButtonsGoDownWithTheFirstKeyAndUpWithTheLast)
{
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    Input::PressKey(KeyCode::KeypadEnter);
    Step();
    EXPECT_TRUE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
    Input::ReleaseKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButtonUp("Submit"));
    Input::ReleaseKey(KeyCode::KeypadEnter);
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Submit"));

    Input::SetButtonKeys("Jump", {KeyCode::Space, KeyCode::W});
    Input::PressKey(KeyCode::W);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));

    LogCapture log;
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    // The two reads above use the same unknown name but leave just one error. Both also return
    // false, so a wrong name behaves like a button that is not pressed.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "once per name";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input button 'Fire' is not set up"));
}

// Each bad call must log exactly one error and leave the state as it was.
TEST_F(InputTest, BadFeedIsRefusedAndChangesNothing)
{
    struct Case
    {
        const char* what;
        // A std::function rather than a function pointer, because some rows capture nan and a
        // capturing lambda does not convert to a pointer.
        std::function<void()> feed;
        const char* error;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"key none", [] { Input::PressKey(KeyCode::None); }, "Input: key code 0 is not a key"},
        {"key out of range", [] { Input::PressKey(static_cast<KeyCode>(4000)); },
         "Input: key code 4000 is not a key"},
        {"mouse button", [] { Input::SetMouseButton(3, true); }, "Input: mouse button 3 does not exist"},
        {"mouse nan",
         [nan] {
             Input::SetMousePosition({nan, 0.0f});
         },
         "Input: a mouse position must be finite"},
        {"scroll nan",
         [nan] {
             Input::ScrollMouse({0.0f, nan});
         },
         "Input: a scroll must be finite"},
        {"negative finger", [] { Input::BeginTouch(-1, {}); },
         "Input: finger id -1 is refused (ids are 0 or more)"},
        {"finger twice",
         []
         {
             Input::BeginTouch(0, {});
             Input::BeginTouch(0, {});
         },
         "Input: finger 0 is already down"},
        {"move unknown", [] { Input::MoveTouch(4, {}); },
         "Input: a move of finger 4, which is not down, is ignored"},
        {"lift unknown", [] { Input::EndTouch(4); },
         "Input: the lift of finger 4, which is not down, is ignored"},
        {"touch nan",
         [nan] {
             Input::BeginTouch(2, {0.0f, nan});
         },
         "Input: a touch position must be finite"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Gives every row a fresh start. Without it, finger 0 from the "finger twice" row would
        // still be down in the rows after it.
        ResetWorld();
        LogCapture log;
        c.feed();
        // Samples whatever was fed, so a bad value that had been queued despite its error would
        // become visible to the checks below.
        Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Describe();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
        EXPECT_FALSE(Input::GetKey(KeyCode::None));
        // Holds for "finger twice" as well: its first touch is accepted and moves the pointer, but
        // to {}, which is (0, 0) too. A touch elsewhere in that row would break this check.
        EXPECT_EQ(Input::GetMousePosition(), Vector2(0.0f, 0.0f));
    }

    LogCapture log;
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "an index out of range gives a default touch";
    // The count of 0 in the message depends on the last row of the table, whose touch was refused.
    // Ending the table with a row that leaves a finger down would change the text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input: touch index 5 is out of range (0 touches)"))
        << log.Describe();
}

TEST_F(InputTest, ResetForgetsEverything)
{
    Input::PressKey(KeyCode::A);
    Input::BeginTouch(0, {1.0f, 1.0f});
    Input::SetMousePresent(true);
    Input::SetButtonKeys("Submit", {KeyCode::Z});
    // Samples the feeds first, so the reset has to clear live state and not just pending input.
    Step();
    ResetWorld();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::IsMousePresent());
    // "Submit" was bound to Z alone before the reset, so Return can only trigger it if the default
    // keys were restored.
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit")) << "the default buttons are back";
}

// Checks the mapping both ways, from name to number and back to the same name.
TEST(KeyCode, NamesAndNumbersMatch)
{
    struct Case
    {
        const char* name;
        int code;
    };
    // Letters use the lower-case character codes although their names are upper-case: A is 97 and
    // Z is 122.
    const Case cases[] = {{"Space", 32},      {"Return", 13},   {"Escape", 27},     {"Tab", 9},
                          {"Delete", 127},    {"UpArrow", 273}, {"DownArrow", 274}, {"RightArrow", 275},
                          {"LeftArrow", 276}, {"A", 97},        {"Z", 122},         {"KeypadEnter", 271},
                          {"LeftShift", 304}, {"Backspace", 8}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        KeyCode key = KeyCode::None;
        ASSERT_TRUE(KeyCodeFromName(c.name, key));
        EXPECT_EQ(static_cast<int>(key), c.code);
        EXPECT_EQ(KeyCodeName(key), c.name);
    }
    // Starts from a value other than None so that the checks can tell an untouched output from one
    // that was cleared by the failed lookup.
    KeyCode key = KeyCode::Tab;
    EXPECT_FALSE(KeyCodeFromName("space", key)) << "names are exact";
    EXPECT_EQ(key, KeyCode::Tab);
    // A number without a key gives an empty name instead of an error.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(200)), "");
}
