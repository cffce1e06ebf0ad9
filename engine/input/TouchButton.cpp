/*
 * Turns pointer presses into a button value on the touch controller's custom controller, and
 * remembers the press so that a release or a disable writes only after one.
 */
#include "engine/input/TouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Controller.h"
#include "engine/ui/Selectable.h"

namespace engine
{
void TouchButton::OnDisable()
{
    if (pressed)
        Write(false);
}

void TouchButton::OnPointerDown(const PointerEventData& /*eventData*/)
{
    if (const Selectable* selectable = GetGameObject()->GetComponent<Selectable>();
        selectable && (!selectable->IsInteractable() || !selectable->GroupsAllowInteraction()))
        return;
    Write(true);
}

void TouchButton::OnPointerUp(const PointerEventData& /*eventData*/)
{
    if (pressed)
        Write(false);
}

void TouchButton::Write(bool value)
{
    // Set even when no controller is found or `buttonId` is negative, so `IsPressed` still follows
    // the finger.
    pressed = value;
    const TouchController* touch = touchController.Get();
    if (Controller* controller = touch ? touch->GetController() : nullptr; controller && buttonId >= 0)
        controller->SetButtonValue(buttonId, value);
}

}  // namespace engine
