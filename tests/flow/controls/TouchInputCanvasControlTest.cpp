/*
 * Puts the on-screen touch controls into a started level and checks how they react to the game
 * state, to input blocking and to the start menu, then checks the canvas scale against a worked
 * example. Make builds the canvas and steps one frame, so a test calls it first and then reads the
 * pointers it filled in. The scaling test builds its own object and does without Make.
 */
#include "flow/controls/TouchInputCanvasControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "input/TouchInputCanvasScaler.h"
#include "tests/input/InputTestLevel.h"

using holms::TouchInputCanvasControl;

namespace
{
/// A level with its input manager and the touch canvas: a group, one joystick and a pause button.
class TouchCanvasTest : public inputtest::InputLevelTest
{
protected:
    // With playState the current game state goes into both state lists; without it both lists stay
    // empty, so no state can match and the controls count as out of play.
    void Make(bool playState)
    {
        StartLevel();
        engine::GameObject* object = engine::GameObject::Create("TouchCanvas");
        // Kept inactive until the references and state lists are filled, so the control first
        // becomes active with its setup complete.
        object->SetActive(false);
        canvas = object->AddComponent<TouchInputCanvasControl>();
        canvas->canvasGroup.Reset(object->AddComponent<engine::CanvasGroup>());
        joystick =
            engine::GameObject::Create("Stick", object->GetTransform())->AddComponent<engine::Selectable>();
        pause = engine::GameObject::Create("Pause", object->GetTransform())->AddComponent<engine::Button>();
        canvas->joystickObjects.emplace_back(joystick);
        canvas->pauseButton.Reset(pause);
        canvas->validStates = {};
        canvas->joystickValidStates = {};
        if (playState)
        {
            canvas->validStates = {holms::GameStateManager::state()};
            canvas->joystickValidStates = {holms::GameStateManager::state()};
        }
        object->SetActive(true);
        Step(1, 0.02);
    }

    TouchInputCanvasControl* canvas = nullptr;
    engine::Selectable* joystick = nullptr;
    engine::Button* pause = nullptr;
};

TEST_F(TouchCanvasTest, InPlayTheControlsTakeTouchesAndBlockingDisablesOnlyThePauseButton)
{
    Make(true);
    EXPECT_TRUE(canvas->canvasGroup->interactable);
    EXPECT_TRUE(canvas->canvasGroup->blocksRaycasts);
    EXPECT_TRUE(joystick->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(pause->IsInteractable());
    EXPECT_TRUE(canvas->PauseButtonEnabled());

    // No frame is stepped before the checks, so the button must change within this call.
    input->BlockInput(holms::InputManager::BlockReason::CINEMATIC);
    EXPECT_FALSE(pause->IsInteractable()) << "a blocking change re-applies at once";
    EXPECT_TRUE(canvas->canvasGroup->interactable);
    EXPECT_FALSE(canvas->PauseButtonEnabled());
    input->UnblockInput(holms::InputManager::BlockReason::CINEMATIC);
    EXPECT_TRUE(pause->IsInteractable());
}

TEST_F(TouchCanvasTest, OutsidePlayTheControlsAreOff)
{
    Make(false);
    EXPECT_FALSE(canvas->canvasGroup->interactable);
    EXPECT_FALSE(joystick->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(pause->IsInteractable());
}

TEST_F(TouchCanvasTest, TheStartMenuSwitchesTheCanvasOffAndOn)
{
    Make(true);
    TouchInputCanvasControl::DisableOnScreenInput();
    EXPECT_FALSE(canvas->GetGameObject()->GetActiveSelf());
    // The canvas object is inactive here, so the static call must still be able to reach it.
    TouchInputCanvasControl::EnableOnScreenInput();
    EXPECT_TRUE(canvas->GetGameObject()->GetActiveSelf());
}

}  // namespace

namespace
{
TEST_F(TouchCanvasTest, TheCanvasScalesBySizeAndDensity)
{
    engine::Screen::SetSystemResolution(2400, 1080);
    engine::Screen::SetResolution(1200, 540);
    engine::Screen::SetDpi(400.0f);
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<holms::TouchInputCanvasScaler>();
    scaler->canvas.Reset(scaler->GetGameObject()->AddComponent<engine::Canvas>());
    // The width ratio is 1200 / 600 = 2 and the height ratio 540 / 540 = 1. Matching halfway gives
    // about 1.414, and averaging that with 200 / 92, about 2.174, gives a scale near 1.794.
    scaler->referenceResolution = engine::Vector2(600.0f, 540.0f);
    scaler->matchWidthOrHeight = 0.5f;
    scaler->dpiWeight = 0.5f;
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(holms::TouchInputCanvasScaler::CurrentDPI(), 200.0f)
        << "rendered at half the native width";
    // c = 2^(lerp(log2 2, log2 1, 0.5)) = sqrt 2; scale = lerp(c, 200 / 92, 0.5).
    EXPECT_NEAR(scaler->canvas->scaleFactor, (std::sqrt(2.0f) + 200.0f / 92.0f) * 0.5f, 1e-5f);
    // 1200 rendered pixels at 200 per inch.
    EXPECT_FLOAT_EQ(scaler->currentInches, 6.0f);
    EXPECT_FLOAT_EQ(scaler->targetInches, 600.0f / 92.0f);
}
}  // namespace
