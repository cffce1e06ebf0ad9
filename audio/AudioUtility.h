#pragma once

namespace holms
{
/// Conversions between linear volumes (0..1) and mixer decibels.
struct AudioUtility
{
    /// The floor of every linear-to-decibel conversion, so silence is -80 dB.
    static constexpr float LOWEST_ALLOWED_LINEAR_VOLUME = 0.0001f;

    /// 10^(decibels / 20).
    static float DecibelsToLinearVolume(float decibels);
    /// 20 × log10(max(linear, 0.0001)).
    static float LinearToDecibelsVolume(float linear);
};

}  // namespace holms
