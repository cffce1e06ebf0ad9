/*
 * Samples the keyboard whenever its owner calls UpdateAndCheckIfDone, so the owner must call it
 * every frame with that frame's time.
 */
#include "input/HoldKeyComboTimer.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace holms
{
HoldKeyComboTimer::HoldKeyComboTimer()
    : keyCombo{engine::KeyCode::LeftShift, engine::KeyCode::LeftControl, engine::KeyCode::L,
               engine::KeyCode::E,         engine::KeyCode::V,           engine::KeyCode::S}
{
}

HoldKeyComboTimer::HoldKeyComboTimer(std::vector<engine::KeyCode> keys, float duration)
    : keyCombo(std::move(keys)), duration(duration)
{
}

bool HoldKeyComboTimer::IsDepressed() const
{
    // The empty test is needed because all_of is true for an empty range, which would count as
    // held.
    return !keyCombo.empty() && std::all_of(keyCombo.begin(), keyCombo.end(),
                                            [](engine::KeyCode key) { return engine::Input::GetKey(key); });
}

bool HoldKeyComboTimer::UpdateAndCheckIfDone(float deltaTime)
{
    if (!IsDepressed())
    {
        timer = 0.0f;
        return false;
    }
    timer += deltaTime;
    // Success does not reset the timer, so this stays true on later calls until a key is let go.
    return timer > duration;
}

}  // namespace holms
