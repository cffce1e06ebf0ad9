#pragma once

#include <cstdint>

#include "foundation/time/TimeType.h"

namespace holms
{
/// One object's own view of a clock: the clock plus a fixed offset, which can be frozen (the object
/// holds its time while the clock moves on) and which catches up smoothly after a freeze or a change of
/// offset. A value type held inline by its owner, which calls `Update` once per frame.
class TimeTracker
{
public:
    enum class State : int32_t
    {
        NORMAL = 0,
        PAUSED = 1,
        UNPAUSING = 2,
    };

    TimeTracker() = default;
    /// Follows `type` from its time now, with no offset.
    explicit TimeTracker(TimeType type);

    TimeType timeType() const { return _timeType; }
    void timeType(TimeType value) { _timeType = value; }
    State state() const { return _state; }
    float timeOffset() const { return _timeOffset; }
    float catchUpTime() const { return _catchUpTime; }

    /// The held or catching-up time while paused or unpausing (in play); else the clock plus the offset.
    float GetTime() const;
    /// The clock plus the offset, whatever the state.
    float GetTargetTime() const;
    /// Holds the bare clock time (without the offset). Pausing again keeps the time already held.
    void PauseTime();
    /// Adds to the offset and catches up with the new target over `lerpTime` seconds; releases a pause.
    void AddTime(float timeToAdd, float lerpTime);
    /// Catches up with the clock plus the offset over `lerpTime` seconds.
    void Unpause(float lerpTime);
    /// Replaces the offset. Only a positive `lerpTime` starts a catch-up; otherwise the state stays as it
    /// is (a paused tracker stays paused, a normal one shows the new offset at once).
    void ForceSetTime(float offset, float lerpTime);
    /// Paused or catching up.
    bool IsPaused() const { return _state != State::NORMAL; }
    /// Once per frame, with the engine's frame time.
    void Update(float deltaTime);

private:
    float ClockTime() const;

    TimeType _timeType = TimeType::StageTime;
    float currentTime = 0.0f;
    float _catchUpTime = 0.0f;
    State _state = State::NORMAL;
    float _timeOffset = 0.0f;
};

}  // namespace holms
