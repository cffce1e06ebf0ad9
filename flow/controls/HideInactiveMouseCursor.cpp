/*
 * Shows the mouse cursor only while the mouse is the last active controller and has moved
 * recently. Controller changes set the mode, and `Update` then times the inactivity.
 * `CursorVisible` remembers the last value it applied, so other code must not change the cursor;
 * for that reason the state machine overlays lose their control of it at start and again after
 * each load.
 */
#include "flow/controls/HideInactiveMouseCursor.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneQueries.h"
#include "engine/fsm/StateMachineGUI.h"
#include "engine/input/Controller.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/time/Time.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void HideInactiveMouseCursor::Awake()
{
    engine::InputMapping::lastActiveControllerChanged.Add(
        this, &HideInactiveMouseCursor::OnLastActiveControllerChanged);
    GameLoadingScreen::OnLoadSceneFinished.Add(this, &HideInactiveMouseCursor::OnLoadSceneFinished);
    HolmConstellation::OnLoadedNewHolm.Add(this, &HideInactiveMouseCursor::OnLoadedNewHolm);
    subscribed = true;
    PreventFsmFromControllingMouse();
}

void HideInactiveMouseCursor::PreventFsmFromControllingMouse()
{
    // Reaches only overlays that are loaded now. Later scenes bring their own, hence the repeat
    // from both load handlers.
    for (engine::StateMachineGUI* overlay : engine::FindComponentsInLoadedScenes<engine::StateMachineGUI>())
        overlay->controlMouseCursor = false;
}

void HideInactiveMouseCursor::OnLoadSceneFinished(std::vector<AssetBundleSceneReference> /*scenes*/)
{
    PreventFsmFromControllingMouse();
}

void HideInactiveMouseCursor::OnLoadedNewHolm(HolmData* /*holm*/, HolmConstellation::LoadState /*state*/)
{
    PreventFsmFromControllingMouse();
}

void HideInactiveMouseCursor::OnDestroy()
{
    if (!subscribed)
        return;
    GameLoadingScreen::OnLoadSceneFinished.Remove(this, &HideInactiveMouseCursor::OnLoadSceneFinished);
    HolmConstellation::OnLoadedNewHolm.Remove(this, &HideInactiveMouseCursor::OnLoadedNewHolm);
    // The input mapping may be gone before this component is, so it is touched only while ready.
    if (engine::InputMapping::IsReady())
        engine::InputMapping::lastActiveControllerChanged.Remove(
            this, &HideInactiveMouseCursor::OnLastActiveControllerChanged);
    subscribed = false;
}

void HideInactiveMouseCursor::CursorVisible(bool value)
{
    if (value == _cursorVisible)
        return;
    _cursorVisible = value;
    engine::Cursor::SetVisible(value);
}

void HideInactiveMouseCursor::OnLastActiveControllerChanged(engine::Controller* controller)
{
    // A null controller counts as not being the mouse and hides the cursor.
    _controllerIsMouse = controller && controller->GetType() == engine::ControllerType::Mouse;
    CursorVisible(_controllerIsMouse);
}

void HideInactiveMouseCursor::Update()
{
    if (!_controllerIsMouse)
    {
        CursorVisible(false);
        return;
    }
    const engine::Vector2 position = engine::Input::GetMousePosition();
    DELTA = glm::distance(position, lastMousePos);
    // The distance is measured from the last accepted position, not from the previous frame, so
    // slow movement adds up. With a sensitivity of 5 and 2 units per frame in one direction, the
    // third frame reaches 6 and shows the cursor.
    if (DELTA > moveSensitivity)
    {
        lastMousePos = position;
        inactiveTimer = 0.0f;
        CursorVisible(true);
        return;
    }
    inactiveTimer += engine::Time::GetDeltaTime();
    CursorVisible(inactiveTimer < hideAfterInactivitySeconds);
}

}  // namespace holms
