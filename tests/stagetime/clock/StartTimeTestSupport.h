#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms::test
{
/// A clock-following component that only stores its start and its clock.
class StartTimeProp : public engine::Behaviour, public IConfigurableStartTime
{
public:
    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override { startTime = value; }
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    float startTime = 0.0f;
    TimeType timeType = TimeType::StageTime;
};

/// A component that follows no clock.
class PlainProp : public engine::Behaviour
{
};

}  // namespace holms::test
