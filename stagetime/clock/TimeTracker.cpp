/*
 * Keeps a shown time beside the live clock and moves between the two by state. The pausing and
 * offset methods only set the state, offset and catch-up time; Update then does the moving, so a
 * catch-up makes no progress unless the owner calls it each frame.
 */
#include "stagetime/clock/TimeTracker.h"

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
TimeTracker::TimeTracker(TimeType type) : _timeType(type), currentTime(TimeTypeUtils::GetTime(type)) {}

float TimeTracker::ClockTime() const
{
    return TimeTypeUtils::GetTime(_timeType);
}

float TimeTracker::GetTime() const
{
    // Outside play the held value is ignored and the live clock is shown.
    if (engine::Application::IsPlaying() && _state != State::NORMAL)
        return currentTime;
    return ClockTime() + _timeOffset;
}

float TimeTracker::GetTargetTime() const
{
    return ClockTime() + _timeOffset;
}

void TimeTracker::PauseTime()
{
    // A pause during a catch-up takes the clock's time afresh.
    if (_state != State::PAUSED)
        currentTime = ClockTime();
    _state = State::PAUSED;
}

void TimeTracker::AddTime(float timeToAdd, float lerpTime)
{
    _timeOffset += timeToAdd;
    _state = State::UNPAUSING;
    _catchUpTime = lerpTime;
}

void TimeTracker::Unpause(float lerpTime)
{
    _state = State::UNPAUSING;
    _catchUpTime = lerpTime;
}

void TimeTracker::ForceSetTime(float offset, float lerpTime)
{
    _timeOffset = offset;
    if (lerpTime > 0.0f)
    {
        _state = State::UNPAUSING;
        _catchUpTime = lerpTime;
    }
}

void TimeTracker::Update(float deltaTime)
{
    switch (_state)
    {
        case State::PAUSED:
            return;
        case State::UNPAUSING:
            if (_catchUpTime > 0.0f)
            {
                // Dividing by the time still left gives even steps towards a steady target: with a
                // gap of 3 and 0.3 s left, frames of 0.1 s close 1/3, then 1/2, then all of the
                // rest, 1 each time.
                currentTime = engine::Mathf::Lerp(currentTime, GetTargetTime(), deltaTime / _catchUpTime);
                _catchUpTime -= deltaTime;
                if (_catchUpTime > 0.0f)
                    return;
            }
            _state = State::NORMAL;
            currentTime = GetTargetTime();
            return;
        case State::NORMAL:
            // Kept current so that a later catch-up starts from the time last shown.
            currentTime = GetTargetTime();
            return;
    }
}

}  // namespace holms
