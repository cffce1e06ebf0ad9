#include "stagetime/controllers/HolmInputManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GameFlowSignals.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
// How far ahead along the current speed the push-back is looked up, in seconds; not quite 1/30.
constexpr float kLookAhead = 0.0333f;
}  // namespace

HolmInputManager* HolmInputManager::instance()
{
    return dynamic_cast<HolmInputManager*>(InputManager::instance());
}

void HolmInputManager::PlayMode_Initialise()
{
    InputManager::PlayMode_Initialise();
    if (StageTimeManager* manager = StageTimeManager::instance())
        manager->SetDefaultTimeController(this);
    else
        engine::LogWarning("HolmInputManager: no stage time manager to drive", this);
}

void HolmInputManager::PlayMode_Update()
{
    inputSpeedMultiplier.Update(engine::Time::GetDeltaTime());
    InputManager::PlayMode_Update();
}

void HolmInputManager::SetInputSpeedMultiplier(float multiplier)
{
    inputSpeedMultiplier.ForceSetValue(multiplier);
}

void HolmInputManager::DipInputSpeed(float multiplier, float lerpTime)
{
    inputSpeedMultiplier.SetTarget(multiplier, lerpTime);
}

float HolmInputManager::GetActiveSpeedMultiplier() const
{
    if (activeTimeType == TimeType::AltTime_Glitch)
        return glitchTimeInputSpeedMultiplier;
    return inputSpeedMultiplier.GetCurrentValue();
}

float HolmInputManager::GetTargetStageTime(TimeType timeType, float currentStageTime,
                                           FloatRange stageTimeLimits)
{
    return static_cast<float>(GetTargetStageTimePrecise(timeType, currentStageTime, stageTimeLimits));
}

double HolmInputManager::GetTargetStageTimePrecise(TimeType timeType, double currentStageTime,
                                                   FloatRange stageTimeLimits)
{
    activeTimeType = timeType;
    // The pause menu holds the clock where it is: a block's zone does not spring it back meanwhile, and
    // the input's ratio waits for the player to come back.
    if (GameFlowSignals::IsPaused())
        return stageTimeLimits.SoftClampPrecise(currentStageTime);
    const float current = static_cast<float>(currentStageTime);
    const float speed = currentInputSpeed();
    const float deltaTime = engine::Time::GetDeltaTime();
    const float lookAhead = stageTimeLimits.SoftClamp(current + speed * kLookAhead);
    const float push = GetPushBackForce(timeType, lookAhead, speed);
    const float multiplier = GetActiveSpeedMultiplier();
    double next = stageTimeLimits.SoftClampPrecise(
        currentStageTime + static_cast<double>((speed + push) * deltaTime * multiplier));
    // The push-back returns the clock to the edge of a block's zone, never past it.
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    if (blockers && deltaTime > 0.0f)
    {
        if (push < 0.0f)
            next = std::max(next, static_cast<double>(blockers->GetMaxSoftLimit(timeType)));
        else if (push > 0.0f)
            next = std::min(next, static_cast<double>(blockers->GetMinSoftLimit(timeType)));
    }
    return stageTimeLimits.SoftClampPrecise(next);
}

float HolmInputManager::GetPushBackForce(TimeType timeType, float time, float inputForce)
{
    const float elastic = GetElasticForce(timeType, time);
    const float pushBack = GetElasticPushBackForce(timeType, time);
    float strength = engine::Mathf::Clamp01(std::fabs(GetNormalisedInput(inputForce)));
    // The ratio jumps up at once and decays by a fraction of the gap per call.
    if (!(strength > inputRatio))
        strength = engine::Mathf::Lerp(inputRatio, strength, inputLerpSpeed);
    inputRatio = strength;
    const float force = engine::Mathf::Lerp(elastic, pushBack, strength);
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    return force >= 0.0f ? force * settings.forwardInputSpeed() : force * settings.backInputSpeed();
}

float HolmInputManager::GetElasticStrength()
{
    const HolmInputManager* manager = instance();
    if (!StageTimeManager::HasInstance() || !manager)
        return 0.0f;
    return GetElasticForce(manager->activeTimeType, StageTimeManager::GetTime(manager->activeTimeType));
}

}  // namespace holms
