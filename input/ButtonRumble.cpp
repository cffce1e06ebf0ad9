/*
 * Ties a button's click event to a one-shot rumble: each component subscribes at start,
 * unsubscribes on destruction, and hands a shared helper the manager member that holds its file.
 */
#include "input/ButtonRumble.h"

#include "input/RumbleManager.h"

namespace holms
{
namespace
{
// The member pointer is applied only once a manager is known to exist, so without one a click
// simply gives no rumble.
void PlayMenuRumble(engine::Ref<RumbleFile> RumbleManager::*file)
{
    if (RumbleManager* manager = RumbleManager::instance())
        manager->PlayOneShot(manager->*file);
}
}  // namespace

void ButtonSubmitRumble::Start()
{
    if (engine::Button* target = button.Get())
        target->onClick.Add(this, &ButtonSubmitRumble::OnClick);
}

void ButtonSubmitRumble::OnDestroy()
{
    if (engine::Button* target = button.Get())
        target->onClick.Remove(this, &ButtonSubmitRumble::OnClick);
}

void ButtonSubmitRumble::OnClick()
{
    PlayMenuRumble(&RumbleManager::menuSubmit);
}

void ButtonCancelRumble::Start()
{
    if (engine::Button* target = button.Get())
        target->onClick.Add(this, &ButtonCancelRumble::OnClick);
}

void ButtonCancelRumble::OnDestroy()
{
    if (engine::Button* target = button.Get())
        target->onClick.Remove(this, &ButtonCancelRumble::OnClick);
}

void ButtonCancelRumble::OnClick()
{
    PlayMenuRumble(&RumbleManager::menuCancel);
}

}  // namespace holms
