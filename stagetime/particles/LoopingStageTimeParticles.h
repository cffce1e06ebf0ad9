#pragma once

#include <vector>

#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/particles/LoopingStageTimeParticlesBase.h"

namespace holms
{
/// A looping effect that follows its clock from `creationTime`. Created after time 0, it first builds up
/// through one loop of warm-up snapshots, then loops; before its creation time it shows nothing.
class LoopingStageTimeParticles : public LoopingStageTimeParticlesBase, public IConfigurableStartTime
{
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// (clock - `creationTime`) * `particleSystemSpeed`.
    float GetScaledTimeAlive() const override;
    float GetTimeOfCreation() const override { return creationTime; }
    /// The warm-up snapshots' length: one loop.
    float GetStartupTime() const override;
    void Resimulate(float timeAlive) override;

    float GetStartTime() const override { return creationTime; }
    void SetStartTime(float value) override { creationTime = value; }
    TimeType GetTimeScale() const override { return timeScale; }
    void SetTimeScale(TimeType value) override { timeScale = value; }

    const std::vector<ParticleEmissionFrame>& GetStartUpFrames() const { return startUpFrames; }

    template <class V>
    void Fields(V& v)
    {
        LoopingStageTimeParticlesBase::Fields(v);
        v("setCreationTimeOnEnable", setCreationTimeOnEnable);
        v("creationTime", creationTime);
    }

    bool setCreationTimeOnEnable = false;
    /// Value of the clock at which the effect starts.
    float creationTime = 0.0f;

private:
    std::vector<ParticleEmissionFrame> startUpFrames;
};

}  // namespace holms
