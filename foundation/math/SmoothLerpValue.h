#pragma once

namespace holms
{
/// A float that eases towards a target: each `Update` closes the fraction deltaTime / `lerpTime` of the
/// remaining gap (an exponential approach, which never quite arrives while the frame time is shorter than
/// `lerpTime`). Not stored in scene data.
class SmoothLerpValue
{
public:
    SmoothLerpValue() = default;
    /// Current and target both `value`, no easing. Also the conversion from a float.
    SmoothLerpValue(float value) : currentValue(value), targetValue(value) {}  // NOLINT: converts on purpose

    /// The current value.
    operator float() const { return currentValue; }  // NOLINT: converts on purpose

    /// A new target and easing time; the current value stays.
    void SetTarget(float target, float lerpTime);
    /// Jumps to the value: current and target both `target`, no easing.
    void ForceSetValue(float target);
    /// Moves towards the target by clamp01(deltaTime / `lerpTime`) of the gap, or onto it when `lerpTime`
    /// is not positive. Returns the new current value.
    float Update(float deltaTime);

    float GetCurrentValue() const { return currentValue; }
    void SetCurrentValue(float value) { currentValue = value; }
    float GetTargetValue() const { return targetValue; }
    void SetTargetValue(float value) { targetValue = value; }

    float currentValue = 0.0f;
    float targetValue = 0.0f;
    /// Seconds; 0 makes the value jump to the target.
    float lerpTime = 0.0f;
};

}  // namespace holms
