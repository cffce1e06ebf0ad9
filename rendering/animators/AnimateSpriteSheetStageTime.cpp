/*
 * Sets the sheet's time from a chosen clock; the inherited LateUpdate turns it into a frame.
 */
#include "rendering/animators/AnimateSpriteSheetStageTime.h"

#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void AnimateSpriteSheetStageTime::Update()
{
    currentTime = TimeTypeUtils::GetTime(timeType) - startTime;
}

}  // namespace holms
