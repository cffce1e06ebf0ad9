/*
 * Finds which recorded snapshot belongs to a clock value, and tells whether two clock values share
 * a step. Both methods count steps of secondsBetweenEmissions from startStageTime, so a caller can
 * tick within a step and look up a new snapshot on leaving it.
 */
#include "stagetime/particles/RecordedParticleLoop.h"

#include <algorithm>
#include <cmath>

namespace holms
{
float RecordedParticleLoop::GetFrameForStageTime(float stageTime, const RecordedParticleEmissionFrame*& frame,
                                                 const RecordedParticleEmissionFrame*& collisionFrame) const
{
    frame = nullptr;
    collisionFrame = nullptr;
    const float t = stageTime - startStageTime;
    const auto n = static_cast<int64_t>(recordedFrames.size());
    // Written as negated comparisons so that NaN is turned away too.
    if (!(t >= 0.0f) || n == 0 || !(secondsBetweenEmissions > 0.0f))
        return 0.0f;

    // The cap keeps the quotient within int64_t before the cast.
    auto k =
        static_cast<int64_t>(std::min(std::floor(static_cast<double>(t) / secondsBetweenEmissions), 1e15));
    // With an intro only the second half repeats. A one-frame intro would repeat nothing, so at least
    // the last frame does.
    const int64_t period = hasNonLoopingIntro ? std::max<int64_t>(1, n / 2) : n;
    // With 8 frames and an intro the period is 4, so step 10 gives 4 + (10 - 4) % 4 = 6; without
    // an intro it gives 2.
    if (k >= n)
        k = (n - period) + (k - (n - period)) % period;

    frame = &recordedFrames[static_cast<size_t>(k)];
    if (k < static_cast<int64_t>(recordedCollisionFrames.size()))
        collisionFrame = &recordedCollisionFrames[static_cast<size_t>(k)];
    return std::fmod(t, secondsBetweenEmissions);
}

bool RecordedParticleLoop::IsSameFrameSteppingForwards(float newStageTime, float previousStageTime) const
{
    if (!(newStageTime > previousStageTime) || newStageTime < startStageTime ||
        previousStageTime < startStageTime || !(secondsBetweenEmissions > 0.0f))
        return false;
    // Steps are compared before wrapping, so a jump of a whole loop counts as a new step.
    return std::floor((newStageTime - startStageTime) / secondsBetweenEmissions) ==
           std::floor((previousStageTime - startStageTime) / secondsBetweenEmissions);
}

}  // namespace holms
