#pragma once

#include <string>

#include "foundation/time/TimeType.h"
#include "stagetime/clock/ConcreteTimeData.h"

namespace holms
{
/// A clock that follows another clock's delta, never slower than a fraction of real time, smoothed, and
/// publishes itself to every shader as a global vector (time / 20, time, delta, 1 / delta). The stage
/// time manager holds two of them as editable level data: "_SceneTime", which keeps creeping forwards
/// while stage time stands, and "_GlitchTime".
class GlobalShaderTime : public ConcreteTimeData
{
public:
    GlobalShaderTime() = default;
    GlobalShaderTime(std::string label, float timeSpeed);
    GlobalShaderTime(TimeType match, std::string label, float timeSpeed);

    float GetGlobalTime() const { return time; }
    void SetGlobalTime(float value) { time = value; }
    float GetGlobalDt() const { return deltaTime; }
    void SetGlobalDt(float value) { deltaTime = value; }

    /// The delta this clock wants for the frame, given the matched clock's delta: at least
    /// `minAbsTimeSpeed` of the engine frame time in the matched clock's direction (forwards when it
    /// stands), and 0 in a frame without time.
    float GetTargetDelta(float sceneDeltaTime) const;
    /// Moves the delta towards the target (over about a tenth of a second while playing, at once
    /// otherwise), advances by it and publishes the vector when the clock has a name.
    void UpdateTime(float sceneDeltaTime);

    template <class V>
    void Fields(V& v)
    {
        ConcreteTimeData::Fields(v);
        v("shaderGlobalName", shaderGlobalName);
        v("minAbsTimeSpeed", minAbsTimeSpeed);
        v("matchTime", matchTime);
    }

    /// Name of the global vector it writes; empty writes none.
    std::string shaderGlobalName = "_SceneTime";
    /// Smallest speed as a fraction of real time.
    float minAbsTimeSpeed = 0.033333335f;
    /// The clock whose delta it follows.
    TimeType matchTime = TimeType::StageTime;
};

}  // namespace holms
