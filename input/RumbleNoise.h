#pragma once

#include "foundation/math/FloatRange.h"

namespace holms
{
/// How one rumble channel is roughened: random values from `noiseRange`, drawn anew every
/// `noiseInterval` seconds of playback, that the two motors share in part.
struct RumbleNoise
{
    template <class V>
    void Fields(V& v)
    {
        v("noiseRange", noiseRange);
        v("noiseInterval", noiseInterval);
        v("isPercentageBased", isPercentageBased);
        v("splitStrength", splitStrength);
    }

    FloatRange noiseRange{0.0f, 0.0f};
    /// Seconds of playback between draws; 0 draws at every sample.
    float noiseInterval = 0.0f;
    /// The drawn values are scaled by the channel's own value at the time of the draw.
    bool isPercentageBased = false;
    /// 0: both motors get the shared base value; 1: each gets its own value.
    float splitStrength = 0.5f;
};

}  // namespace holms
