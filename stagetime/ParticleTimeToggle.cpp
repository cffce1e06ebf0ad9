/*
 * Switches the emission of each listed particle system by whether stage time lies in its range, so
 * the result follows the current time alone, also when time runs backwards.
 */
#include "stagetime/ParticleTimeToggle.h"

#include "engine/particles/ParticleSystem.h"
#include "stagetime/ParticleSystemExtension.h"
#include "stagetime/TimeTypeUtils.h"

namespace holms
{
void ParticleTimeToggle::Update()
{
    // Read once, so all entries are judged at the same moment.
    const float t = TimeTypeUtils::GetTime(TimeType::StageTime);
    for (const ParticleData& entry : particles)
        ParticleSystemExtension::EnableEmission(entry.particles.Get(), entry.timeRange.Contains(t));
}

}  // namespace holms
