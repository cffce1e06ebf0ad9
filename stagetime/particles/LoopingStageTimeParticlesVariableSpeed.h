#pragma once

#include "stagetime/particles/LoopingStageTimeParticlesBase.h"

namespace holms
{
/// A looping effect whose own time accumulates its clock's delta times `particleSystemSpeed`, so the
/// speed may change while it plays (see `ScaleParticleSpeedOverStageTime`). It loops from time 0 with
/// no warm-up; a time that runs below 0 shows the end of the loop.
class LoopingStageTimeParticlesVariableSpeed : public LoopingStageTimeParticlesBase
{
public:
    void Start() override;
    void Update() override;

    float GetScaledTimeAlive() const override { return timeAlive; }
    float GetTimeOfCreation() const override { return 0.0f; }
    float GetStartupTime() const override { return 0.0f; }

    float GetTimeAlive() const { return timeAlive; }

    template <class V>
    void Fields(V& v)
    {
        LoopingStageTimeParticlesBase::Fields(v);
    }

private:
    /// Particle seconds accumulated.
    float timeAlive = 0.0f;
};

}  // namespace holms
