/*
 * Checks how ActiveControllerUI decides which kind of input is in use and what follows from that
 * choice. Static calls turn a controller into a style, while a live component, stepped frame by
 * frame, publishes a style whenever the detected one changes. The fixture records these published
 * styles in order, so a test can compare the whole sequence and not just the last value. The style
 * also selects a sensitivity curve, which in turn scales the scrub speed of the level's input.
 * Tests that depend on detection start the level first, then add the component, feed it stick or
 * touch input and step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/event/Subscription.h"
#include "engine/input/Input.h"
#include "input/ActiveControllerUI.h"
#include "input/InputManager.h"
#include "tests/input/InputTestLevel.h"

using holms::ActiveControllerUI;
using holms::InputStyle;

namespace
{
class ActiveControllerUITest : public inputtest::InputLevelTest
{
protected:
    // An empty list leaves the component with the curves it came with. The subscription is taken
    // after AddComponent and before the first step, so the first style found while stepping is
    // recorded too. It is kept in a member because it has to outlast this method.
    void MakeTracker(std::vector<engine::AnimationCurve> curves = {})
    {
        tracker = engine::GameObject::Create("Tracker")->AddComponent<ActiveControllerUI>();
        if (!curves.empty())
            tracker->horizontalAxisSensitivity = std::move(curves);
        changes = ActiveControllerUI::OnControlStyleDidChange.Subscribe([this](InputStyle style)
                                                                        { published.push_back(style); });
    }

    ActiveControllerUI* tracker = nullptr;
    engine::Subscription changes;
    std::vector<InputStyle> published;
};
}  // namespace

TEST_F(ActiveControllerUITest, PadsAreToldApartByName)
{
    struct Case
    {
        const char* name;
        InputStyle style;
    };
    // Both spellings, "Xbox" and "XBOX", give the Xbox style, and a name with neither, even a
    // plain "Gamepad", gives the PS4 style.
    const Case cases[] = {
        {"Xbox One Controller", InputStyle::XboxOneControlPad},
        {"Controller (XBOX 360 For Windows)", InputStyle::XboxOneControlPad},
        {"Wireless Controller", InputStyle::PS4_Control},
        {"Gamepad", InputStyle::PS4_Control},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::Controller* joystick = engine::InputMapping::AddJoystick({c.name});
        EXPECT_EQ(ActiveControllerUI::GetStyleOfJoyStick(joystick), c.style);
        // Each joystick is removed again so that it is not still attached when the next case adds
        // its own.
        engine::InputMapping::RemoveJoystick(joystick);
    }
    // No controller and the built-in keyboard both count as Touch; the custom controller with
    // source id 3 is the one that yields Keyboard.
    EXPECT_EQ(ActiveControllerUI::GetStyleOfJoyStick(nullptr), InputStyle::Touch);
    EXPECT_EQ(ActiveControllerUI::GetStyleOfJoyStick(engine::InputMapping::GetKeyboard()), InputStyle::Touch);
    EXPECT_EQ(ActiveControllerUI::GetStyleOfJoyStick(engine::InputMapping::FindCustomControllerBySourceId(3)),
              InputStyle::Keyboard);
}

TEST_F(ActiveControllerUITest, TheStyleFollowsTheLastActiveControllerAndATouchWins)
{
    StartLevel();
    MakeTracker();
    Step(1, 0.02);
    EXPECT_EQ(ActiveControllerUI::activeInputStyle(), InputStyle::Touch) << "no controller was used yet";
    Stick(1.0f);
    Step(2, 0.02);
    EXPECT_EQ(ActiveControllerUI::activeInputStyle(), InputStyle::XboxOneControlPad);
    EXPECT_EQ(ActiveControllerUI::lastActiveInput, InputStyle::XboxOneControlPad);
    engine::Input::BeginTouch(0, {100.0f, 100.0f});
    Step(1, 0.02);
    EXPECT_EQ(ActiveControllerUI::activeInputStyle(), InputStyle::Touch);
    engine::Input::EndTouch(0);
    // The stick is not moved again after the touch ends, so the pad style has to come back from
    // the controller that was last active.
    Step(2, 0.02);
    EXPECT_EQ(ActiveControllerUI::activeInputStyle(), InputStyle::XboxOneControlPad);
    // Six frames produce four entries: the initial Touch is published as well, but a frame that
    // keeps the style adds nothing.
    EXPECT_EQ(published, (std::vector<InputStyle>{InputStyle::Touch, InputStyle::XboxOneControlPad,
                                                  InputStyle::Touch, InputStyle::XboxOneControlPad}));
}

TEST_F(ActiveControllerUITest, AnOverrideReplacesTheDetectedStyle)
{
    StartLevel();
    MakeTracker();
    // Without the override, the stick input below would give XboxOneControlPad, as in the test
    // before.
    tracker->editorOverrideHack = InputStyle::Switch_ProController;
    Stick(1.0f);
    Step(2, 0.02);
    EXPECT_EQ(ActiveControllerUI::activeInputStyle(), InputStyle::Switch_ProController);
}

TEST_F(ActiveControllerUITest, EachStyleHasItsSensitivityCurve)
{
    const auto constant = [](float value) { return engine::AnimationCurve::Constant(-1.0f, 1.0f, value); };
    struct Case
    {
        InputStyle style;
        float withOne;
        float withFour;
        float withTwo;
    };
    // With four curves, Keyboard and Xbox read index 0 (10), the Switch styles index 2 (30) and
    // Touch index 3 (40). With two curves, indices 2 and 3 do not exist and the last curve is
    // used, giving 20. With one, every style here shares it, and that line maps 0.5 to 0.5.
    const Case cases[] = {
        {InputStyle::Keyboard, 0.5f, 10.0f, 10.0f},
        {InputStyle::XboxOneControlPad, 0.5f, 10.0f, 10.0f},
        {InputStyle::Switch_DualJoycon, 0.5f, 30.0f, 20.0f},
        {InputStyle::Switch_ProController, 0.5f, 30.0f, 20.0f},
        {InputStyle::Touch, 0.5f, 40.0f, 20.0f},
    };
    MakeTracker();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(engine::EnumToName(c.style)));
        tracker->horizontalAxisSensitivity = {engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f)};
        EXPECT_FLOAT_EQ(tracker->GetAxisSensitivityCurve(c.style).Evaluate(0.5f), c.withOne);
        tracker->horizontalAxisSensitivity = {constant(10.0f), constant(20.0f), constant(30.0f),
                                              constant(40.0f)};
        EXPECT_FLOAT_EQ(tracker->GetAxisSensitivityCurve(c.style).Evaluate(0.5f), c.withFour);
        tracker->horizontalAxisSensitivity = {constant(10.0f), constant(20.0f)};
        EXPECT_FLOAT_EQ(tracker->GetAxisSensitivityCurve(c.style).Evaluate(0.5f), c.withTwo);
    }
    // An empty list must still give a usable curve; here it returns its input, 0.5, unchanged.
    tracker->horizontalAxisSensitivity.clear();
    EXPECT_FLOAT_EQ(tracker->GetAxisSensitivityCurve(InputStyle::Touch).Evaluate(0.5f), 0.5f);
}

TEST_F(ActiveControllerUITest, AStyleChangeShapesTheScrub)
{
    StartLevel();
    // Pads scrub at half sensitivity, touch at full.
    MakeTracker({engine::AnimationCurve::Linear(-1.0f, -0.5f, 1.0f, 0.5f),
                 engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f),
                 engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f),
                 engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f)});
    Stick(1.0f);
    Step(3, 0.02);
    EXPECT_EQ(ActiveControllerUI::activeInputStyle(), InputStyle::XboxOneControlPad);
    // The pad curve turns a full stick of 1.0 into 0.5, so the speed is half of the 1.5 expected
    // below, where the touch curve returns 1.0. The stick input is the same in both checks; the
    // touch just switches the curve.
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 0.75f);
    engine::Input::BeginTouch(0, {100.0f, 100.0f});
    Step(2, 0.02);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 1.5f);
}
