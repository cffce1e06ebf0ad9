#pragma once

#include <cstdint>

namespace holms
{
/// One animator state a clock-driven player can show, with how long it lasts.
struct AnimationStateReference
{
    template <class V>
    void Fields(V& v)
    {
        v("animationState", animationState);
        v("duration", duration);
        v("speed", speed);
        v("looping", looping);
    }

    /// The state's name hash; 0 means none.
    int32_t animationState = 0;
    /// Seconds the state lasts at speed 1.
    float duration = 0.0f;
    /// Kept with the content; the players use their own speed.
    float speed = 0.0f;
    bool looping = false;
};

}  // namespace holms
