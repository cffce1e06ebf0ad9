/*
 * Converts volumes both ways: linear 0.5 is about -6 dB, and zero is raised to the floor because
 * its logarithm is not finite.
 */
#include "audio/AudioUtility.h"

#include <algorithm>
#include <cmath>

namespace holms
{
float AudioUtility::DecibelsToLinearVolume(float decibels)
{
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioUtility::LinearToDecibelsVolume(float linear)
{
    return 20.0f * std::log10(std::max(linear, LOWEST_ALLOWED_LINEAR_VOLUME));
}

}  // namespace holms
