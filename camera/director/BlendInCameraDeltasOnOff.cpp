/*
 * Runs a timer up while on and down while off, and passes its clamped fraction to SetWeightDirect.
 */
#include "camera/director/BlendInCameraDeltasOnOff.h"

#include "engine/math/Mathf.h"

namespace holms
{
void BlendInCameraDeltasOnOff::IsON(bool value)
{
    using engine::Mathf;
    // Rescales the timer to the other duration: with onTime 2 and offTime 1, switching off at
    // timer 1 continues from 0.5, still half.
    if (value && !isOn)
        timer = offTime > 0.0f ? Mathf::Clamp01(timer / offTime) * onTime : 0.0f;
    else if (!value && isOn)
        timer = onTime > 0.0f ? Mathf::Clamp01(timer / onTime) * offTime : offTime;
    isOn = value;
}

void BlendInCameraDeltasOnOff::Update(float deltaTime)
{
    using engine::Mathf;
    float ratio = 0.0f;
    if (isOn)
    {
        timer += deltaTime;
        ratio = onTime > 0.0f ? Mathf::Clamp01(timer / onTime) : 1.0f;
    }
    else
    {
        timer -= deltaTime;
        ratio = offTime > 0.0f ? Mathf::Clamp01(timer / offTime) : 0.0f;
    }
    SetWeightDirect(ratio);
}

}  // namespace holms
