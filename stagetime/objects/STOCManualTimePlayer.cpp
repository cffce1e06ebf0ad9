/*
 * Advances `manualTime` before forcing it: a clock delta of 0.02 at speed 0.5 adds 0.01.
 */
#include "stagetime/objects/STOCManualTimePlayer.h"

#include "stagetime/StageTimeManager.h"

namespace holms
{
void STOCManualTimePlayer::Update()
{
    manualTime += StageTimeManager::GetDeltaTime(updateOnTime) * playSpeed;
    ForceControllerTime();
}

}  // namespace holms
