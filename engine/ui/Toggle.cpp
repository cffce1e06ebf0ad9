/*
 * Holds an on/off value and flips it on a press, storing the new value before listeners are told.
 */
#include "engine/ui/Toggle.h"

namespace engine
{
void Toggle::SetIsOn(bool value)
{
    if (isOn == value)
        return;
    isOn = value;
    onValueChanged.Raise(isOn);
}

bool Toggle::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    SetIsOn(!isOn);
    return true;
}

}  // namespace engine
