/*
 * Reads the stage clock once per update and sets each listed system's emission from its own
 * window. A missing system arrives as null, which EnableEmission accepts.
 */
#include "stagetime/particles/ParticleTimeToggle.h"

#include "engine/particles/ParticleSystem.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/ParticleSystemExtension.h"

namespace holms
{
void ParticleTimeToggle::Update()
{
    const float t = TimeTypeUtils::GetTime(TimeType::StageTime);
    for (const ParticleData& entry : particles)
        ParticleSystemExtension::EnableEmission(entry.particles.Get(), entry.timeRange.Contains(t));
}

}  // namespace holms
