/*
 * Keeps a motor's channels in range by sending every new value, mixed ones included, through one
 * clamping helper.
 */
#include "input/VibrationValue.h"

#include <algorithm>
#include <cmath>

#include "input/VibrationSample.h"

namespace holms
{
namespace
{
float Clamped(float value, float min, float max, float ifNotANumber)
{
    // The test for NaN is needed because comparisons with NaN are false, so a clamp alone would
    // not replace it.
    return std::isnan(value) ? ifNotANumber : std::clamp(value, min, max);
}
}  // namespace

void VibrationValue::amp(float value)
{
    _amp = Clamped(value, 0.0f, 1.0f, 0.0f);
}

void VibrationValue::hiAmp(float value)
{
    _hiAmp = Clamped(value, 0.0f, 1.0f, 0.0f);
}

void VibrationValue::loAmp(float value)
{
    _loAmp = Clamped(value, 0.0f, 1.0f, 0.0f);
}

void VibrationValue::hiFreq(float value)
{
    _hiFreq = Clamped(value, VibrationSample::MIN_HI_FREQ, VibrationSample::MAX_HI_FREQ,
                      VibrationSample::MID_HI_FREQ);
}

void VibrationValue::loFreq(float value)
{
    _loFreq = Clamped(value, VibrationSample::MIN_LO_FREQ, VibrationSample::MAX_LO_FREQ,
                      VibrationSample::MID_LO_FREQ);
}

void VibrationValue::Reset()
{
    *this = VibrationValue();
}

void VibrationValue::Add(const VibrationValue& other)
{
    // The sums go through the setters, so 0.7 + 0.6 is stored as 1.
    amp(_amp + other._amp);
    hiAmp(_hiAmp + other._hiAmp);
    loAmp(_loAmp + other._loAmp);
    // The frequencies ignore the amplitudes: a silent value at 320 still raises a strong one at
    // 200.
    hiFreq(std::max(_hiFreq, other._hiFreq));
    loFreq(std::min(_loFreq, other._loFreq));
}

}  // namespace holms
