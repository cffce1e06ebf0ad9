/*
 * Sets the local rotation from a clock by easing between key frames. Nothing accumulates, so the
 * same reading gives the same angle whichever way the clock moves.
 */
#include "stagetime/animation/KeyFramedSpin.h"

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void KeyFramedSpin::Update()
{
    GetTransform()->SetLocalRotation(
        engine::QuaternionAngleAxis(CalculateRotation(TimeTypeUtils::GetTime(timeType)), axis));
}

float KeyFramedSpin::CalculateRotation(float time) const
{
    if (keyFrames.empty())
        return 0.0f;
    if (time <= keyFrames.front().time)
        return keyFrames.front().rot;
    if (time >= keyFrames.back().time)
        return keyFrames.back().rot;
    // Finds the first key later than `time`, which relies on the keys being sorted by time.
    for (size_t i = 1; i < keyFrames.size(); ++i)
    {
        const RotationKeyFrame& a = keyFrames[i - 1];
        const RotationKeyFrame& b = keyFrames[i];
        if (time >= b.time)
            continue;
        // Two keys at one time would divide by zero; the later key's angle is already due.
        const float span = b.time - a.time;
        const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
        // With 0 degrees at 2 s and 90 at 4 s, a time of 3 gives `u` 0.5, and a linear curve 45
        // degrees.
        return a.rot + (b.rot - a.rot) * easeCurve.Evaluate(u);
    }
    return keyFrames.back().rot;
}

}  // namespace holms
