/*
 * Turns the movement of a chosen clock into start and stop calls on one sound. Each frame the
 * first span holding the current time is picked, and the sign of the clock's step chooses the
 * forward or backward voice. A voice is started just once per entry or change of direction, which
 * `currentRangeIndex` and `previousDelta` remember between frames.
 */
#include "stagetime/audio/StageTimeAudioEventRangePlayer.h"

#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void StageTimeAudioEventRangePlayer::Update()
{
    const float d = TimeTypeUtils::GetDeltaTime(timeType);
    const float t = TimeTypeUtils::GetTime(timeType);
    StageTimeAudioEvent* event = audioEvent.Get();
    if (!event)
        return;
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    int32_t found = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(playRanges.size()) && found == -1; ++i)
    {
        const FloatRange& range = playRanges[static_cast<size_t>(i)];
        if (!(range.from <= t && t <= range.to))
            continue;
        const float speed = d >= 0.0f ? settings.forwardInputSpeed() : settings.backInputSpeed();
        // Clock seconds into the span become seconds of sound: 3 seconds past `from` at speed 2
        // gives 1.5.
        const float offset = (t - range.from) / speed;
        if (d > 0.0f)
        {
            if (previousDelta <= 0.0f || i != currentRangeIndex)
            {
                event->PlayForwards(offset);
                event->StopBackwards();
                previousDelta = d;
            }
            found = i;
        }
        else if (d < 0.0f)
        {
            if (previousDelta >= 0.0f || i != currentRangeIndex)
            {
                event->PlayBackwards(offset);
                event->StopForwards();
                previousDelta = d;
            }
            found = i;
        }
        else
        {
            // `found` stays -1 here, so the next moving frame starts a voice afresh.
            event->StopBackwards();
            event->StopForwards();
            previousDelta = 0.0f;
        }
    }
    currentRangeIndex = found;
}

}  // namespace holms
