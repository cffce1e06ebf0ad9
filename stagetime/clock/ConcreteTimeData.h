#pragma once

#include <string_view>

#include "engine/math/MathTypes.h"
#include "stagetime/clock/TimeData.h"

namespace holms
{
/// A clock that can be written: the manager's table holds these, and the few tools that move a clock
/// by hand go through them. The fields are public because the shader clock and the level data write
/// them plainly; `SetTime` is the write that keeps the delta honest.
///
/// Beside the float `time` the clock keeps its sum in double: frame steps added to a float are rounded
/// away as it grows (from 2^18 s a sixtieth of a second is lost whole), and clocks run on for hours.
/// `time` is always that sum rounded; a plain write of `time` starts the sum again from it.
class ConcreteTimeData : public TimeData
{
public:
    ConcreteTimeData() = default;
    ConcreteTimeData(float initialTime, float initialDelta)
        : deltaTime(initialDelta), time(initialTime), preciseTime(initialTime)
    {
    }

    float GetTime() const override { return time; }
    float GetDeltaTime() const override { return deltaTime; }

    /// The clock's time as summed in double (see above).
    double GetPreciseTime() const { return static_cast<float>(preciseTime) == time ? preciseTime : time; }

    /// Advances by `delta`, which becomes the clock's delta.
    void Tick(float delta);
    /// Moves to `newTime`, kept in double; the delta becomes the jump (rounded to a float).
    void SetPreciseTime(double newTime);
    /// Moves to `newTime`; the delta becomes the jump.
    void SetTime(float newTime);
    /// Places the clock with a delta of the caller's choosing, which need not equal the jump.
    void SetTime(float newTime, float delta);
    /// Time and delta become the sums of the two clocks'.
    void SetCombined(const TimeData& a, const TimeData& b);
    /// (time / 20, time, delta, 1 / delta). A still clock gives an infinite last component, which shaders
    /// receive as it is.
    engine::Vector4 GetShaderTimeVector() const;

    template <class V>
    void Fields(V& v)
    {
        v("deltaTime", deltaTime);
        v("time", time);
    }

    float deltaTime = 0.0f;
    float time = 0.0f;

protected:
    /// Adds `delta` to the double sum and rounds it into `time`; the delta is left as it is.
    void Advance(float delta);

private:
    double preciseTime = 0.0;
};

}  // namespace holms
