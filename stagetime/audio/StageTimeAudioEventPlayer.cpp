/*
 * Turns the clock's movement into calls on the audio event. PlayMode_Update picks a direction from
 * the clock's rate, tests the clock against the span, and on entry starts that direction's voice
 * and stops the other. `previousDelta` carries the running direction from frame to frame, so a
 * voice starts once per pass and not on each frame inside the span. The span's length rests on the
 * durations, which PlayMode_Link fills before updates need them.
 */
#include "stagetime/audio/StageTimeAudioEventPlayer.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
void StageTimeAudioEventPlayer::SetStartTime(float value)
{
    if (engine::Mathf::Approximately(value, _startTime))
        return;
    _startTime = value;
    CalculateDurations();
}

void StageTimeAudioEventPlayer::CalculateDurations()
{
    // Without an event the durations keep their earlier values, including those read from content.
    if (const StageTimeAudioEvent* event = audioEvent.Get())
    {
        forwardsDuration = event->clipDuration();
        backwardsDuration = event->clipDuration();
    }
}

void StageTimeAudioEventPlayer::PlayMode_Update()
{
    StageTimeAudioEvent* event = audioEvent.Get();
    if (!event)
        return;
    const float t = StageTimeManager::GetTime(timeType);
    const float d = StageTimeManager::GetDeltaTime(timeType);
    const float f = engine::Time::GetDeltaTime();
    // Clock seconds per second of frame time; a frame of zero length counts as a clock standing
    // still.
    const float r = f > 0.0f ? d / f : 0.0f;
    const HolmInputManager* input = HolmInputManager::instance();
    const float m = input ? input->GetActiveSpeedMultiplier() : 1.0f;
    const float p = t - d;
    const float start = GetStartTime();
    const GlobalGameSettings& settings = GlobalGameSettings::Get();

    // With a multiplier of 2 and the default 0.7 the rate must exceed 1.4.
    if (r > m * MIN_FORWARD_SPEED_THRESHOLD)
    {
        const float s = m * settings.forwardInputSpeed();
        // `s` is clock seconds per second of sound: a 3 second sound starting at 10 with `s` 2
        // spans 10 to 16, and a previous clock of 12 lies 1 second into it.
        const float e = start + s * forwardsDuration;
        if (start <= t && t <= e)
        {
            if (previousDelta <= 0.0f)
            {
                // On entry the previous clock can lie just before the start, giving a small
                // negative offset; SampleAt cuts the position to the clip's ends.
                event->PlayForwards((p - start) / s);
                event->StopBackwards();
            }
            previousDelta = d;
        }
        else if (p < start && t > e)
        {
            // One frame jumped over the whole span, so the clock was never seen inside it; the
            // sound still plays, from its beginning.
            event->PlayForwards(0.0f);
            event->StopBackwards();
            previousDelta = d;
        }
        else
        {
            previousDelta = 0.0f;
        }
    }
    else if (r < -(m * MIN_BACKWARD_SPEED_THRESHOLD))
    {
        const float s = m * settings.backInputSpeed();
        const float e = start + s * backwardsDuration;
        if (start <= t && t <= e)
        {
            if (previousDelta >= 0.0f)
            {
                event->PlayBackwards((p - start) / s);
                event->StopForwards();
            }
            previousDelta = d;
        }
        else if (t < start && p > e)
        {
            // The offset comes to the full backward duration, so the backward voice starts from
            // the sound's end.
            event->PlayBackwards((e - start) / s);
            event->StopForwards();
            previousDelta = d;
        }
        else
        {
            previousDelta = 0.0f;
        }
    }
    else
    {
        // Too slow for either direction: a running voice is not stopped, but the zero lets the
        // next fast frame inside the span start or re-position one.
        previousDelta = 0.0f;
    }
}

}  // namespace holms
