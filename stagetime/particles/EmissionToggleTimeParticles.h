#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// A particle system advanced only by the delta of a clock (by default one that only grows), at most
/// `kMaxStep` per frame, with its emission switched by `emissionEnabled`.
class EmissionToggleTimeParticles : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// Advances the system by `deltaTime` seconds, capped at `kMaxStep`. A clock running backwards
    /// cannot take particles back, so a negative delta leaves the system as it is.
    void UpdateTime(float deltaTime);

    template <class V>
    void Fields(V& v)
    {
        v("particleSys", particleSys);
        v("emissionEnabled", emissionEnabled);
        v("timeType", timeType);
    }

    engine::Ref<engine::ParticleSystem> particleSys;
    bool emissionEnabled = true;
    TimeType timeType = TimeType::CumulativeIncreasing;

    /// Keeps the system from jumping after a long frame.
    static constexpr float kMaxStep = 0.03f;
};

}  // namespace holms
