#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/WithSelection.h"

namespace holms
{
class ButtonWithSelection : public WithSelection<engine::Button>
{
};

class ToggleWithSelection : public WithSelection<engine::Toggle>
{
};

/// A drag that starts while another control is selected ends after the current event.
class SliderWithSelection : public WithSelection<engine::Slider>
{
public:
    void OnDrag(engine::PointerEventData& eventData) override;
};

/// A button whose sub-graphics take the button's tint for each visual state (colour channels only).
class ButtonTint : public ButtonWithSelection
{
public:
    template <class V>
    void Fields(V& v)
    {
        ButtonWithSelection::Fields(v);
        v("subGraphics", subGraphics);
    }

    std::vector<engine::Ref<engine::Graphic>> subGraphics;

protected:
    void DoStateTransition(engine::Selectable::SelectionState state, bool instant) override;
};

}  // namespace holms
