/*
 * Checks both directions between the primary player and the pads: static queries that read sticks
 * and buttons, and rumble sent to the motors. Pad and mouse changes need a Step before a query
 * sees them, while UpdateRumble reaches the motors within the call. Without a primary player, or
 * without any mapped input object, the queries tested here answer with no input.
 */
#include <gtest/gtest.h>

#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "input/MappedConsts.h"
#include "tests/input/InputTestLevel.h"

using holms::MappedInput;

namespace
{
class MappedInputTest : public inputtest::InputLevelTest
{
};
}  // namespace

TEST_F(MappedInputTest, WithoutAPrimaryPlayerEveryQueryIsIdle)
{
    StartLevel();
    Stick(1.0f);
    Button(engine::PadElement::A, true);
    // The stick and button are already set, so the idle answers below come from the missing player
    // and not from an idle pad.
    mapped->ClearPrimaryPlayer();
    Step(1, 0.02);
    EXPECT_EQ(MappedInput::GetMoveTimeInput(), 0.0f);
    EXPECT_FALSE(MappedInput::GetUISubmitDown());
    EXPECT_FALSE(MappedInput::HasAnyInput());
    EXPECT_FALSE(mapped->primaryPlayerHasJoystick());
    EXPECT_EQ(input->currentInputSpeed(), 0.0f);
}

TEST_F(MappedInputTest, ThePrimaryPlayerReadsThePad)
{
    StartLevel();
    EXPECT_TRUE(mapped->primaryPlayerHasJoystick());
    Stick(-0.5f);
    Button(engine::PadElement::A, true);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(MappedInput::GetMoveTimeInput(), -0.5f);
    EXPECT_FLOAT_EQ(MappedInput::GetUIHorizontalInput(), -0.5f);
    // The stick is at -0.5, and its magnitude has to exceed the threshold: 0.4 passes, 0.5 itself
    // does not.
    EXPECT_TRUE(MappedInput::HasUISelectionInput(0.4f));
    EXPECT_FALSE(MappedInput::HasUISelectionInput(0.5f));
    EXPECT_TRUE(MappedInput::GetUISubmitDown());
    EXPECT_TRUE(MappedInput::AnyJoystickSupportsRumble());
    MappedInput::magicInput = 0.25f;
    // The extra value is added to the stick: -0.5 + 0.25 = -0.25.
    EXPECT_FLOAT_EQ(MappedInput::GetMoveTimeInput(), -0.25f);
    // The field is static and would carry over into later tests if left set.
    MappedInput::magicInput = 0.0f;
}

TEST_F(MappedInputTest, AnyInputNeedsAnAxisOfAtLeastOneHundredth)
{
    StartLevel();
    struct Case
    {
        float stick;
        bool any;
    };
    // The limit is inclusive and applies to the magnitude, so 0.01 and -0.01 count while 0.0099
    // does not.
    for (const Case& c : {Case{0.01f, true}, Case{0.0099f, false}, Case{-0.01f, true}, Case{0.0f, false}})
    {
        SCOPED_TRACE(c.stick);
        Stick(c.stick);
        Step(1, 0.02);
        EXPECT_EQ(MappedInput::HasAnyInput(), c.any);
    }
    Button(engine::PadElement::Y, true);
    Step(1, 0.02);
    EXPECT_TRUE(MappedInput::HasAnyInput()) << "a held button";
    // Y is let go in the frame in which the mouse button goes down, so the mouse alone has to
    // account for the result.
    Button(engine::PadElement::Y, false);
    engine::Input::SetMouseButton(0, true);
    Step(1, 0.02);
    EXPECT_TRUE(MappedInput::HasAnyInput()) << "the mouse's primary button";
}

// Uses no fixture, so no MappedInput object exists. Even an axis value of 1 then reads as no
// input.
TEST(MappedInput, NoMappedInputReadsAsNoInput)
{
    EXPECT_EQ(MappedInput::GetMoveTimeInput(), 0.0f);
    EXPECT_FALSE(MappedInput::HasAnyInput());
    EXPECT_FALSE(MappedInput::AxisIsGivingInput(1.0f));
}

TEST_F(MappedInputTest, RumbleReachesTheMotorsOfThePrimaryPlayersPads)
{
    StartLevel();
    engine::Controller* oneMotor =
        engine::InputMapping::AddJoystick({.name = "Pad", .vibrationMotorCount = 1});
    engine::Controller* still =
        engine::InputMapping::AddJoystick({.name = "Pad", .supportsVibration = false});
    engine::Controller* elsewhere = engine::InputMapping::AddJoystick({"Pad"});
    engine::Player* primary = mapped->GetPrimaryPlayer();
    // New pads join the primary player by themselves, as the asserts below confirm, so this one is
    // moved to another player to show that rumble stays with the primary player's pads.
    primary->RemoveController(elsewhere);
    engine::InputMapping::GetPlayer(holms::MappedConsts::Player::System)->AddController(elsewhere);
    ASSERT_TRUE(primary->HasController(oneMotor));
    ASSERT_TRUE(primary->HasController(still));

    holms::VibrationSample sample;
    sample.left.amp(0.3f);
    sample.right.amp(0.8f);
    // The low amplitude is set to 1 to show that it does not reach the motors, which follow `amp`
    // alone.
    sample.left.loAmp(1.0f);
    mapped->UpdateRumble(sample);
    EXPECT_FLOAT_EQ(pad->GetVibration(0), 0.3f);
    EXPECT_FLOAT_EQ(pad->GetVibration(1), 0.8f);
    // Left drives motor 0 and right drives motor 1, so a pad with a single motor gets only the
    // left value of 0.3.
    EXPECT_FLOAT_EQ(oneMotor->GetVibration(0), 0.3f);
    EXPECT_FALSE(still->SupportsVibration());
    EXPECT_EQ(elsewhere->GetVibration(0), 0.0f);
    EXPECT_EQ(elsewhere->GetVibration(1), 0.0f);

    // A reset sample stops the motors.
    sample.Reset();
    mapped->UpdateRumble(sample);
    EXPECT_EQ(pad->GetVibration(0), 0.0f);
    EXPECT_EQ(pad->GetVibration(1), 0.0f);

    // The sample asks for full strength again, so a motor still at 0 shows that nothing was sent
    // without a primary player.
    sample.left.amp(1.0f);
    mapped->ClearPrimaryPlayer();
    mapped->UpdateRumble(sample);
    EXPECT_EQ(pad->GetVibration(0), 0.0f);
}
