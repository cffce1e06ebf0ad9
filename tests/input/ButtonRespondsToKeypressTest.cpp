/*
 * Checks that ButtonRespondsToKeypress turns a key or a named input button into clicks on a UI
 * button. The fixture counts clicks through the button's own onClick, so a press is followed all
 * the way from input to handler. Input is set before a step and takes effect during it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "input/ButtonRespondsToKeypress.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::ButtonRespondsToKeypress;

namespace
{
class ButtonRespondsToKeypressTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        button->onClick.Add(button, [this] { ++clicks; });
        // The responder lives on its own object, so it keeps running when a test deactivates or
        // destroys the button's object.
        responder = engine::GameObject::Create("Keys")->AddComponent<ButtonRespondsToKeypress>();
        responder->button.Reset(button);
        Step();
    }

    /// Down in one frame, released for the next.
    void Press(engine::KeyCode key)
    {
        engine::Input::PressKey(key);
        Step();
        engine::Input::ReleaseKey(key);
        Step();
    }

    engine::Button* button = nullptr;
    ButtonRespondsToKeypress* responder = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(ButtonRespondsToKeypressTest, AKeyOrANamedButtonClicksOncePerPress)
{
    responder->key = engine::KeyCode::Space;
    engine::Input::PressKey(engine::KeyCode::Space);
    // The key stays down for three frames, yet just the frame in which it goes down may click.
    Step(3);
    EXPECT_EQ(clicks, 1) << "held is one press";
    engine::Input::ReleaseKey(engine::KeyCode::Space);
    Step();

    responder->key = engine::KeyCode::None;
    // The name is used once the key is None; Escape triggers the input button called "Cancel".
    responder->virtualButton = "Cancel";
    Press(engine::KeyCode::Escape);
    EXPECT_EQ(clicks, 2);
    Press(engine::KeyCode::Space);
    EXPECT_EQ(clicks, 2) << "the key was cleared";
}

TEST_F(ButtonRespondsToKeypressTest, AnUnusableButtonIsNotClicked)
{
    responder->key = engine::KeyCode::Space;
    // Two separate obstacles are tried in turn, first a button that is not interactable, then one
    // whose object is inactive. Interactable is restored in between so that the second press tests
    // inactivity alone.
    button->SetInteractable(false);
    Press(engine::KeyCode::Space);
    button->SetInteractable(true);
    button->GetGameObject()->SetActive(false);
    Press(engine::KeyCode::Space);
    EXPECT_EQ(clicks, 0);
    button->GetGameObject()->SetActive(true);
    engine::Object::Destroy(button->GetGameObject());
    // This frame lets the destruction take effect before the key is pressed.
    Step();
    Press(engine::KeyCode::Space);  // a destroyed button is no fault
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonRespondsToKeypressTest, NeitherKeyNorNameReadsNothing)
{
    engine::test::LogCapture log;
    // With key and name both unset, a press must neither click nor write to the log, for example
    // about an input button with an empty name.
    Press(engine::KeyCode::Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.Entries().empty()) << log.Describe();
}
