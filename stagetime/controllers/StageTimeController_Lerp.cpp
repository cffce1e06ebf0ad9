/*
 * Moves stage time by at most one step per frame, then checks in OnPostUpdate whether the time it
 * is given has reached the target. Arrival and player input both go through Cancel, but only
 * arrival raises the callback. CleanUp just drops the input subscription, so a lerp replaced by
 * another controller ends silently.
 */
#include "stagetime/controllers/StageTimeController_Lerp.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeControllerHandler.h"

namespace holms
{
StageTimeController_Lerp::StageTimeController_Lerp(float targetStageTime, float lerpSpeed,
                                                   std::function<void()> onArrived,
                                                   const engine::Object* owner)
    : target(targetStageTime), speed(lerpSpeed)
{
    callbackSubscription = SubscribeControllerHandler(callback, std::move(onArrived), owner);
    inputBegin = InputManager::OnInputBegin.Subscribe([this] { Cancel(); });
}

float StageTimeController_Lerp::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                                   FloatRange /*stageTimeLimits*/)
{
    const float step = speed * engine::Time::GetDeltaTime();
    // Returning the target itself lets the arrival check match. At speed 2 and a delta of 0.1 the
    // step is 0.2, so 4.9 goes straight to 5.
    if (std::fabs(target - currentStageTime) <= step)
        return target;
    return engine::Mathf::MoveTowards(currentStageTime, target, step);
}

void StageTimeController_Lerp::OnPostUpdate(float currentStageTime)
{
    if (arrived || !engine::Mathf::Approximately(currentStageTime, target))
        return;
    // Set before Cancel and the callback, so a further update cannot raise the callback twice.
    arrived = true;
    Cancel();
    EventExtensions::CallSafe(callback);
}

void StageTimeController_Lerp::Cancel()
{
    inputBegin.Cancel();
    StageTimeManager::PopTimeControllerIfPushed(*this);
}

void StageTimeController_Lerp::CleanUp()
{
    inputBegin.Cancel();
}

}  // namespace holms
