/*
 * Shows a prerecorded particle loop at a clock's value by loading stored snapshots instead of
 * letting the system emit. Start readies the systems through Initialise; from then on Update hands
 * the clock to SetParticleTime, which either ticks the particles on by the time passed or calls
 * Resimulate to load a snapshot. The calls are linked by previousTime, the time last shown, which
 * decides between the two and gives the length of a tick.
 */
#include "stagetime/particles/RecordedLoopingStageTimeParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/ParticleSystemExtension.h"

namespace holms
{
namespace
{
/// Times at or below 0 would show nothing at all, even for a recording that starts at 0.
constexpr float kEarliestTime = 0.001f;
}  // namespace

void RecordedLoopingStageTimeParticles::Start()
{
    Initialise();
}

void RecordedLoopingStageTimeParticles::Update()
{
    SetParticleTime(TimeTypeUtils::GetTime(timeType));
}

void RecordedLoopingStageTimeParticles::Initialise()
{
    engine::ParticleSystem* system = particleSys.Get();
    if (system)
    {
        system->Pause(true);
        // The particles come from the snapshots; emission left on would add others whenever Tick
        // simulates.
        ParticleSystemExtension::EnableEmission(system, false);
        system->collision.enabled = false;
    }
    ParticleSystemExtension::EnableEmission(collisionSystem(), false);
    if (recordedLoop)
        CopyVariablesFromRecording();
    // On the first call previousTime is still the lowest float, far below the recording's start,
    // so this loads a snapshot rather than ticking.
    SetParticleTime(0.0f);
}

void RecordedLoopingStageTimeParticles::CopyVariablesFromRecording()
{
    // Playback takes its timing from the recording itself; the copied spacing, duration and loop
    // count feed CalculateTotalFrameCount.
    const RecordedParticleLoop* loop = recordedLoop.Get();
    if (!loop)
        return;
    emissionLoops = loop->emissionLoops;
    secondsBetweenEmissions = loop->secondsBetweenEmissions;
    loopDuration = loop->loopDuration;
    particleSystemSeed = loop->particleSystemSeed;
    hasNonLoopingIntro = loop->hasNonLoopingIntro;
    startStageTime = loop->startStageTime;
}

void RecordedLoopingStageTimeParticles::SetParticleTime(float time)
{
    const RecordedParticleLoop* loop = recordedLoop.Get();
    if (engine::Mathf::Approximately(time, previousTime) || !loop || loop->recordedFrames.empty())
        return;
    // Only a forward move inside one step can be ticked; going back or entering another step needs
    // a snapshot.
    if (loop->IsSameFrameSteppingForwards(time, previousTime))
    {
        Tick(time - previousTime);
        previousTime = time;
    }
    else
    {
        Resimulate(time);
    }
}

void RecordedLoopingStageTimeParticles::Resimulate(float time)
{
    const RecordedParticleLoop* loop = recordedLoop.Get();
    engine::ParticleSystem* system = particleSys.Get();
    const float s = std::max(kEarliestTime, time);
    // Keeps the raised time, so the next tick is measured from what is shown: after 0, a clock at
    // 0.01 ticks by 0.009.
    previousTime = s;
    if (!loop || !system)
        return;
    const RecordedParticleEmissionFrame* frame = nullptr;
    const RecordedParticleEmissionFrame* collisionFrame = nullptr;
    const float d = loop->GetFrameForStageTime(s, frame, collisionFrame);
    // Clearing first leaves the effect empty when there is no frame, as before the recording's
    // start.
    system->Clear(true);
    if (frame)
        system->SetParticles(frame->Particles());
    engine::ParticleSystem* collision = collisionSystem();
    if (collision && collisionFrame)
        collision->SetParticles(collisionFrame->Particles());
    // With steps of 0.25 s from 0, time 0.6 loads frame 2 and simulates the remaining 0.1 s.
    Tick(d);
}

void RecordedLoopingStageTimeParticles::Tick(float deltaTime)
{
    if (engine::ParticleSystem* system = particleSys.Get())
        system->Simulate(deltaTime, true, false, false);
}

engine::ParticleSystem* RecordedLoopingStageTimeParticles::collisionSystem() const
{
    const engine::ParticleSystem* system = particleSys.Get();
    if (!system)
        return nullptr;
    for (int i = 0; i < system->subEmitters.GetSubEmittersCount(); ++i)
    {
        if (system->subEmitters.GetSubEmitterType(i) == engine::ParticleSystemSubEmitterType::Collision)
            return system->subEmitters.GetSubEmitterSystem(i);
    }
    return nullptr;
}

// A partial last step counts as a whole one: 1 s at a spacing of 0.3 gives 4 frames, so 6 loops
// give 24.
int32_t RecordedLoopingStageTimeParticles::CalculateTotalFrameCount() const
{
    if (!particleSys || !(secondsBetweenEmissions > 0.0f))
        return 0;
    // In double and held as the base's count is: a long loop at a short spacing is no int.
    const double frames =
        std::ceil(static_cast<double>(loopDuration) / secondsBetweenEmissions) * emissionLoops;
    return static_cast<int32_t>(std::clamp(frames, 0.0, 100000.0));
}

bool RecordedLoopingStageTimeParticles::IsSameFrameSteppingForwards(float time, float previousTime) const
{
    return time > previousTime && secondsBetweenEmissions > 0.0f &&
           std::floor(previousTime / secondsBetweenEmissions) == std::floor(time / secondsBetweenEmissions);
}

}  // namespace holms
