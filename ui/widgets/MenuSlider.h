#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/widgets/ButtonWithSelection.h"

namespace holms
{
/// A menu row with a localised label and a slider; a pointer held on the row switches on an enlarged hit
/// area for dragging.
class MenuSlider : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler
{
public:
    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        v("label", label);
        v("slider", slider);
        v("pointerDown", pointerDown);
        v("datBigHitAreaTho", datBigHitAreaTho);
    }

    engine::Ref<LocalisedUIText> label;
    engine::Ref<SliderWithSelection> slider;
    bool pointerDown = false;
    engine::Ref<engine::RectTransform> datBigHitAreaTho;

private:
    void SetHitArea(bool on);
};

/// A menu row that is only a localised label.
class MenuText : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("label", label);
    }

    engine::Ref<LocalisedUIText> label;
};

}  // namespace holms
