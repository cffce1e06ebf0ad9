/*
 * Shows the cursor while the mouse is the last active controller and has moved recently, and hides
 * it otherwise. The controller event switches visibility at once, and Update then counts the idle
 * time. Both go through a setter that calls the engine only when the value changes.
 */
#include "input/HideInactiveMouseCursor.h"

#include <glm/geometric.hpp>

#include "engine/input/Controller.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/time/Time.h"

namespace holms
{
void HideInactiveMouseCursor::Awake()
{
    engine::InputMapping::lastActiveControllerChanged.Add(
        this, &HideInactiveMouseCursor::OnLastActiveControllerChanged);
    subscribed = true;
}

void HideInactiveMouseCursor::OnDestroy()
{
    if (!subscribed)
        return;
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
    // Measured from the last position that counted as movement, not from the previous frame, so
    // slow drift adds up: with a sensitivity of 2, steps of one pixel in one direction register on
    // the third.
    DELTA = glm::distance(position, lastMousePos);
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
