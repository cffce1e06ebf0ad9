/*
 * Fires the configured sound on each click, hooked in Start and unhooked in OnDestroy; an unset
 * button is skipped.
 */
#include "audio/sfx/ButtonSFX.h"

namespace holms
{
void ButtonSFX::Start()
{
    if (engine::Button* target = button.Get())
        target->onClick.Add(this, &ButtonSFX::OnClicked);
}

void ButtonSFX::OnDestroy()
{
    if (engine::Button* target = button.Get())
        target->onClick.Remove(this, &ButtonSFX::OnClicked);
}

void ButtonSFX::OnClicked()
{
    onClick.Fire();
}

}  // namespace holms
