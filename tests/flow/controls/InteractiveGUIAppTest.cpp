/*
 * Checks two duties of the level overlay: opening the pause menu when the player returns to the
 * app, and giving its canvas a camera when it is drawn by one but has none. The fixture starts a
 * pausable level and links an overlay to its menu. The app tests then send the pause notices
 * directly, and the camera test builds more overlays beside the first.
 */
#include <gtest/gtest.h>

#include "camera/CameraMain.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "flow/controls/InteractiveGUI.h"
#include "tests/ui/panels/PauseMenuTestLevel.h"

namespace holms
{
namespace
{
// A pausable Holm with its pause menu, and the level overlay's prompt that knows the menu.
class InteractiveGUIAppTest : public uitest::PauseMenuLevelTest
{
protected:
    void SetUp() override
    {
        PauseMenuLevelTest::SetUp();
        StartPausableLevel();
        gui = engine::GameObject::Create("Overlay")->AddComponent<InteractiveGUI>();
        // Linked by hand before the first step, since the overlay is created here and not loaded
        // with its references from a scene.
        gui->pauseMenu.Reset(menu);
        Step(1, 0.02);
    }

    InteractiveGUI* gui = nullptr;
};
}  // namespace

TEST_F(InteractiveGUIAppTest, ComingBackToTheAppOpensThePauseMenu)
{
    engine::Application::NotifyPause(true);
    // Leaving the app does not open the menu; only the notice of coming back does.
    EXPECT_FALSE(menu->IsShowing());
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(menu->IsShowing());
}

TEST_F(InteractiveGUIAppTest, NotWhileInputIsBlocked)
{
    // The same two notices as in the test above, so the block alone accounts for the menu staying
    // shut.
    input->BlockInput(InputManager::BlockReason::CINEMATIC);
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_FALSE(menu->IsShowing());
}

TEST_F(InteractiveGUIAppTest, ACameraDrawnOverlayWithoutACameraTakesTheMainCamerasUICamera)
{
    auto* mainObject = engine::GameObject::Create("Main Camera");
    auto* main = mainObject->AddComponent<CameraMain>();
    auto* world =
        engine::GameObject::Create("WorldCam", mainObject->GetTransform())->AddComponent<engine::Camera>();
    auto* ui =
        engine::GameObject::Create("UICam", mainObject->GetTransform())->AddComponent<engine::Camera>();
    // The world camera is listed first, so an overlay that simply took the first child camera
    // would fail the check below.
    main->childCameras = {engine::Ref<engine::Camera>(world), engine::Ref<engine::Camera>(ui)};
    // Further overlays share the level's outline manager (a second one would remove its own object).
    auto overlayWith = [this](const char* name, engine::Canvas::RenderMode mode)
    {
        auto* object = engine::GameObject::Create(name);
        // Kept inactive while it is put together, so that the render mode and the shared outline
        // manager are set before the overlay wakes. Active from the start, it would wake without
        // the manager.
        object->SetActive(false);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        object->AddComponent<InteractiveGUI>()->outlineManager = gui->outlineManager;
        object->SetActive(true);
        return canvas;
    };
    engine::Canvas* canvas = overlayWith("CameraOverlay", engine::Canvas::RenderMode::ScreenSpaceCamera);
    engine::Canvas* plain = overlayWith("ScreenOverlay", engine::Canvas::RenderMode::ScreenSpaceOverlay);
    Step(1, 0.02);
    // Neither canvas was given a camera. The one drawn by a camera receives the UI camera, while
    // the plain screen overlay needs none and is left alone.
    EXPECT_EQ(canvas->worldCamera.Get(), ui);
    EXPECT_EQ(plain->worldCamera.Get(), nullptr);
}

}  // namespace holms
