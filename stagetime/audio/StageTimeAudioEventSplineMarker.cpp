/*
 * Drives one sound from a spline marker, in two independent steps after the base marker's own
 * update. First the marker's strength at the tracked object may set the volume; then the clock's
 * position and direction decide which voice runs. `previousDelta` holds the direction last
 * started, so a voice is not restarted on each frame.
 */
#include "stagetime/audio/StageTimeAudioEventSplineMarker.h"

#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
float StageTimeAudioEventSplineMarker::GetPlaybackSpeedMultiplier(bool forwards) const
{
    const HolmInputManager* input = HolmInputManager::instance();
    const float m = input ? input->GetActiveSpeedMultiplier() : 1.0f;
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    return forwards ? m * settings.forwardInputSpeed() : m * settings.backInputSpeed();
}

void StageTimeAudioEventSplineMarker::PlayMode_Update()
{
    SplineMarker::PlayMode_Update();
    StageTimeAudioEvent* event = audioEvent.Get();
    const StageTimeObjectController* tracked = trackObject.Get();
    if (tracked && startOffset == 0.0f && event)
        event->SetVolume(GetStrengthOfObject(tracked->splineObject()));
    if (!event)
        return;

    const float t = StageTimeManager::GetTime(timeType);
    const float d = StageTimeManager::GetDeltaTime(timeType);
    const float a = GetPlaybackSpeedMultiplier(d > 0.0f);
    // The span is the clip length stretched to clock time: with `startTime` 10, `a` 2 and
    // `clipDuration` 3 it runs from 10 to 16. At 14 the offset is 2 for a `playRange` of width 1.
    if (startTime <= t && t <= startTime + a * clipDuration)
    {
        const float offset = ((t - startTime) / a) / (playRange.to - playRange.from);
        if (d > 0.0f)
        {
            if (previousDelta <= 0.0f)
            {
                event->PlayForwards(offset);
                event->StopBackwards();
                previousDelta = d;
            }
            return;
        }
        if (d < 0.0f)
        {
            if (previousDelta >= 0.0f)
            {
                event->PlayBackwards(offset);
                event->StopForwards();
                previousDelta = d;
            }
            return;
        }
    }
    // Reached outside the span or when the clock stands still; clearing `previousDelta` lets the
    // next move inside start a voice.
    event->StopBackwards();
    event->StopForwards();
    previousDelta = 0.0f;
}

}  // namespace holms
