/*
 * Derives `currentTime` afresh each update, so it is negative while the clock reads below
 * `startTime`.
 */
#include "stagetime/AnimateSpriteSheetStageTime.h"

#include "stagetime/TimeTypeUtils.h"

namespace holms
{
void AnimateSpriteSheetStageTime::Update()
{
    currentTime = TimeTypeUtils::GetTime(timeType) - startTime;
}

}  // namespace holms
