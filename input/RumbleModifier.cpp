/*
 * Wraps playback time into a repeating cycle and reads the curve there.
 */
#include "input/RumbleModifier.h"

#include <cmath>

namespace holms
{
float RumbleModifier::GetModifierAtTime(float time) const
{
    const float phase = duration > 0.0f ? std::fmod(time, duration) / duration : 0.0f;
    const std::vector<engine::Keyframe>& keys = curve.GetKeys();
    const float keySpan = keys.size() >= 2 ? keys.back().time - keys.front().time : 0.0f;
    // Time 5 with duration 2 gives phase 0.5, so keys from 0 to 4 are read at 2.
    return curve.Evaluate(phase * keySpan) * strength;
}

}  // namespace holms
