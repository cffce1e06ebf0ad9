/*
 * Builds a touch canvas in a running level and checks when its controls take touches. Two things
 * decide this: whether the current game state is in the canvas's lists of valid states, and
 * whether the input manager is blocked. Make has to run first in each test, as it starts the level
 * and builds the canvas with its lists either holding the current state or empty.
 */
#include "input/TouchInputCanvasControl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/input/InputTestLevel.h"

using holms::TouchInputCanvasControl;

namespace
{
/// A level with its input manager and the touch canvas: a group, one joystick and a pause button.
class TouchCanvasTest : public inputtest::InputLevelTest
{
protected:
    void Make(bool playState)
    {
        StartLevel();
        engine::GameObject* object = engine::GameObject::Create("TouchCanvas");
        // The object stays inactive while it is put together, so the canvas does not wake before
        // its group, joystick, button and state lists are set. Activating it at the end lets it
        // start with all of them.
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
            // The state is read after StartLevel, so the lists match whatever state the level is
            // in. Left empty, they match none, which stands for being outside play.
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

    input->BlockInput(holms::InputManager::BlockReason::CINEMATIC);
    // No frame is stepped between the block and this check, so the canvas has to react to the
    // change itself. The group stays interactable, which keeps the joystick usable.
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
    // The joystick's object is deactivated, whereas the pause button just stops being
    // interactable.
    EXPECT_FALSE(joystick->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(pause->IsInteractable());
}

TEST_F(TouchCanvasTest, TheStartMenuSwitchesTheCanvasOffAndOn)
{
    Make(true);
    TouchInputCanvasControl::DisableOnScreenInput();
    EXPECT_FALSE(canvas->GetGameObject()->GetActiveSelf());
    // The canvas object is inactive by now, so the static call must still reach it without relying
    // on its frame updates.
    TouchInputCanvasControl::EnableOnScreenInput();
    EXPECT_TRUE(canvas->GetGameObject()->GetActiveSelf());
}

}  // namespace
