#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
/// Sums how far a clock moves, either way, while it lies inside a range of times, and reports each
/// counted change. Movement into the range counts from the range's edge.
class TimeAccumulator : public engine::Behaviour, public IConfigurableStartTime
{
public:
    void Start() override;
    void Update() override;

    /// The range's start; moving it keeps the range's width.
    float GetStartTime() const override { return timeRange.from; }
    void SetStartTime(float value) override;
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// The clock's value lies in the range, ends included.
    bool IsInRange() const;

    template <class V>
    void Fields(V& v)
    {
        v("timeType", timeType);
        v("timeRange", timeRange);
        v("calculating", calculating);
    }

    TimeType timeType = TimeType::StageTime;
    FloatRange timeRange;
    /// The clock's value last seen, clamped to the range.
    float lastFrame = 0.0f;
    float accumulated = 0.0f;
    bool calculating = true;
    /// The total so far and the change just counted.
    engine::Event<float, float> OnChanged;
};

}  // namespace holms
