#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "stagetime/particles/LoopingStageTimeParticlesVariableSpeed.h"

namespace holms
{
/// Sets a variable-speed looping effect's speed each frame from where a clock lies in a window: `speed`
/// at the clock's parameter in `stageTime`, clamped to 0..1.
class ScaleParticleSpeedOverStageTime : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("particles", particles);
        v("timeType", timeType);
        v("stageTime", stageTime);
        v("speed", speed);
    }

    engine::Ref<LoopingStageTimeParticlesVariableSpeed> particles;
    TimeType timeType = TimeType::StageTime;
    FloatRange stageTime{0.0f, 120.0f};
    FloatRange speed{1.0f, 1.0f};
};

}  // namespace holms
