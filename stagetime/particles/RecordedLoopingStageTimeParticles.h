#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleModules.h"
#include "foundation/math/IntRange.h"
#include "foundation/time/TimeType.h"
#include "stagetime/particles/RecordedParticleLoop.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// Plays a particle loop recorded in advance at the current value of a clock: the snapshot of the step
/// the time falls into, simulated on by the rest of the step; inside one step, moving forwards only
/// simulates the difference.
class RecordedLoopingStageTimeParticles : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    void Initialise();
    void CopyVariablesFromRecording();
    void SetParticleTime(float time);
    void Resimulate(float time);
    void Tick(float deltaTime);
    /// The system's first collision sub-emitter, or null.
    engine::ParticleSystem* collisionSystem() const;
    int32_t CalculateTotalFrameCount() const;
    bool IsSameFrameSteppingForwards(float time, float previousTime) const;

    float GetPreviousTime() const { return previousTime; }

    template <class V>
    void Fields(V& v)
    {
        v("particleSys", particleSys);
        v("timeType", timeType);
        v("emissionLoops", emissionLoops);
        v("secondsBetweenEmissions", secondsBetweenEmissions);
        v("loopDuration", loopDuration);
        v("particleSystemSeed", particleSystemSeed);
        v("hasNonLoopingIntro", hasNonLoopingIntro);
        v("startStageTime", startStageTime);
        v("maxParticles", maxParticles);
        v("collisionParticleBurstSize", collisionParticleBurstSize);
        v("recordedObjects", recordedObjects);
        v("recordedLoop", recordedLoop);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("emissionLoops", emissionLoops, 0, RecordedParticleLoop::kMaxEmissionLoops);
        bounds("maxParticles", maxParticles, 0, engine::ParticleMainModule::kMaxParticles);
        bounds("loopDuration", loopDuration, 0.0f, RecordedParticleLoop::kMaxLoopSeconds);
    }

    engine::Ref<engine::ParticleSystem> particleSys;
    TimeType timeType = TimeType::StageTime;
    int32_t emissionLoops = 6;
    float secondsBetweenEmissions = 0.25f;
    float loopDuration = 1.0f;
    uint32_t particleSystemSeed = 0;
    bool hasNonLoopingIntro = false;
    float startStageTime = 0.0f;
    /// Read only by the recording tool.
    int32_t maxParticles = 0;
    /// Read only by the recording tool.
    IntRange collisionParticleBurstSize;
    /// Stage-time movements moved while recording; read only by the recording tool.
    std::vector<engine::Ref<engine::Component>> recordedObjects;
    engine::Ref<RecordedParticleLoop> recordedLoop;

private:
    float previousTime = std::numeric_limits<float>::lowest();
};

}  // namespace holms
