/*
 * Keeps a slider's value within its range. Normalized input and pad steps both end in SetValue, so
 * they are clamped, rounded and announced alike, and onValueChanged is raised only when the stored
 * value really changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine
{
float Slider::Clamped(float v) const
{
    // std::clamp needs low <= high, so the bounds are ordered first in case minValue is the
    // larger.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float clamped = std::clamp(v, low, high);
    if (wholeNumbers)
        clamped = std::nearbyint(clamped);
    return clamped;
}

void Slider::SetValue(float newValue)
{
    const float clamped = Clamped(newValue);
    if (clamped == value)
        return;
    value = clamped;
    onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = Clamped(newValue);
}

float Slider::GetNormalizedValue() const
{
    // Dividing by a range this small would give infinity or NaN.
    if (std::abs(maxValue - minValue) < 1e-6f)
        return 0.0f;
    return (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

bool Slider::MoveValue(bool right)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    // A neighbour on that side wins: false leaves the move to the selection.
    if ((right ? FindSelectableOnRight() : FindSelectableOnLeft()) != nullptr)
        return false;
    SetValue(value + (right ? StepSize() : -StepSize()));
    return true;
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (!eventData.dragging || !IsActiveAndEnabled() || !IsInteractable())
        return;
    ++dragCount;
}

}  // namespace engine
