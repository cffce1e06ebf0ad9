#pragma once

#include "input/VibrationValue.h"

namespace holms
{
/// One rumble frame for a pad: what its left and its right motor are asked to do.
class VibrationSample
{
public:
    /// Both sides back to `VibrationValue::Reset`.
    void Reset();
    /// Each right channel from the left one, through the clamping setters.
    void CopyLeftToRight();
    /// Mixes `other` in, side by side (`VibrationValue::Add`).
    void Add(const VibrationSample& other);

    static constexpr float MIN_LO_FREQ = 40.0f;
    static constexpr float MID_LO_FREQ = 160.0f;
    static constexpr float MAX_LO_FREQ = 640.0f;
    static constexpr float MIN_HI_FREQ = 80.0f;
    static constexpr float MID_HI_FREQ = 320.0f;
    static constexpr float MAX_HI_FREQ = 1280.0f;

    VibrationValue left;
    VibrationValue right;
};

}  // namespace holms
