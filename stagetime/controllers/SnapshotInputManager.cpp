/*
 * Adds the scrub to the clock, pulls the result towards the middle of timeLimits and clamps it to
 * that range. Initialisation makes the object the manager's default controller.
 */
#include "stagetime/controllers/SnapshotInputManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
SnapshotInputManager::SnapshotInputManager()
    : pushbackCurve(std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f),
                                                  engine::Keyframe(1.0f, 1.0f, 2.0f, 2.0f)})
{
}

SnapshotInputManager* SnapshotInputManager::instance()
{
    return dynamic_cast<SnapshotInputManager*>(InputManager::instance());
}

void SnapshotInputManager::PlayMode_Initialise()
{
    InputManager::PlayMode_Initialise();
    if (StageTimeManager* manager = StageTimeManager::instance())
        manager->SetDefaultTimeController(this);
    else
        engine::LogWarning("SnapshotInputManager: no stage time manager to drive", this);
}

float SnapshotInputManager::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                               FloatRange /*stageTimeLimits*/)
{
    const float deltaTime = engine::Time::GetDeltaTime();
    const float moved = currentStageTime + currentInputSpeed() * deltaTime;
    // Maps the range to -1..1 with 0 in the middle: with limits 0 to 2, a time of 1.5 gives 0.75
    // and so q = 0.5.
    const float q = 2.0f * timeLimits.GetParamClamped(moved) - 1.0f;
    // The sign of q makes the subtraction below pull inwards from either side. At q = 1 the
    // default curve gives 1, a pull of 1.5 per second.
    const float push = engine::Mathf::Sign(q) * pushbackCurve.Evaluate(std::fabs(q)) * pushbackSpeed;
    pushingBack = std::fabs(push) - pushbackHoldOffset > 0.0f;
    return timeLimits.ClampValue(moved - deltaTime * push);
}

}  // namespace holms
