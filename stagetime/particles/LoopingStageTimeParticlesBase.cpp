/*
 * Bakes one full particle snapshot per emission step, then shows a given time by loading a
 * snapshot and simulating the remainder. Initialise has to run first: it fills `frames`, prepares
 * a splash memory per collision sub-emitter and shows the current time. From then on
 * SetParticleTime drives everything, ticking within a step or going through Resimulate. Hits
 * arrive in OnParticleCollision, which stores them in the memories that UpdateCollisionSplashes
 * plays back.
 */
#include "stagetime/particles/LoopingStageTimeParticlesBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/particles/ParticleSystemExtension.h"
#include "stagetime/particles/ParticleUtils.h"

namespace holms
{
namespace
{
/// floor(time / step) as a frame number, kept in range for any finite time.
int64_t StepIndex(float time, float step)
{
    // The clamp keeps the cast in range: the initial `previousTime`, about -3.4e38, over a 0.25
    // step would not fit int64_t and becomes -1e15.
    const double k = std::floor(static_cast<double>(time) / static_cast<double>(step));
    return static_cast<int64_t>(std::clamp(k, -1e15, 1e15));
}

// `%` keeps the dividend's sign, hence the added `n`: with 18 entries, -1 gives 17 and 18 gives 0.
// `count` must not be 0.
size_t WrappedIndex(int64_t index, size_t count)
{
    const auto n = static_cast<int64_t>(count);
    return static_cast<size_t>(((index % n) + n) % n);
}
}  // namespace

// With 6 emissions 0.25 s apart a cycle is 1.5 s; a 4 s lifetime needs ceil(2.67) = 3 cycles, so
// 18 steps or 4.5 s.
int32_t LoopingStageTimeParticlesBase::CalculateTotalFrameCount() const
{
    const engine::ParticleSystem* system = particleSys.Get();
    if (!system || emissionLoops <= 0 || !(secondsBetweenEmissions > 0.0f))
        return 0;
    // A lifetime given by a curve has no single constant: the longest it can be decides the loop.
    const float lifetime = ParticleUtils::GetMaxStartLifetime(system);
    if (!(lifetime > 0.0f) || !std::isfinite(lifetime))
        return 0;
    const double cycles =
        std::ceil(lifetime / (static_cast<double>(emissionLoops) * secondsBetweenEmissions));
    // Capped while still a double, since a tiny step could give a count that does not fit int32_t.
    return static_cast<int32_t>(std::min(cycles * emissionLoops, 100000.0));
}

bool LoopingStageTimeParticlesBase::Initialise(std::vector<ParticleEmissionFrame>& startUpFrames,
                                               float creationTime)
{
    startUpFrames.clear();
    engine::ParticleSystem* system = particleSys.Get();
    if (IsBeingDestroyed() || GetGameObject()->IsBeingDestroyed())
        return false;
    if (!system)
    {
        engine::LogErrorFormat(this, "{0}: no particle system to loop", this);
        return false;
    }
    system->Pause(true);
    totalFrames = CalculateTotalFrameCount();
    if (totalFrames == 0)
        engine::LogWarningFormat(this, "{0}: the settings give a loop without frames, nothing will show",
                                 this);

    collisionMemoryPerSubEmitter.clear();
    if (system->subEmitters.enabled)
    {
        for (engine::ParticleSystem* subEmitter : ParticleSystemExtension::GetCollisionSubModules(system))
        {
            ParticleCollisionMemory& memory = collisionMemoryPerSubEmitter.emplace_back(concurrentSplashes);
            // The memory takes the loop length, so `totalFrames` must be set by now. A creation
            // time above 0 also opens it to warm-up hits, stamped before 0.
            memory.Initialise(subEmitter, static_cast<float>(totalFrames) * secondsBetweenEmissions,
                              creationTime > 0.0f);
        }
    }

    // Off while baking, so that the simulated steps are not reported as live hits.
    system->collision.sendCollisionMessages = false;
    frames = GenerateWrappedFrames(totalFrames, startUpFrames);
    // Must read `subEmitters.enabled` before the next line clears it: hits are wanted only if
    // there were sub-emitters for the memories to stand in for.
    system->collision.sendCollisionMessages = system->subEmitters.enabled;
    system->subEmitters.enabled = false;
    built = true;
    // Lies in no real step, so the next SetParticleTime cannot tick from a stale state and loads a
    // snapshot.
    previousTime = std::numeric_limits<float>::lowest();
    SetParticleTime(GetScaledTimeAlive());
    return true;
}

std::vector<LoopingStageTimeParticlesBase::ParticleEmissionFrame>
LoopingStageTimeParticlesBase::GenerateWrappedFrames(int32_t frameCount,
                                                     std::vector<ParticleEmissionFrame>& startUpFrames)
{
    if (frameCount <= 0)
        return {};
    const std::vector<ParticleEmissionFrame> prototypes = GenerateRepeatingEmissions();
    // The order matters: the second pass continues from the particles the first one left, so its
    // early snapshots already hold those emitted before the wrap.
    startUpFrames = WarmSystemWithEmissions(prototypes, frameCount);
    return WarmSystemWithEmissions(prototypes, frameCount);
}

std::vector<LoopingStageTimeParticlesBase::ParticleEmissionFrame>
LoopingStageTimeParticlesBase::GenerateRepeatingEmissions()
{
    engine::ParticleSystem* system = particleSys.Get();
    std::vector<ParticleEmissionFrame> prototypes;
    for (int32_t i = 0; i < emissionLoops; ++i)
    {
        system->Clear(true);
        // The shared generator: counts differ between runs but stay fixed for this build.
        system->Emit(particlesEmittedPerEmission.RandomValue());
        prototypes.push_back({system->GetParticles()});
    }
    return prototypes;
}

// Each step is simulated before its emission is added, so snapshot i holds the new particles at
// the very start of step i. With 6 prototypes, snapshots 0, 6 and 12 add the same ones.
// `prototypes` must not be empty; a frame count above 0 implies `emissionLoops` above 0.
std::vector<LoopingStageTimeParticlesBase::ParticleEmissionFrame>
LoopingStageTimeParticlesBase::WarmSystemWithEmissions(const std::vector<ParticleEmissionFrame>& prototypes,
                                                       int32_t frameCount)
{
    engine::ParticleSystem* system = particleSys.Get();
    std::vector<ParticleEmissionFrame> snapshots;
    snapshots.reserve(static_cast<size_t>(frameCount));
    for (int32_t i = 0; i < frameCount; ++i)
    {
        system->Simulate(secondsBetweenEmissions, false, false, false);
        snapshots.push_back(AddFrameToSystem(prototypes[static_cast<size_t>(i) % prototypes.size()]));
    }
    return snapshots;
}

LoopingStageTimeParticlesBase::ParticleEmissionFrame LoopingStageTimeParticlesBase::AddFrameToSystem(
    const ParticleEmissionFrame& prototype)
{
    engine::ParticleSystem* system = particleSys.Get();
    ParticleEmissionFrame snapshot{system->GetParticles()};
    snapshot.particles.insert(snapshot.particles.end(), prototype.particles.begin(),
                              prototype.particles.end());
    // Written back so that the next simulated step ages the added particles too.
    system->SetParticles(snapshot.particles);
    return snapshot;
}

// With a 0.25 step, going from 0.30 to 0.45 stays in step 1 and ticks 0.15; 0.45 to 0.55 enters
// step 2 and resimulates, as does a move backwards.
void LoopingStageTimeParticlesBase::SetParticleTime(float time)
{
    // Leaves `previousTime` alone, so changes too small to count add up until they do.
    if (engine::Mathf::Approximately(time, previousTime))
        return;
    if (IsSameFrameSteppingForwards(time, previousTime))
        Tick(time - previousTime);
    else
        Resimulate(time);
    previousTime = time;
    UpdateCollisionSplashes(time);
}

void LoopingStageTimeParticlesBase::Tick(float deltaTime)
{
    if (engine::ParticleSystem* system = particleSys.Get())
        system->Simulate(deltaTime, false, false, false);
}

bool LoopingStageTimeParticlesBase::IsSameFrameSteppingForwards(float time, float previousTime) const
{
    return time > previousTime && secondsBetweenEmissions > 0.0f &&
           StepIndex(previousTime, secondsBetweenEmissions) == StepIndex(time, secondsBetweenEmissions);
}

void LoopingStageTimeParticlesBase::Resimulate(float timeAlive)
{
    if (frames.empty())
    {
        ShowNothing();
        return;
    }
    // `k` stays unwrapped for the remainder: with 18 frames of 0.25 s, 4.6 gives k = 18, frame 0
    // and 0.1 s; -0.1 gives k = -1, frame 17 and 0.15 s.
    const int64_t k = StepIndex(timeAlive, secondsBetweenEmissions);
    ShowFrame(frames[WrappedIndex(k, frames.size())],
              timeAlive - static_cast<float>(k) * secondsBetweenEmissions);
}

void LoopingStageTimeParticlesBase::UpdateCollisionSplashes(float scaledTimeAlive)
{
    const float splashTime = SplashTime(scaledTimeAlive);
    for (ParticleCollisionMemory& memory : collisionMemoryPerSubEmitter)
        memory.ShowAllSplashes(splashTime);
}

void LoopingStageTimeParticlesBase::OnParticleCollision(engine::GameObject* other)
{
    engine::ParticleSystem* system = particleSys.Get();
    if (!system || collisionMemoryPerSubEmitter.empty())
        return;
    float stamp = GetScaledTimeAlive();
    if (stamp < 0.0f)
        return;
    // Warm-up hits get negative stamps, matching the extra loop a memory covers with `runStartup`.
    if (GetTimeOfCreation() > 0.0f)
        stamp -= GetStartupTime();

    std::vector<engine::ParticleCollisionEvent> events;
    bool fetched = false;
    for (ParticleCollisionMemory& memory : collisionMemoryPerSubEmitter)
    {
        // The lower bound is inclusive because recording moves it up to the current stamp, and
        // further callbacks at that same time must still get in. After running backwards, nothing
        // is recorded until the latest stamp is reached again.
        if (memory.GetProcessedCollisionsUpTo() <= stamp && stamp < memory.GetTotalLifeTime())
        {
            if (!fetched)
            {
                system->GetCollisionEvents(other, events);
                fetched = true;
            }
            int recorded = 0;
            // Repeats return 0, so only newly recorded hits use up the limit.
            for (size_t i = 0; i < events.size() && recorded < maxSplashesInSingleFrame; ++i)
                recorded += memory.AddCollisionEventsToMemory(stamp, events[i]);
        }
        else if (stamp > 2.0f * memory.GetTotalLifeTime())
        {
            // The first pass is long over: nothing more will be recorded.
            system->collision.sendCollisionMessages = false;
            system->subEmitters.enabled = false;
        }
    }
}

void LoopingStageTimeParticlesBase::Editor_Update()
{
    engine::ParticleSystem* system = particleSys.Get();
    if (!system)
        return;
    totalFrames = CalculateTotalFrameCount();
    // An upper bound for one loop: 18 steps of at most 10 particles give 180.
    maxParticles = totalFrames * particlesEmittedPerEmission.to;
    system->main.maxParticles = maxParticles;
    if (!updateEmission)
        return;
    system->emission.enabled = true;
    // With the rate at 0 only the bursts emit, at 0, 0.25, 0.5 and 0.75 s for a 0.25 step.
    ParticleSystemExtension::SetEmissionRate(system, 0.0f);
    system->emission.bursts.clear();
    for (int32_t i = 0; i < std::min(totalFrames, EDITOR_MAX_BURST_RATE); ++i)
        system->emission.bursts.push_back({static_cast<float>(i) * secondsBetweenEmissions,
                                           particlesEmittedPerEmission.from, particlesEmittedPerEmission.to});
}

void LoopingStageTimeParticlesBase::ShowFrame(const ParticleEmissionFrame& frame, float rest)
{
    engine::ParticleSystem* system = particleSys.Get();
    if (!system)
        return;
    system->SetParticles(frame.particles);
    Tick(rest);
}

void LoopingStageTimeParticlesBase::ShowNothing()
{
    if (engine::ParticleSystem* system = particleSys.Get())
        system->SetParticles({});
}

// After a 4.5 s warm-up, particle time 1 maps to -3.5 and 5.5 maps to 1. The condition must match
// the one in OnParticleCollision, or splashes would replay away from their hits.
float LoopingStageTimeParticlesBase::SplashTime(float particleTime) const
{
    return GetTimeOfCreation() > 0.0f ? particleTime - GetStartupTime() : particleTime;
}

}  // namespace holms
