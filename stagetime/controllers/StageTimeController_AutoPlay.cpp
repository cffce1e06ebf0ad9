/*
 * Advances the clock by frame time times speed until a limit or new input calls Cancel. Cancel
 * asks the manager to pop this controller, and the pop leads to CleanUp, which drops the input
 * subscription.
 */
#include "stagetime/controllers/StageTimeController_AutoPlay.h"

#include "engine/time/Time.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
StageTimeController_AutoPlay::StageTimeController_AutoPlay(float playbackSpeed) : speed(playbackSpeed)
{
    inputBegin = InputManager::OnInputBegin.Subscribe([this] { Cancel(); });
}

float StageTimeController_AutoPlay::GetTargetStageTime(TimeType timeType, float currentStageTime,
                                                       FloatRange stageTimeLimits)
{
    return static_cast<float>(GetTargetStageTimePrecise(timeType, currentStageTime, stageTimeLimits));
}

double StageTimeController_AutoPlay::GetTargetStageTimePrecise(TimeType /*timeType*/, double currentStageTime,
                                                               FloatRange stageTimeLimits)
{
    const double next = currentStageTime + static_cast<double>(engine::Time::GetDeltaTime() * speed);
    // Both ends are tested because a negative speed plays backwards. At 59.99 with speed 1, a 0.02
    // frame and an upper limit of 60, the sum 60.01 is returned as 60.
    if (next <= stageTimeLimits.from)
    {
        Cancel();
        return stageTimeLimits.from;
    }
    if (next >= stageTimeLimits.to)
    {
        Cancel();
        return stageTimeLimits.to;
    }
    return next;
}

void StageTimeController_AutoPlay::CleanUp()
{
    // Ends the callback that captures this, so later input no longer reaches a removed controller.
    inputBegin.Cancel();
}

void StageTimeController_AutoPlay::Cancel()
{
    StageTimeManager::PopTimeControllerIfPushed(*this);
}

}  // namespace holms
