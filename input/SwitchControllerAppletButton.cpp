/*
 * Sets the button object's active state once at start; without a button nothing happens.
 */
#include "input/SwitchControllerAppletButton.h"

#include "engine/core/GameObject.h"

namespace holms
{
void SwitchControllerAppletButton::Start()
{
    if (engine::Button* button = targetButton.Get())
        button->GetGameObject()->SetActive(ShouldBeEnabled());
}

}  // namespace holms
