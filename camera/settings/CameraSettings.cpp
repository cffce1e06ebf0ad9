/*
 * Blends, sums and scales whole sets of camera parameters. Zip walks the numeric fields and
 * applies the operation it is given; each caller then sets the flags and overrides the fields that
 * need another rule. AddWeighted is built from Multiply and Add, so it inherits the exceptions of
 * both. The inputs are left untouched and a new value is returned.
 */
#include "camera/settings/CameraSettings.h"

#include <algorithm>
#include <limits>

#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
// Applies `op` to every number of the two settings (each end of a range, each component of a vector)
// and returns the results; the flags are left to the caller.
template <class Op>
CameraSettings Zip(const CameraSettings& a, const CameraSettings& b, Op op)
{
    const auto range = [&op](const FloatRange& x, const FloatRange& y)
    { return FloatRange(op(x.from, y.from), op(x.to, y.to)); };
    const auto vector = [&op](const engine::Vector3& x, const engine::Vector3& y)
    { return engine::Vector3(op(x.x, y.x), op(x.y, y.y), op(x.z, y.z)); };

    // A numeric field missing from this list would keep its default in each blend, sum and
    // product, whatever a and b hold. The flags stay NONE until the caller sets them.
    CameraSettings r;
    r.axesDampSeconds = op(a.axesDampSeconds, b.axesDampSeconds);
    r.rotationSpeedLimit = op(a.rotationSpeedLimit, b.rotationSpeedLimit);
    r.trackingPosDampSeconds = op(a.trackingPosDampSeconds, b.trackingPosDampSeconds);
    r.pivotPitch = op(a.pivotPitch, b.pivotPitch);
    r.pivotRoll = op(a.pivotRoll, b.pivotRoll);
    r.cameraFieldOfView = op(a.cameraFieldOfView, b.cameraFieldOfView);
    r.baseCameraDistance = op(a.baseCameraDistance, b.baseCameraDistance);
    r.nearClipDistanceRatio = op(a.nearClipDistanceRatio, b.nearClipDistanceRatio);
    r.baseCameraLateralOffset = op(a.baseCameraLateralOffset, b.baseCameraLateralOffset);
    r.baseCameraVerticalOffset = op(a.baseCameraVerticalOffset, b.baseCameraVerticalOffset);
    r.basePivotYaw = op(a.basePivotYaw, b.basePivotYaw);
    r.minMaxDistanceFromYaw = range(a.minMaxDistanceFromYaw, b.minMaxDistanceFromYaw);
    r.portraitLateralOffset = op(a.portraitLateralOffset, b.portraitLateralOffset);
    r.portraitHorizontalFOV = op(a.portraitHorizontalFOV, b.portraitHorizontalFOV);
    r.weightForHorzFOV = op(a.weightForHorzFOV, b.weightForHorzFOV);
    // This rule is a float, not a switch, so it blends too: halfway between 0 and 1 it is 0.5.
    r.useMinimumSquareRule = op(a.useMinimumSquareRule, b.useMinimumSquareRule);
    r.bokehFocusOffset = op(a.bokehFocusOffset, b.bokehFocusOffset);
    r.bokehFStop = op(a.bokehFStop, b.bokehFStop);
    r.bokehFocalLength = op(a.bokehFocalLength, b.bokehFocalLength);
    r.audioDistFromTarget = op(a.audioDistFromTarget, b.audioDistFromTarget);
    r.noiseStrength = op(a.noiseStrength, b.noiseStrength);
    r.noiseWanderRate = op(a.noiseWanderRate, b.noiseWanderRate);
    r.noiseTranslation = vector(a.noiseTranslation, b.noiseTranslation);
    r.noiseRotationAmount = vector(a.noiseRotationAmount, b.noiseRotationAmount);
    r.lookAtLerpSpeed = op(a.lookAtLerpSpeed, b.lookAtLerpSpeed);
    r.lookAtStrengthPitch = op(a.lookAtStrengthPitch, b.lookAtStrengthPitch);
    r.lookAtStrengthYaw = op(a.lookAtStrengthYaw, b.lookAtStrengthYaw);
    r.lookAtMaxPitch = op(a.lookAtMaxPitch, b.lookAtMaxPitch);
    r.lookAtMaxYaw = op(a.lookAtMaxYaw, b.lookAtMaxYaw);
    r.pitchModRange = range(a.pitchModRange, b.pitchModRange);
    r.yawModRange = range(a.yawModRange, b.yawModRange);
    r.zoomModRange = range(a.zoomModRange, b.zoomModRange);
    r.dontRenderBehindDistanceOffsetFrom15 =
        op(a.dontRenderBehindDistanceOffsetFrom15, b.dontRenderBehindDistanceOffsetFrom15);
    return r;
}
}  // namespace

CameraSettings CameraSettings::Lerp(const CameraSettings& a, const CameraSettings& b, float t)
{
    // At either end one side is returned whole, so the other side's flags are not mixed in and the
    // portrait rule below is not applied. Zero and negative t end here.
    if (t <= std::numeric_limits<float>::denorm_min())
        return a;
    if (t >= 1.0f)
        return b;
    CameraSettings r = Zip(a, b, [t](float x, float y) { return x * (1.0f - t) + y * t; });
    // A weight near 0 in a means its portrait field of view carries no weight, so blending from it
    // would distort b's. With 0 in a, 40 in b and t = 0.25 the blend would give 10; the result is
    // 40 instead. The weight itself still blends.
    if (MathUtils::AlmostZero(a.weightForHorzFOV))
        r.portraitHorizontalFOV = b.portraitHorizontalFOV;
    // Flags have no halfway value, so strictly between the ends both sides' flags hold: 32 and 128
    // give 160.
    r.circularLerping = a.circularLerping | b.circularLerping;
    return r;
}

CameraSettings CameraSettings::Add(const CameraSettings& a, const CameraSettings& b)
{
    // Defaults are summed like other values, so a delta left at its defaults is not neutral: it
    // adds 30 to the field of view and 30 to the distance. A neutral delta needs zeros.
    CameraSettings r = Zip(a, b, [](float x, float y) { return x + y; });
    // Two ratios of 0.01 stay 0.01 instead of doubling; b can raise the ratio but not lower it.
    r.nearClipDistanceRatio = std::max(a.nearClipDistanceRatio, b.nearClipDistanceRatio);
    r.circularLerping = a.circularLerping | b.circularLerping;
    return r;
}

CameraSettings CameraSettings::AddWeighted(const CameraSettings& a, const CameraSettings& b, float multiplier)
{
    // Scaling comes before the near-clip maximum, so a ratio of 0.04 in b at multiplier 0.5
    // competes as 0.02. Flags are not scaled: even a multiplier of 0 brings in b's flags.
    return Add(a, Multiply(b, multiplier));
}

CameraSettings CameraSettings::Multiply(const CameraSettings& a, float factor)
{
    // Zip needs two inputs, so a is passed twice and the second number is ignored.
    CameraSettings r = Zip(a, a, [factor](float x, float) { return x * factor; });
    r.circularLerping = a.circularLerping;
    return r;
}

}  // namespace holms
