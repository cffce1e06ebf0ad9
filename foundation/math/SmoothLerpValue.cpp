/*
 * Eases a float by a share of its remaining gap; `SetTarget` only stores, and `Update` does the
 * moving.
 */
#include "foundation/math/SmoothLerpValue.h"

#include "engine/math/Mathf.h"

namespace holms
{
void SmoothLerpValue::SetTarget(float target, float time)
{
    targetValue = target;
    lerpTime = time;
}

void SmoothLerpValue::ForceSetValue(float target)
{
    currentValue = target;
    targetValue = target;
    lerpTime = 0.0f;
}

float SmoothLerpValue::Update(float deltaTime)
{
    // A gap of 10 with `lerpTime` 0.5 and a 0.1 s frame moves 2; the test also avoids dividing by
    // zero.
    if (lerpTime > 0.0f)
        currentValue += (targetValue - currentValue) * engine::Mathf::Clamp01(deltaTime / lerpTime);
    else
        currentValue = targetValue;
    return currentValue;
}

}  // namespace holms
