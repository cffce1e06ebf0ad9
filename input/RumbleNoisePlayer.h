#pragma once

#include "input/RumbleNoise.h"

namespace holms
{
/// The noise of one channel while a rumble plays: the values last drawn and when. The values change
/// only when a sample is taken.
class RumbleNoisePlayer
{
public:
    RumbleNoisePlayer() = default;
    explicit RumbleNoisePlayer(const RumbleNoise& noise) : rumbleNoise(noise) {}

    /// Draws new values (base, then left, then right, from the shared random source) unless the last
    /// draw is less than `noiseInterval` of playback away from `newTime`; the first call always draws.
    /// Percentage-based values are scaled by `noiseAtTime`, the channel's value at `newTime`.
    void CalculateNewNoise(float newTime, float noiseAtTime);

    /// The base value moved towards the motor's own value by `splitStrength` (taken as 0..1).
    float left() const;
    float right() const;

    RumbleNoise rumbleNoise;
    bool requiresInitialRandom = true;
    /// Playback seconds of the last draw.
    float lastSampleTime = 0.0f;
    float baseValue = 0.0f;
    float leftValue = 0.0f;
    float rightValue = 0.0f;
};

}  // namespace holms
