#pragma once

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
/// A prop placed as a pure function of a clock within a time window: every frame the derived movement
/// is asked for its placement at the clock's current value, so scrubbing shows the same placement for
/// the same moment.
class IStageTimeMovement : public engine::Behaviour, public IPlayModeBehaviour, public IConfigurableStartTime
{
public:
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    void PlayMode_Update() override;

    /// The start of the window.
    float GetStartTime() const override { return timeRange.from; }
    /// Moves the whole window, keeping its length.
    void SetStartTime(float value) override;
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// Places the prop for a reading of its clock.
    virtual void UpdatePositionForStageTime(float stageTime) = 0;

    template <class V>
    void Fields(V& v)
    {
        v("curve", curve);
        v("timeRange", timeRange);
        v("timeType", timeType);
    }

    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Clock seconds.
    FloatRange timeRange;
    TimeType timeType = TimeType::StageTime;
};

}  // namespace holms
