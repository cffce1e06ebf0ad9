/*
 * Polls both inputs once per update and raises the button's click event directly, so the listeners
 * run without a pointer press; both inputs going down together still give one click.
 */
#include "input/ButtonRespondsToKeypress.h"

#include "engine/input/Input.h"

namespace holms
{
void ButtonRespondsToKeypress::Update()
{
    engine::Button* target = button.Get();
    if (!target || !target->IsActiveAndEnabled() || !target->IsInteractable())
        return;
    const bool buttonDown = !virtualButton.empty() && engine::Input::GetButtonDown(virtualButton);
    const bool keyDown = key != engine::KeyCode::None && engine::Input::GetKeyDown(key);
    if (buttonDown || keyDown)
        target->onClick.Raise();
}

}  // namespace holms
