/*
 * Computes a frame delta with a minimum speed, smooths it, advances the clock by it and hands the
 * result to the shaders. UpdateTime is the per-frame entry and relies on GetTargetDelta for the
 * unsmoothed value; the caller supplies the followed clock's delta.
 */
#include "stagetime/clock/GlobalShaderTime.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace holms
{
namespace
{
// Speed changes settle over about a tenth of a second.
constexpr float kDeltaLerpRate = 10.0f;
}  // namespace

GlobalShaderTime::GlobalShaderTime(std::string label, float timeSpeed)
    : shaderGlobalName(std::move(label)), minAbsTimeSpeed(timeSpeed)
{
}

GlobalShaderTime::GlobalShaderTime(TimeType match, std::string label, float timeSpeed)
    : shaderGlobalName(std::move(label)), minAbsTimeSpeed(timeSpeed), matchTime(match)
{
}

float GlobalShaderTime::GetTargetDelta(float sceneDeltaTime) const
{
    const float frameTime = engine::Time::GetDeltaTime();
    if (!(frameTime > 0.0f))
        return 0.0f;
    // For a 0.02 s frame and a minimum speed of 0.05 this is 0.001: a scene delta of 0 becomes
    // 0.001, -0.0004 becomes -0.001, and 0.02 stays as it is.
    const float minimum = frameTime * minAbsTimeSpeed;
    if (sceneDeltaTime < 0.0f)
        return engine::Mathf::Min(sceneDeltaTime, -minimum);
    return engine::Mathf::Max(sceneDeltaTime, minimum);
}

void GlobalShaderTime::UpdateTime(float sceneDeltaTime)
{
    const float target = GetTargetDelta(sceneDeltaTime);
    // At 0.02 s per frame the delta closes 0.2 of its gap, so a reversal from 0.02 to -0.02 first
    // gives 0.012.
    if (engine::Application::IsPlaying())
        deltaTime = engine::Mathf::Lerp(deltaTime, target, engine::Time::GetDeltaTime() * kDeltaLerpRate);
    else
        deltaTime = target;
    Advance(deltaTime);
    if (!shaderGlobalName.empty())
        engine::Shader::SetGlobalVector(shaderGlobalName, GetShaderTimeVector());
}

}  // namespace holms
