/*
 * Moves stage time from its value at construction to endTime along a smoothing curve, with player
 * input blocked meanwhile. The manager first asks for the time, which advances playTime, then
 * calls OnPostUpdate, which pops the controller once playTime has run out. The pop leads to
 * CleanUp, where input is released and OnFinished is raised.
 */
#include "stagetime/controllers/StageTimeController_Cinematic.h"

#include <cmath>

#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeControllerHandler.h"

namespace holms
{
StageTimeController_Cinematic::StageTimeController_Cinematic(const CinematicData& cinematicData,
                                                             std::function<void()> onFinished,
                                                             const engine::Object* owner)
    : data(cinematicData),
      startTime(StageTimeManager::GetTime(TimeType::StageTime)),
      playTime(-cinematicData.delay)
{
    finishedSubscription = SubscribeControllerHandler(OnFinished, std::move(onFinished), owner);
    engine::LogMessageFormat("StageTimeController_Cinematic({0}, {1}, {2})", startTime, data.endTime,
                             std::fabs(data.endTime - startTime));
    if (!IsPlayable())
        engine::LogErrorFormat(
            "StageTimeController_Cinematic: speed {0} towards {1} cannot play; it ends at once", data.speed,
            data.endTime);
    if (data.smoothing.GetLength() == 0)
        engine::LogError("StageTimeController_Cinematic: no smoothing curve; playing linearly");
    // Blocked from construction, not from the push; CleanUp holds the matching release.
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::CINEMATIC);
}

float StageTimeController_Cinematic::Distance() const
{
    return std::fabs(data.endTime - startTime);
}

bool StageTimeController_Cinematic::IsPlayable() const
{
    // The first test also rejects NaN, and a finite distance rules out a non-finite start or end,
    // so the divisions by speed are well defined.
    return data.speed > 0.0f && std::isfinite(data.speed) && std::isfinite(Distance());
}

float StageTimeController_Cinematic::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                                        FloatRange /*stageTimeLimits*/)
{
    if (!IsPlayable())
    {
        // Held input and a cinematic that never ends would leave the player stuck: end it now.
        Finish();
        return std::isfinite(data.endTime) ? data.endTime : currentStageTime;
    }
    const float distance = Distance();
    playTime += engine::Time::GetDeltaTime() * data.speed * InputManager::EditorHackTimeSpeed();
    // A zero-length cinematic is at its end from the start (and must not divide 0 by 0).
    if (distance <= 0.0f)
        return data.endTime;
    // playTime starts at minus the delay, so the clamp keeps the ratio at 0 until the delay has
    // passed.
    const float ratio = engine::Mathf::Clamp01(playTime / (distance / data.speed));
    const float progress = data.smoothing.GetLength() > 0 ? data.smoothing.Evaluate(ratio) : ratio;
    // From 30 to 20 the distance is 10 and the sign -1, so a progress of 0.4 gives 26. Progress
    // above 1 is capped at the end time; progress below 0 is not, and moves behind the start.
    return startTime +
           engine::Mathf::Min(distance, distance * progress) * engine::Mathf::Sign(data.endTime - startTime);
}

void StageTimeController_Cinematic::OnPostUpdate(float /*currentStageTime*/)
{
    if (cleanedUp || !IsPlayable())
        return;
    // By now the ratio has reached 1, so the final time was applied before the pop.
    if (playTime > Distance() / data.speed)
        Finish();
}

void StageTimeController_Cinematic::Finish()
{
    StageTimeManager::PopTimeControllerIfPushed(*this);
}

void StageTimeController_Cinematic::CleanUp()
{
    if (cleanedUp)
        return;
    // Set before the calls below, so a handler that leads back here neither unblocks twice nor
    // raises the event again.
    cleanedUp = true;
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::CINEMATIC);
    EventExtensions::CallSafe(OnFinished);
}

}  // namespace holms
