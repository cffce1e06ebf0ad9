/*
 * Selects between two sprites by a flag, skipping a missing image.
 */
#include "ui/hud/UILightFlower.h"

namespace holms
{
void UILightFlower::Update()
{
    if (engine::Image* target = image.Get())
        target->SetSprite(isOn ? onSprite.Get() : offSprite.Get());
}

}  // namespace holms
