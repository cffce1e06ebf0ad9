/*
 * Holds one channel's random offsets between draws and blends them for each motor; reading a side
 * never changes them.
 */
#include "input/RumbleNoisePlayer.h"

#include <algorithm>
#include <cmath>

namespace holms
{
namespace
{
float Split(float base, float own, float strength)
{
    // `std::clamp` would let NaN through, so it is taken as 0 first.
    const float t = std::isnan(strength) ? 0.0f : std::clamp(strength, 0.0f, 1.0f);
    // Base 0.2 and own 0.6 at strength 0.5 give 0.4.
    return base + (own - base) * t;
}
}  // namespace

void RumbleNoisePlayer::CalculateNewNoise(float newTime, float noiseAtTime)
{
    // The absolute distance lets a head that jumped back draw again: from 0.9 to 0 with interval
    // 0.1 draws.
    if (std::fabs(newTime - lastSampleTime) < rumbleNoise.noiseInterval && !requiresInitialRandom)
        return;
    requiresInitialRandom = false;
    const float scale = rumbleNoise.isPercentageBased ? noiseAtTime : 1.0f;
    baseValue = rumbleNoise.noiseRange.RandomValue() * scale;
    leftValue = rumbleNoise.noiseRange.RandomValue() * scale;
    rightValue = rumbleNoise.noiseRange.RandomValue() * scale;
    lastSampleTime = newTime;
}

float RumbleNoisePlayer::left() const
{
    return Split(baseValue, leftValue, rumbleNoise.splitStrength);
}

float RumbleNoisePlayer::right() const
{
    return Split(baseValue, rightValue, rumbleNoise.splitStrength);
}

}  // namespace holms
