#include "input/InputManager.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "flow/GlobalGameSettings.h"
#include "foundation/EventExtensions.h"
#include "stagetime/StageTimeBlockers.h"

namespace holms
{
void InputManager::OnDestroy()
{
    // Listeners never keep a block from a scene that has gone.
    ResetInputBlock();
    SingletonBehaviour<InputManager>::OnDestroy();
}

void InputManager::isFocused(bool value)
{
    if (value && !_isFocused)
        wasInputting = false;
    if (!value)
        _currentInputSpeed = 0.0f;
    _isFocused = value;
}

void InputManager::BlockInput(BlockReason reason)
{
    if (blocked == BlockReason::NONE)
    {
        _currentInputSpeed = 0.0f;
        inactionTimer = 0.0f;
    }
    blocked = blocked | reason;
    EventExtensions::CallSafe(OnBlockingChanged, blocked);
}

void InputManager::UnblockInput(BlockReason reason)
{
    blocked = blocked & ~reason;
    EventExtensions::CallSafe(OnBlockingChanged, blocked);
}

void InputManager::ResetInputBlock()
{
    blocked = BlockReason::NONE;
    EventExtensions::CallSafe(OnBlockingChanged, blocked);
}

bool InputManager::IsInputBlocked()
{
    const InputManager* manager = instance();
    return manager && manager->IsBlocked();
}

float InputManager::GetNormalisedInput(float speed) const
{
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    if (speed < 0.0f)
        return engine::Mathf::Max(-1.0f, speed / settings.backInputSpeed());
    return engine::Mathf::Min(1.0f, speed / settings.forwardInputSpeed());
}

float InputManager::GetOverBlockRatio(TimeType timeType, float time)
{
    const InputManager* manager = instance();
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    if (!manager || !manager->isFocused() || !blockers)
        return 0.0f;
    const float forwards = blockers->GetForwardsBlockRatio(timeType, time);
    if (forwards > 0.0f)
        return forwards;
    return -blockers->GetBackwardsBlockRatio(timeType, time);
}

float InputManager::GetElasticForce(TimeType timeType, float time)
{
    const float ratio = GetOverBlockRatio(timeType, time);
    return -GlobalGameSettings::Get().timeFadeout.Evaluate(std::fabs(ratio)) * engine::Mathf::Sign(ratio);
}

float InputManager::GetElasticPushBackForce(TimeType timeType, float time)
{
    const float ratio = GetOverBlockRatio(timeType, time);
    return -GlobalGameSettings::Get().timePushBack.Evaluate(std::fabs(ratio)) * engine::Mathf::Sign(ratio);
}

}  // namespace holms
