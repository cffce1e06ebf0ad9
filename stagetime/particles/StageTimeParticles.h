#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// A one-shot effect (a burst, a splash) that exists from `creationTime` for `duration` seconds of its
/// clock. Every frame it is rebuilt from scratch at its age, so it plays the same forwards and backwards;
/// outside its window it is cleared.
class StageTimeParticles : public engine::Behaviour, public IConfigurableStartTime
{
public:
    void Start() override;
    void Update() override;

    float GetStartTime() const override { return creationTime; }
    void SetStartTime(float value) override { creationTime = value; }
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// True while the clock lies strictly inside the effect's window.
    bool IsPlaying() const;
    /// Shows the effect at that value of its clock.
    void UpdateTime(float stageTime);
    float endTime() const { return creationTime + duration; }

    template <class V>
    void Fields(V& v)
    {
        v("particleSys", particleSys);
        v("duration", duration);
        v("creationTime", creationTime);
        v("timeType", timeType);
    }

    engine::Ref<engine::ParticleSystem> particleSys;
    /// Seconds of the clock.
    float duration = 0.0f;
    float creationTime = 0.0f;
    TimeType timeType = TimeType::StageTime;
};

}  // namespace holms
