/*
 * Raises the click event only after the button's state allows it.
 */
#include "engine/ui/Button.h"

namespace engine
{
bool Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    onClick.Raise();
    return true;
}

}  // namespace engine
