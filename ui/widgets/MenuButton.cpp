/*
 * Finds a row's button on demand and, for slider rows, moves the selection between button and
 * slider. Start connects both directions: a click selects the slider, and a cancel handler added
 * to the slider's object selects the button. Update then reads the selection afresh each time, so
 * the display follows however the selection changed.
 */
#include "ui/widgets/MenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/HandleUICancel.h"

namespace holms
{
engine::Button* MenuButton::button()
{
    if (!_button)
        _button.Reset(GetGameObject()->GetComponent<engine::Button>());
    return _button.Get();
}

void MenuButtonSlider::Start()
{
    if (engine::Button* own = button())
        own->onClick.Add(this, &MenuButtonSlider::SelectSlider);
    if (engine::Slider* target = slider.Get())
        target->GetGameObject()->GetOrAddComponent<HandleUICancel>()->OnCancelPressed.Add(
            this, &MenuButtonSlider::SelectButton);
}

void MenuButtonSlider::SelectSlider()
{
    if (engine::Slider* target = slider.Get())
        target->Select();
}

void MenuButtonSlider::SelectButton()
{
    if (engine::Button* own = button())
        own->Select();
}

void MenuButtonSlider::Update()
{
    const engine::EventSystem* system = engine::EventSystem::current();
    engine::Slider* target = slider.Get();
    if (!system || !target)
        return;
    const bool sliderSelected = system->GetCurrentSelectedGameObject() == target->GetGameObject();
    // Anything other than the slider being selected, even nothing at all, shows the label and
    // hides the slider group. The zero duration switches without a fade.
    if (LocalisedUIText* text = label.Get(); text && text->GetText())
        text->GetText()->CrossFadeAlpha(sliderSelected ? 0.0f : 1.0f, 0.0f, true);
    if (engine::CanvasGroup* group = sliderGroup.Get())
        group->alpha = sliderSelected ? 1.0f : 0.0f;
}

}  // namespace holms
