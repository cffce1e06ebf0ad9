/*
 * Advances stage time by frame time multiplied by `speed`, once Start has made this the manager's
 * default controller. Without a manager, Start only logs a warning.
 */
#include "stagetime/controllers/StageTimeSpeedControl.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
StageTimeSpeedControl::StageTimeSpeedControl()
{
    every.push_back(this);
}

StageTimeSpeedControl::~StageTimeSpeedControl()
{
    std::erase(every, this);
}

void StageTimeSpeedControl::Start()
{
    if (StageTimeManager* manager = StageTimeManager::instance())
        manager->SetDefaultTimeController(this);
    else
        engine::LogWarning("StageTimeSpeedControl: no stage time manager to drive", this);
}

float StageTimeSpeedControl::GetTargetStageTime(TimeType timeType, float currentStageTime,
                                                FloatRange stageTimeLimits)
{
    // Both overloads share the precise formula; only the result is narrowed.
    return static_cast<float>(GetTargetStageTimePrecise(timeType, currentStageTime, stageTimeLimits));
}

double StageTimeSpeedControl::GetTargetStageTimePrecise(TimeType /*timeType*/, double currentStageTime,
                                                        FloatRange /*stageTimeLimits*/)
{
    // The sum is made in double so small steps survive: near 100000 a float moves in steps of
    // about 0.008 and would lose an advance of 0.003.
    return currentStageTime + static_cast<double>(engine::Time::GetDeltaTime() * speed);
}

}  // namespace holms
