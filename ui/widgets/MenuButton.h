#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/localisation/LocalisedUIText.h"

namespace holms
{
/// A menu row with a localised label and a button (the row's own when none is set).
class MenuButton : public engine::Behaviour
{
public:
    /// Found on the row's object on first use and kept; may be null.
    engine::Button* button();

    template <class V>
    void Fields(V& v)
    {
        v("label", label);
        v("_button", _button);
    }

    engine::Ref<LocalisedUIText> label;
    engine::Ref<engine::Button> _button;
};

class MenuButtonSubtitle : public MenuButton
{
public:
    template <class V>
    void Fields(V& v)
    {
        MenuButton::Fields(v);
        v("sublabel", sublabel);
        v("icon", icon);
    }

    engine::Ref<LocalisedUIText> sublabel;
    engine::Ref<engine::Image> icon;
};

/// A button that hands the selection to its slider; a cancel on the slider gives it back. The row shows
/// its label while the button is selected and its slider while the slider is.
class MenuButtonSlider : public MenuButton
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        MenuButton::Fields(v);
        v("slider", slider);
        v("sliderGroup", sliderGroup);
    }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::CanvasGroup> sliderGroup;

private:
    void SelectSlider();
    void SelectButton();
};

}  // namespace holms
