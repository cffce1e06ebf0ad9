#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
class StageTimeAudioEvent;

/// Plays a stage-time sound over one span of its clock: the span starts at `StartTime` and lasts as long
/// as the sound takes at full scrub speed. A voice starts only while the clock moves faster than a
/// threshold of the scrub speed, in the direction it moves, at the point of the sound that matches the
/// previous frame's clock; once started it plays on to its end.
class StageTimeAudioEventPlayer : public engine::Behaviour,
                                  public IPlayModeBehaviour,
                                  public IConfigurableStartTime
{
public:
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override { CalculateDurations(); }
    void PlayMode_Update() override;

    float GetStartTime() const override { return _startTime; }
    /// Ignores a value approximately equal to the current one; otherwise recalculates the durations.
    void SetStartTime(float value) override;
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// Both durations from the sound's `clipDuration`, when there is a sound.
    void CalculateDurations();

    template <class V>
    void Fields(V& v)
    {
        v("MIN_FORWARD_SPEED_THRESHOLD", MIN_FORWARD_SPEED_THRESHOLD);
        v("MIN_BACKWARD_SPEED_THRESHOLD", MIN_BACKWARD_SPEED_THRESHOLD);
        v("timeType", timeType);
        v("_startTime", _startTime);
        v("forwardsDuration", forwardsDuration);
        v("backwardsDuration", backwardsDuration);
        v("audioEvent", audioEvent);
    }

    /// Ratios of the clock's rate to the scrub speed (times the speed multiplier) that must be exceeded.
    float MIN_FORWARD_SPEED_THRESHOLD = 0.7f;
    float MIN_BACKWARD_SPEED_THRESHOLD = 0.9f;
    TimeType timeType = TimeType::StageTime;
    /// Seconds of sound.
    float forwardsDuration = 0.0f;
    float backwardsDuration = 0.0f;
    engine::Ref<StageTimeAudioEvent> audioEvent;
    /// The clock's delta in the last frame with an active span, else 0; its sign says which voice runs.
    float previousDelta = 0.0f;

private:
    float _startTime = 0.0f;
};

}  // namespace holms
