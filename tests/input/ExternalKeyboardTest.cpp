/*
 * Follows external keyboard input from raw text to held controller buttons.
 * ExternalInputController splits keystroke text into key codes and announces each one;
 * iOSKeyboardCustomController listens and, since text brings no key release, holds the matching
 * button for a set time that depends on game state and on repeats. The remaining time per button
 * is static, so the fixture resets it around each test. HoldKeyComboTimer is tested separately,
 * with ordinary key state and hand-fed time steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/json/JsonRecord.h"
#include "engine/platform/HostKeyboard.h"
#include "flow/controls/TouchInputCanvasControl.h"
#include "flow/controls/iOSKeyboardCustomController.h"
#include "input/ExternalInputController.h"
#include "input/HoldKeyComboTimer.h"
#include "tests/support/EngineTest.h"

using engine::KeyCode;
using holms::ExternalInputController;
using holms::HoldKeyComboTimer;
using holms::iOSKeyboardCustomController;

namespace
{
// Three bytes that form one character; the controller must read them together as a single UpArrow.
constexpr const char* kUp = "\xE2\x86\x91";

// Calls the controller directly without running a frame, so the splitting is tested apart from the
// component's start. The object is destroyed at once so that no controller is left over for the
// next case.
std::vector<KeyCode> Parse(const std::string& keystrokes)
{
    engine::GameObject* object = engine::GameObject::Create("Keys");
    auto* controller = object->AddComponent<ExternalInputController>();
    std::vector<KeyCode> keys;
    engine::Subscription listening =
        controller->OnExternalInputDidReceiveKey.Subscribe([&](KeyCode key) { keys.push_back(key); });
    controller->DidReceiveKeystroke(keystrokes);
    engine::Object::DestroyImmediate(object);
    return keys;
}

class ExternalKeyboardTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The platform is set before any component exists, because the controller removes itself
        // on start where keystrokes are not delivered, such as Android.
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        // These timings are static and survive from one test to the next. At -1 a button counts as
        // released long ago, so the first key of a test is a fresh press and not a repeat.
        for (auto& [id, time] : iOSKeyboardCustomController::ButtonTiming)
            time = -1.0f;
        iOSKeyboardCustomController::IsInFirstRepeatMode = false;
    }
    void TearDown() override
    {
        for (auto& [id, time] : iOSKeyboardCustomController::ButtonTiming)
            time = 0.0f;
        EngineTest::TearDown();
    }

    /// An external keyboard feeding the custom keyboard controller; `inPlay` makes the touch joysticks
    /// interactive in the current game state.
    void Start(bool inPlay)
    {
        engine::GameObject* object = engine::GameObject::Create("Keyboard");
        keystrokes = object->AddComponent<ExternalInputController>();
        auto* canvas = object->AddComponent<holms::TouchInputCanvasControl>();
        // With no valid states the joysticks are never interactive, which stands for being in a
        // menu. Listing the current state instead makes them interactive, which stands for play
        // and selects the longer hold.
        canvas->joystickValidStates = {};
        if (inPlay)
            canvas->joystickValidStates = {holms::GameStateManager::state()};
        auto* buttons = object->AddComponent<iOSKeyboardCustomController>();
        // Both references are set before the step below, so they are in place when the component
        // starts and subscribes.
        buttons->externalInput = keystrokes;
        buttons->joystickController = canvas;
        Step(1, kFrame);
        keyboard = engine::InputMapping::FindCustomControllerBySourceId(3);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_EQ(buttons->controller.Get(), keyboard);
    }

    /// Frames, starting with the next, in which the button is held, until it is released.
    int HeldFrames(int button)
    {
        // Returns 0 if the button is not down in the very next frame. The limit of 40 frames, 2.4
        // s, ends the loop if a button is never released; the result is then 40 and the comparison
        // fails.
        int held = 0;
        for (int frame = 0; frame < 40; ++frame)
        {
            Step(1, kFrame);
            if (!keyboard->GetButton(button))
                break;
            ++held;
        }
        return held;
    }

    static constexpr double kFrame = 0.06;
    ExternalInputController* keystrokes = nullptr;
    engine::Controller* keyboard = nullptr;
};
}  // namespace

TEST_F(ExternalKeyboardTest, KeystrokeTextIsTakenApartIntoKeys)
{
    struct Case
    {
        std::string text;
        std::vector<KeyCode> keys;
    };
    // Names are matched at the front of the text and the rest is read on from there: "DELETE"
    // gives Delete for "DEL", then E, T and E. Letters count in either case, so "x" and "Q" both
    // work.
    const Case cases[] = {
        {"ESCx", {KeyCode::Escape, KeyCode::X}},
        {"DELETE", {KeyCode::Delete, KeyCode::E, KeyCode::T, KeyCode::E}},
        {std::string(kUp) + kUp, {KeyCode::UpArrow, KeyCode::UpArrow}},
        {"SPACEQ", {KeyCode::Space, KeyCode::Q}},
        {"", {}},
        // A character that is no key counts only when something follows it.
        {"1", {}},
        {"1a", {KeyCode::None, KeyCode::A}},
        {"\xC3\xA9z", {KeyCode::None, KeyCode::Z}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text), c.keys);
    }
}

TEST_F(ExternalKeyboardTest, TheControllerStaysOnlyWhereThePlatformDeliversKeystrokes)
{
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<ExternalInputController>();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Created on Android, but the platform is back to iPhone before the first step. It survives
    // because the check is made at start, not when the component is added. A Ref is used since it
    // reads as null once its target is gone.
    engine::Ref<ExternalInputController> removed(
        engine::GameObject::Create("Removed")->AddComponent<ExternalInputController>());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Step();
    EXPECT_NE(kept, nullptr);
    EXPECT_NE(removed.Get(), nullptr);  // its start ran on iPhone too
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Ref<ExternalInputController> late(
        engine::GameObject::Create("Late")->AddComponent<ExternalInputController>());
    Step();
    EXPECT_EQ(late.Get(), nullptr);
}

TEST_F(ExternalKeyboardTest, WhatTheHostKeyboardDeliversReachesTheControllerFromItsStart)
{
    auto* controller = engine::GameObject::Create("Keys")->AddComponent<ExternalInputController>();
    std::vector<KeyCode> keys;
    engine::Subscription listening =
        controller->OnExternalInputDidReceiveKey.Subscribe([&](KeyCode key) { keys.push_back(key); });
    // The controller does not listen to the host keyboard until it has started, so this text is
    // dropped and not queued; the later check finds just the two keys sent after the step.
    engine::HostKeyboard::Deliver("a");
    EXPECT_TRUE(keys.empty()) << "not started yet";
    Step();
    engine::HostKeyboard::Deliver(std::string("SPACE") + kUp);
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Space, KeyCode::UpArrow}));

    engine::Object::DestroyImmediate(controller->GetGameObject());
    engine::HostKeyboard::Deliver("b");
    EXPECT_EQ(keys.size(), 2u) << "a destroyed controller hears nothing";
}

TEST_F(ExternalKeyboardTest, AKeystrokeHoldsItsButtonForTheMenuOrPlayLength)
{
    Start(false);
    keystrokes->DidReceiveKeystroke("SPACE");
    // 0.2 s divided by frames of 0.06 s is 3.3, so the hold reaches into a fourth frame.
    EXPECT_EQ(HeldFrames(2), 4);  // 0.2 s in menus
    EXPECT_FALSE(iOSKeyboardCustomController::IsInFirstRepeatMode);
    Step(6, kFrame);  // long enough released for the next key to be a fresh press

    // The first keyboard is removed immediately so that Start finds the new custom controller
    // under source id 3, not the old one.
    engine::Object::DestroyImmediate(keystrokes->GetGameObject());
    Start(true);
    keystrokes->DidReceiveKeystroke(kUp);
    EXPECT_TRUE(iOSKeyboardCustomController::IsInFirstRepeatMode);
    // 0.37 s plus 0.06 s is 0.43 s, or 7.2 frames, so an eighth frame is still held.
    EXPECT_EQ(HeldFrames(7), 8);  // 0.37 s plus the frame in play
}

TEST_F(ExternalKeyboardTest, RepeatsKeepTheButtonHeldForAShortCappedTime)
{
    Start(true);
    // Two arrows in one text act like a key repeat: the second finds the button already held, ends
    // the first-repeat mode and replaces the long hold with Key_MaxTime. That leaves 3 held frames
    // where a single arrow gives 8.
    keystrokes->DidReceiveKeystroke(std::string(kUp) + kUp);
    EXPECT_FALSE(iOSKeyboardCustomController::IsInFirstRepeatMode);
    EXPECT_FLOAT_EQ(iOSKeyboardCustomController::ButtonTiming[7], iOSKeyboardCustomController::Key_MaxTime);
    EXPECT_EQ(HeldFrames(7), 3);

    // A second press soon after the first release is a repeat, not a fresh press.
    Step(10, kFrame);
    keystrokes->DidReceiveKeystroke("ENTER");
    Step(4, kFrame);  // 0.24 s: released, but not yet for a third of a second
    keystrokes->DidReceiveKeystroke("ENTER");
    EXPECT_FLOAT_EQ(iOSKeyboardCustomController::ButtonTiming[1], iOSKeyboardCustomController::Key_MaxTime);

    // Keys without a button change nothing.
    keystrokes->DidReceiveKeystroke("TABq");
    // A fresh press would set a timing of at least 0.2 s, so staying below it shows that neither
    // Tab nor Q started one. The ENTER button may still be running on its shorter repeat time.
    for (const auto& [id, time] : iOSKeyboardCustomController::ButtonTiming)
        EXPECT_LT(time, 0.2f) << id;
}

TEST_F(ExternalKeyboardTest, AKeyComboReportsOnlyWhenHeldTogetherForItsDuration)
{
    HoldKeyComboTimer combo({KeyCode::LeftShift, KeyCode::L}, 0.5f);
    engine::Input::SetKey(KeyCode::LeftShift, true);
    Step();
    EXPECT_FALSE(combo.IsDepressed());
    // Time passed with just one of the two keys down must not count. If this 0.3 were added, the
    // next check would already reach 0.6 and report too early.
    EXPECT_FALSE(combo.UpdateAndCheckIfDone(0.3f));
    engine::Input::SetKey(KeyCode::L, true);
    Step();
    EXPECT_FALSE(combo.UpdateAndCheckIfDone(0.3f));
    // Two checks with both keys down add up to 0.6, past the required 0.5.
    EXPECT_TRUE(combo.UpdateAndCheckIfDone(0.3f));

    engine::Input::SetKey(KeyCode::L, false);
    Step();
    // Releasing any key of the combination discards the progress, so a broken hold cannot be
    // completed in pieces.
    EXPECT_FALSE(combo.UpdateAndCheckIfDone(0.3f));
    EXPECT_FLOAT_EQ(combo.timer, 0.0f);
    engine::Input::SetKey(KeyCode::L, true);
    Step();
    EXPECT_FALSE(combo.UpdateAndCheckIfDone(0.3f));  // counting again from 0

    // With no keys, "all keys are down" would be trivially true; an empty combination must instead
    // never report, however much time passes.
    HoldKeyComboTimer empty(std::vector<KeyCode>{});
    EXPECT_FALSE(empty.IsDepressed());
    EXPECT_FALSE(empty.UpdateAndCheckIfDone(10.0f));
    HoldKeyComboTimer standard;
    EXPECT_EQ(standard.keyCombo.size(), 6u);
    // Stored as content, the combination reads back the same.
    HoldKeyComboTimer copy(std::vector<KeyCode>{});
    // The copy starts without keys, so the six it holds afterwards can come from nowhere but the
    // stored text.
    ASSERT_TRUE(engine::FromJsonOverwrite(engine::ToJson(standard), copy));
    EXPECT_EQ(copy.keyCombo, standard.keyCombo);
}
