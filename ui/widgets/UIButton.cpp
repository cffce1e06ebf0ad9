/*
 * Passes widget state on to what the player sees: button flags to animator bools, and a slider's
 * position to two runs of characters. The text slider follows its slider only while enabled, and
 * enabling does not itself fill the texts; they change with the slider's next value.
 */
#include "ui/widgets/UIButton.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void UIButton::pressed(bool value)
{
    _pressed = value;
    AnimationUtils::SafeSetBool(animator, boolPressed, value);
}

void UIButton::interactive(bool value)
{
    _interactive = value;
    AnimationUtils::SafeSetBool(animator, boolInteractive, value);
}

void UITextSlider::OnEnable()
{
    if (engine::Slider* target = slider.Get())
        target->onValueChanged.Add(this, &UITextSlider::OnValueChanged);
}

void UITextSlider::OnDisable()
{
    if (engine::Slider* target = slider.Get())
        target->onValueChanged.Remove(this, &UITextSlider::OnValueChanged);
}

void UITextSlider::OnValueChanged(float /*value*/)
{
    const engine::Slider* target = slider.Get();
    if (!target)
        return;
    // Halves round to even.
    const int on = engine::Mathf::RoundToInt(static_cast<float>(totalCount) * target->GetNormalizedValue());
    engine::Text* onWidget = onText.Get();
    engine::Text* offWidget = offText.Get();
    // The two runs add up to totalCount: with 10 pips at 0.25, 2.5 rounds to 2, giving 2 on and 8
    // off.
    if (onWidget && offWidget)
    {
        std::string onString;
        std::string offString;
        for (int i = 0; i < on; ++i)
            onString += onChar;
        for (int i = on; i < totalCount; ++i)
            offString += offChar;
        onWidget->SetText(onString);
        offWidget->SetText(offString);
        onWidget->RebuildLayoutNow();
        offWidget->RebuildLayoutNow();
    }
    // Counts value changes even when a text is unset.
    ++containerLayoutCount;
}

}  // namespace holms
