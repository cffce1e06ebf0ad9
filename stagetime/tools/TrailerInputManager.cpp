/*
 * Moves the stage clock by the time axis or, while the axis rests, at a fixed playback speed.
 * Initialising makes this object the default time controller; GetTargetStageTime then steps the
 * time it is given by one frame and compares its mode with the previous call's, raising a static
 * event when that changes.
 */
#include "stagetime/tools/TrailerInputManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/MappedInput.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
constexpr float kStillTolerance = 1e-5f;
}  // namespace

TrailerInputManager* TrailerInputManager::instance()
{
    return dynamic_cast<TrailerInputManager*>(InputManager::instance());
}

void TrailerInputManager::PlayMode_Initialise()
{
    InputManager::PlayMode_Initialise();
    if (StageTimeManager* manager = StageTimeManager::instance())
        manager->SetDefaultTimeController(this);
    else
        engine::LogWarning("TrailerInputManager: no stage time manager to drive", this);
}

float TrailerInputManager::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                              FloatRange stageTimeLimits)
{
    // Without a mapped-input player the axis reads 0, so the trailer plays on by itself.
    const float axis = MappedInput::GetMoveTimeInput() * EditorHackTimeSpeed();
    // The chosen bound supplies the sign, so the axis counts by size only: with the default
    // bounds, -0.5 gives 0.5 × -5 = -2.5.
    float speed = std::fabs(axis) * (axis < 0.0f ? inputSpeedUp.from : inputSpeedUp.to);
    const bool autoPlay = std::fabs(speed) <= kStillTolerance;
    if (autoPlay)
        speed = playbackSpeed;
    const float result = engine::Mathf::Clamp(currentStageTime + speed * engine::Time::GetDeltaTime(),
                                              stageTimeLimits.from, stageTimeLimits.to);
    // Events mark changes of mode only. wasAutoPlay starts false, so a first call without input
    // already raises the resume event.
    if (autoPlay && !wasAutoPlay)
        EventExtensions::CallSafe(OnStageTimeManuallyChanged, result);
    else if (!autoPlay && wasAutoPlay)
        EventExtensions::CallSafe(OnStageTimeStartManualControl, result);
    wasAutoPlay = autoPlay;
    return result;
}

}  // namespace holms
