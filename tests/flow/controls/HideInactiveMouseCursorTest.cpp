/*
 * Checks when the mouse cursor is shown: it hides after five seconds without movement or as soon
 * as another controller takes over, and returns when the mouse moves. Time advances in steps of
 * 0.1 s, so the waits can be counted in steps. The last test covers the state machine overlay,
 * whose own control of the cursor the watcher switches off when it is created and again after each
 * load or new level.
 */
#include <gtest/gtest.h>

#include "engine/fsm/StateMachineGUI.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/controls/HideInactiveMouseCursor.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/input/InputTestLevel.h"

using holms::HideInactiveMouseCursor;

namespace
{
class HideInactiveMouseCursorTest : public inputtest::InputLevelTest
{
protected:
    // Called by each test after StartLevel, and not from a SetUp, so that a test can place other
    // objects before the watcher exists.
    void MakeWatcher()
    {
        watcher = engine::GameObject::Create("Cursor")->AddComponent<HideInactiveMouseCursor>();
    }

    /// The mouse moves and becomes the active controller.
    void UseMouse(engine::Vector2 position)
    {
        engine::Input::SetMousePosition(position);
        Step(1, 0.1);
    }

    HideInactiveMouseCursor* watcher = nullptr;
};
}  // namespace

TEST_F(HideInactiveMouseCursorTest, HidesAfterFiveStillSecondsAndShowsOnMovement)
{
    StartLevel();
    MakeWatcher();
    UseMouse({200.0f, 200.0f});
    ASSERT_TRUE(watcher->controllerIsMouse());
    EXPECT_TRUE(engine::Cursor::IsVisible());
    // The movement in UseMouse left the timer at zero, so 48 steps make 4.8 s and the three below
    // make 5.1 s, just past the limit.
    Step(48, 0.1);
    EXPECT_TRUE(engine::Cursor::IsVisible()) << "4.8 s still";
    Step(3, 0.1);
    EXPECT_FALSE(engine::Cursor::IsVisible()) << "past 5 s still";
    EXPECT_FALSE(watcher->CursorVisible());
    engine::Input::SetMousePosition({210.0f, 200.0f});
    Step(1, 0.1);
    EXPECT_TRUE(engine::Cursor::IsVisible());
    EXPECT_FLOAT_EQ(watcher->inactiveTimer, 0.0f);
}

TEST_F(HideInactiveMouseCursorTest, SlowDriftCountsOnceItAddsUp)
{
    StartLevel();
    MakeWatcher();
    UseMouse({100.0f, 100.0f});
    Step(1, 0.1);
    const float start = 100.0f;
    // 0.04 px a frame: below the sensitivity each frame, but measured from the last recorded position.
    for (int i = 1; i <= 3; ++i)
    {
        engine::Input::SetMousePosition({start + 0.04f * static_cast<float>(i), 100.0f});
        Step(1, 0.1);
    }
    // Compared with the frame before, each move would be only 0.04 px and the timer would run on.
    // Against the recorded 100 px the third frame is 0.12 px away, which counts as movement,
    // resets the timer and records the new position.
    EXPECT_FLOAT_EQ(watcher->inactiveTimer, 0.0f) << "0.12 px from the recorded position";
    EXPECT_FLOAT_EQ(watcher->lastMousePos.x, start + 0.12f);
}

TEST_F(HideInactiveMouseCursorTest, AnotherControllerHidesItAtOnce)
{
    StartLevel();
    MakeWatcher();
    UseMouse({100.0f, 100.0f});
    EXPECT_TRUE(engine::Cursor::IsVisible());
    Stick(1.0f);
    Step(1, 0.1);
    // A single step of 0.1 s is enough, so the five-second wait does not apply to a change of
    // controller.
    EXPECT_FALSE(watcher->controllerIsMouse());
    EXPECT_FALSE(engine::Cursor::IsVisible());
    engine::Input::SetMousePosition({300.0f, 100.0f});
    Step(1, 0.1);
    EXPECT_TRUE(engine::Cursor::IsVisible()) << "the mouse takes over again";
}

TEST_F(HideInactiveMouseCursorTest, TakesTheCursorFromTheStateMachineOverlayAfterLoadsAndNewLevels)
{
    StartLevel();
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<engine::StateMachineGUI>();
    // Created after the overlay, because the watcher clears the flag on overlays that exist when
    // it is added; the check below passes without a step.
    MakeWatcher();
    EXPECT_FALSE(overlay->controlMouseCursor);

    // A scene load or a new level may bring an overlay that controls the cursor again.
    overlay->controlMouseCursor = true;
    // The handlers run inside Raise, so the flag can be checked straight away here and after the
    // new level below.
    holms::GameLoadingScreen::OnLoadSceneFinished.Raise({});
    EXPECT_FALSE(overlay->controlMouseCursor);
    overlay->controlMouseCursor = true;
    holms::HolmConstellation::OnLoadedNewHolm.Raise(nullptr, holms::HolmConstellation::LoadState::InSequence);
    EXPECT_FALSE(overlay->controlMouseCursor);

    // Once the watcher is gone nothing clears it any more.
    engine::Object::Destroy(watcher->GetGameObject());
    // The step lets the destruction go through, so that the watcher has dropped its subscription
    // before the event is raised again.
    Step();
    overlay->controlMouseCursor = true;
    holms::GameLoadingScreen::OnLoadSceneFinished.Raise({});
    EXPECT_TRUE(overlay->controlMouseCursor);
}
