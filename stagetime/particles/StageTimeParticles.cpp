/*
 * Start pauses the system, and Update then passes the clock to UpdateTime, which rebuilds or
 * clears it from its age alone.
 */
#include "stagetime/particles/StageTimeParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/ParticleUtils.h"

namespace holms
{
void StageTimeParticles::Start()
{
    if (engine::ParticleSystem* system = particleSys.Get())
        system->Pause(true);
}

void StageTimeParticles::Update()
{
    UpdateTime(TimeTypeUtils::GetTime(timeType));
}

bool StageTimeParticles::IsPlaying() const
{
    const float now = TimeTypeUtils::GetTime(timeType);
    return creationTime < now && now < creationTime + duration;
}

void StageTimeParticles::UpdateTime(float stageTime)
{
    engine::ParticleSystem* system = particleSys.Get();
    if (!system)
        return;
    const float age = stageTime - creationTime;
    // The end is excluded: created at 10 with duration 2, the effect is rebuilt at 10 but cleared
    // at 12.
    if (0.0f <= age && age < duration)
        ParticleUtils::SubFrameResimulate(system, age);
    else
        system->Clear(true);
}

}  // namespace holms
