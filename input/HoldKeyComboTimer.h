#pragma once

#include <vector>

#include "engine/input/KeyCode.h"

namespace holms
{
/// Reports when every key of a fixed keyboard combination has been held together for `duration`
/// seconds; letting go of any key starts the count again. The testers' hidden shortcuts use it.
class HoldKeyComboTimer
{
public:
    /// The testers' default: left shift and left control with L, E, V and S.
    HoldKeyComboTimer();
    explicit HoldKeyComboTimer(std::vector<engine::KeyCode> keys, float duration = 5.0f);

    /// Every key of a non-empty combination is held now.
    bool IsDepressed() const;
    /// Counts `deltaTime` seconds while the combination is held (else back to 0); true once the count
    /// is past `duration`.
    bool UpdateAndCheckIfDone(float deltaTime);

    template <class V>
    void Fields(V& v)
    {
        v("keyCombo", keyCombo);
        v("duration", duration);
        v("timer", timer);
    }

    std::vector<engine::KeyCode> keyCombo;
    /// Seconds.
    float duration = 5.0f;
    /// Seconds the combination has been held.
    float timer = 0.0f;
};

}  // namespace holms
