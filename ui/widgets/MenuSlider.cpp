/*
 * Keeps the enlarged hit area off until a pointer goes down on the row, and off again on release.
 * SetHitArea does nothing when no area is set.
 */
#include "ui/widgets/MenuSlider.h"

#include "engine/core/GameObject.h"

namespace holms
{
void MenuSlider::Start()
{
    SetHitArea(false);
}

void MenuSlider::OnPointerDown(const engine::PointerEventData& /*eventData*/)
{
    pointerDown = true;
    SetHitArea(true);
}

void MenuSlider::OnPointerUp(const engine::PointerEventData& /*eventData*/)
{
    pointerDown = false;
    SetHitArea(false);
}

void MenuSlider::SetHitArea(bool on)
{
    if (engine::RectTransform* area = datBigHitAreaTho.Get())
        area->GetGameObject()->SetActive(on);
}

}  // namespace holms
