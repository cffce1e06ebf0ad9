/*
 * Compares the clock's previous and current readings on each update and fires when the set moment
 * lies strictly between them.
 */
#include "audio/stagetime/StageTimeSFX.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
void StageTimeSFX::PlayMode_Update()
{
    UpdateStageTime(StageTimeManager::GetTime(timeType));
}

void StageTimeSFX::UpdateStageTime(float stageTime)
{
    // With a moment of 5 and a buffer of 0.1, a reading above 5.1 or below 4.9 re-arms it, and
    // that update does not fire.
    if (didJustPlay)
    {
        if (std::fabs(stageTime - creationTime) > timeBuffer)
            didJustPlay = false;
    }
    else if ((lastTime < creationTime && creationTime < stageTime) ||
             (lastTime > creationTime && creationTime > stageTime))
    {
        Play();
    }
    lastTime = stageTime;
}

void StageTimeSFX::Play()
{
    didJustPlay = true;
    sfx.FireWithTransform(GetTransform());
    engine::AudioSource* source = audio.Get();
    if (source && !source->IsPlaying())
        source->Play();
}

}  // namespace holms
