#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/IParticleCollisionHandler.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleModules.h"
#include "foundation/math/IntRange.h"
#include "foundation/time/TimeType.h"
#include "stagetime/particles/ParticleCollisionMemory.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// A looping particle effect that shows the same particles at the same moment of its particle time,
/// whichever way the clock runs. The system never runs by itself: once built, the particles at any time
/// are the snapshot of the last emission step before it, advanced by the rest of the step. Building
/// emits `emissionLoops` prototype emissions, warms the system through one loop of steps (the warm-up
/// snapshots) and keeps the snapshots of a second loop (the loop itself). Live hits during the first
/// pass of the loop are recorded per collision sub-emitter and shown as splashes from memory after.
class LoopingStageTimeParticlesBase : public engine::Behaviour, public engine::IParticleCollisionHandler
{
public:
    struct ParticleEmissionFrame
    {
        /// A full snapshot of the system.
        std::vector<engine::Particle> particles;
    };

    /// The particle time to show now.
    virtual float GetScaledTimeAlive() const = 0;
    virtual float GetTimeOfCreation() const = 0;
    /// Seconds of particle time spent in the warm-up snapshots.
    virtual float GetStartupTime() const = 0;
    /// Writes the snapshot for `timeAlive` and simulates the rest of its step.
    virtual void Resimulate(float timeAlive);

    void OnParticleCollision(engine::GameObject* other) override;

    /// Emission steps per loop: at least one particle lifetime, rounded up to whole prototype cycles. 0
    /// without a system, or when the settings give no loop (logged by `Initialise`).
    int32_t CalculateTotalFrameCount() const;
    float GetFullLoopDuration() const
    {
        return static_cast<float>(CalculateTotalFrameCount()) * secondsBetweenEmissions;
    }

    /// Builds the snapshots; `startUpFrames` gets the warm-up snapshots. False (and nothing built) when
    /// the component or its object is gone.
    bool Initialise(std::vector<ParticleEmissionFrame>& startUpFrames, float creationTime);
    /// Shows the particles at `time` (particle time).
    void SetParticleTime(float time);
    void Tick(float deltaTime);
    bool IsSameFrameSteppingForwards(float time, float previousTime) const;
    void UpdateCollisionSplashes(float scaledTimeAlive);
    /// The preview outside play: caps the system's particles and, with `updateEmission`, writes bursts
    /// that show the emission pattern.
    void Editor_Update();

    bool HasFrames() const { return built; }
    const std::vector<ParticleEmissionFrame>& GetFrames() const { return frames; }
    int32_t GetTotalFrames() const { return totalFrames; }
    const std::vector<ParticleCollisionMemory>& GetCollisionMemories() const
    {
        return collisionMemoryPerSubEmitter;
    }
    float GetPreviousTime() const { return previousTime; }

    template <class V>
    void Fields(V& v)
    {
        v("particleSys", particleSys);
        v("timeScale", timeScale);
        v("particleSystemSpeed", particleSystemSpeed);
        v("emissionLoops", emissionLoops);
        v("particlesEmittedPerEmission", particlesEmittedPerEmission);
        v("secondsBetweenEmissions", secondsBetweenEmissions);
        v("maxParticles", maxParticles);
        v("updateEmission", updateEmission);
        v("concurrentSplashes", concurrentSplashes);
        v("maxSplashesInSingleFrame", maxSplashesInSingleFrame);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("emissionLoops", emissionLoops, 0, kMaxEmissionLoops);
        bounds("maxParticles", maxParticles, 0, engine::ParticleMainModule::kMaxParticles);
        bounds("concurrentSplashes", concurrentSplashes, 0, kMaxSplashes);
        bounds("maxSplashesInSingleFrame", maxSplashesInSingleFrame, 0, kMaxSplashes);
    }
    /// Each loop is emitted and warmed through at the start.
    static constexpr int32_t kMaxEmissionLoops = 1000;
    static constexpr int32_t kMaxSplashes = 1000;

    engine::Ref<engine::ParticleSystem> particleSys;
    TimeType timeScale = TimeType::ContinuousSceneTime;
    /// Particle seconds per clock second.
    float particleSystemSpeed = 1.0f;
    static constexpr int32_t EDITOR_MAX_BURST_RATE = 4;
    int32_t emissionLoops = 6;
    IntRange particlesEmittedPerEmission{10, 10};
    float secondsBetweenEmissions = 0.25f;
    int32_t maxParticles = 0;
    bool updateEmission = false;
    int32_t concurrentSplashes = 10;
    int32_t maxSplashesInSingleFrame = 8;

protected:
    /// Writes one snapshot and simulates `rest` seconds on from it.
    void ShowFrame(const ParticleEmissionFrame& frame, float rest);
    /// Shows no particles.
    void ShowNothing();
    /// The time the memories are asked for: recording stamps warm-up hits one warm-up length early, so
    /// playback does the same.
    float SplashTime(float particleTime) const;

    float previousTime = std::numeric_limits<float>::lowest();
    int32_t totalFrames = 0;
    std::vector<ParticleCollisionMemory> collisionMemoryPerSubEmitter;
    std::vector<ParticleEmissionFrame> frames;
    bool built = false;

private:
    std::vector<ParticleEmissionFrame> GenerateWrappedFrames(
        int32_t frameCount, std::vector<ParticleEmissionFrame>& startUpFrames);
    std::vector<ParticleEmissionFrame> GenerateRepeatingEmissions();
    std::vector<ParticleEmissionFrame> WarmSystemWithEmissions(
        const std::vector<ParticleEmissionFrame>& prototypes, int32_t frameCount);
    ParticleEmissionFrame AddFrameToSystem(const ParticleEmissionFrame& prototype);
};

}  // namespace holms
