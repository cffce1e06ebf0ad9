/*
 * Plays a rumble on each click of a button, with the subclass constructor choosing which of the
 * manager's files it is.
 */
#include "flow/controls/ButtonRumble.h"

#include "flow/controls/RumbleManager.h"

namespace holms
{
void ButtonRumble::Start()
{
    if (engine::Button* target = button.Get())
        target->onClick.Add(this, &ButtonRumble::OnClick);
}

void ButtonRumble::OnDestroy()
{
    if (engine::Button* target = button.Get())
        target->onClick.Remove(this, &ButtonRumble::OnClick);
}

void ButtonRumble::OnClick()
{
    // The member pointer is resolved at click time, so the manager's current file is played.
    if (RumbleManager* manager = RumbleManager::instance())
        manager->PlayOneShot(manager->*file);
}

ButtonSubmitRumble::ButtonSubmitRumble() : ButtonRumble(&RumbleManager::menuSubmit) {}

ButtonCancelRumble::ButtonCancelRumble() : ButtonRumble(&RumbleManager::menuCancel) {}

}  // namespace holms
