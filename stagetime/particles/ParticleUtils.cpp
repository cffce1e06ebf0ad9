#include "stagetime/particles/ParticleUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace holms
{
namespace
{
constexpr int kMaxResimulateSteps = 30000;
}  // namespace

void ParticleUtils::SubFrameResimulate(engine::ParticleSystem* particleSys, float timeAlive)
{
    if (!particleSys)
        return;
    const float step = engine::Time::GetFixedDeltaTime();
    if (!(timeAlive > 0.0f) || !std::isfinite(timeAlive) || !(step > 0.0f))
    {
        particleSys->Simulate(0.0f, true, true, true);
        return;
    }
    // Held as the particle system holds its own steps: a particle an age of days old is not stepped
    // through every fixed step of it.
    const int steps = std::min(engine::Mathf::FloorToInt(timeAlive / step), kMaxResimulateSteps);
    // The restart happens with the first step (or alone, when the age is below one step).
    particleSys->Simulate(steps > 0 ? step : 0.0f, true, true, true);
    for (int i = 1; i < steps; ++i)
        particleSys->Simulate(step, true, false, true);
    const float rest = timeAlive - static_cast<float>(steps) * step;
    if (rest > 0.0f)
        particleSys->Simulate(rest, true, false, false);
}

float ParticleUtils::GetMaxStartLifetime(const engine::ParticleSystem* sys)
{
    if (!sys)
        return 0.0f;
    const engine::MinMaxCurve& lifetime = sys->main.startLifetime;
    if (lifetime.mode == engine::ParticleSystemCurveMode::Curve ||
        lifetime.mode == engine::ParticleSystemCurveMode::TwoCurves)
    {
        const auto& keys = lifetime.curve.GetKeys();
        float largest = 0.0f;
        for (size_t i = 0; i < keys.size(); ++i)
            largest = i == 0 ? keys[i].value : std::max(largest, keys[i].value);
        return largest * lifetime.curveMultiplier;
    }
    return lifetime.constant;
}

}  // namespace holms
