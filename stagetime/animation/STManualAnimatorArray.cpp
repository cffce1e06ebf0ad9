/*
 * Computes one play position from stage time and writes it to every live ManualAnimation listed,
 * which applies it in its own Update.
 */
#include "stagetime/animation/STManualAnimatorArray.h"

#include <algorithm>

#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void STManualAnimatorArray::Update()
{
    const float position = PositionAt(TimeTypeUtils::GetTime(TimeType::StageTime));
    for (const engine::Ref<ManualAnimation>& animation : manualAnimation)
    {
        if (ManualAnimation* target = animation.Get())
            target->normalisedPlayTime = position;
    }
}

float STManualAnimatorArray::PositionAt(float time) const
{
    if (startTime == endTime)
        return 0.0f;
    // An endTime before startTime runs the window backwards: start 10, end 4 gives 0.5 at 7.
    return std::clamp((time - startTime) / (endTime - startTime), 0.0f, 1.0f);
}

}  // namespace holms
