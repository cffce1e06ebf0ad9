/*
 * Turns the `play` flag into Play and Stop calls on the object's particle system, checked in each
 * LateUpdate after Awake has silenced the system.
 */
#include "stagetime/particles/ParticleAnimControl.h"

namespace holms
{
void ParticleAnimControl::Awake()
{
    engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    particles.Reset(system);
    if (!system)
        return;
    system->main.playOnAwake = false;
    if (system->main.looping)
        system->main.prewarm = true;
    system->Stop();
}

void ParticleAnimControl::LateUpdate()
{
    engine::ParticleSystem* system = particles.Get();
    if (!system)
        return;
    if (!play)
    {
        // Rearms a one-shot, so the next time `play` is set it starts again.
        playedOnce = false;
        if (system->IsPlaying())
            system->Stop();
        return;
    }
    // A looping system gets Play on each pass, so it resumes if something else stopped it.
    if (!playedOnce || system->main.looping)
        system->Play();
    // Marked once the one-shot has begun; only clearing `play` lets it start again.
    if (!system->main.looping && system->GetTime() < system->main.duration)
        playedOnce = true;
}

}  // namespace holms
