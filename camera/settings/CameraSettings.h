#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// One full set of camera parameters, as the camera rig reads them. Shots, settings assets and deltas
/// all carry one; the director blends and adds them field by field. Angles in degrees, distances in
/// world units, times in seconds.
struct CameraSettings
{
    /// Flags that pick the circular transition blend (height and rotation easing, forced turn direction).
    enum class CircularLerping : int32_t
    {
        NONE = 0,
        HeightEaseIn = 2,
        HeightEaseOut = 4,
        HeightEaseInOut = 6,
        HeightMask = 6,
        RotationEaseIn = 32,
        RotationEaseOut = 64,
        RotationEaseInOut = 96,
        RotationMask = 96,
        ForceRotForwards = 128,
        ForceRotBackwards = 256,
        ForceMask = 384,
        ForceAnyRotation = 384,
    };

    /// The default values of every field.
    static CameraSettings Default() { return CameraSettings(); }

    /// Field by field from a (t at most the smallest float) to b (t at least 1), unclamped between; the
    /// portrait field of view jumps to b's when a does not weigh it. The flags are or-ed.
    static CameraSettings Lerp(const CameraSettings& a, const CameraSettings& b, float t);
    /// Field by field sums, except the near-clip ratio, which is the larger; the flags are or-ed.
    static CameraSettings Add(const CameraSettings& a, const CameraSettings& b);
    CameraSettings Add(const CameraSettings& other) const { return Add(*this, other); }
    /// Add(a, Multiply(b, multiplier)).
    static CameraSettings AddWeighted(const CameraSettings& a, const CameraSettings& b, float multiplier);
    /// Every number scaled, the near-clip ratio included; the flags unchanged.
    static CameraSettings Multiply(const CameraSettings& a, float factor);
    /// B * t + A * (1 - t), unclamped.
    static float FastLerp(float A, float B, float t) { return B * t + A * (1.0f - t); }
    static engine::Vector3 FastLerp(const engine::Vector3& A, const engine::Vector3& B, float t)
    {
        return B * t + A * (1.0f - t);
    }

    template <class V>
    void Fields(V& v)
    {
        v("axesDampSeconds", axesDampSeconds);
        v("rotationSpeedLimit", rotationSpeedLimit);
        v("trackingPosDampSeconds", trackingPosDampSeconds);
        v("pivotPitch", pivotPitch);
        v("pivotRoll", pivotRoll);
        v("cameraFieldOfView", cameraFieldOfView);
        v("baseCameraDistance", baseCameraDistance);
        v("nearClipDistanceRatio", nearClipDistanceRatio);
        v("baseCameraLateralOffset", baseCameraLateralOffset);
        v("baseCameraVerticalOffset", baseCameraVerticalOffset);
        v("basePivotYaw", basePivotYaw);
        v("minMaxDistanceFromYaw", minMaxDistanceFromYaw);
        v("portraitLateralOffset", portraitLateralOffset);
        v("portraitHorizontalFOV", portraitHorizontalFOV);
        v("weightForHorzFOV", weightForHorzFOV);
        v("useMinimumSquareRule", useMinimumSquareRule);
        v("bokehFocusOffset", bokehFocusOffset);
        v("bokehFStop", bokehFStop);
        v("bokehFocalLength", bokehFocalLength);
        v("audioDistFromTarget", audioDistFromTarget);
        v("noiseStrength", noiseStrength);
        v("noiseWanderRate", noiseWanderRate);
        v("noiseTranslation", noiseTranslation);
        v("noiseRotationAmount", noiseRotationAmount);
        v("lookAtLerpSpeed", lookAtLerpSpeed);
        v("lookAtStrengthPitch", lookAtStrengthPitch);
        v("lookAtStrengthYaw", lookAtStrengthYaw);
        v("lookAtMaxPitch", lookAtMaxPitch);
        v("lookAtMaxYaw", lookAtMaxYaw);
        v("pitchModRange", pitchModRange);
        v("yawModRange", yawModRange);
        v("zoomModRange", zoomModRange);
        v("dontRenderBehindDistanceOffsetFrom15", dontRenderBehindDistanceOffsetFrom15);
        v("circularLerping", circularLerping);
    }

    float axesDampSeconds = 1.0f;
    float rotationSpeedLimit = 100.0f;
    float trackingPosDampSeconds = 0.125f;
    float pivotPitch = -8.0f;
    float pivotRoll = 0.0f;
    float cameraFieldOfView = 30.0f;
    float baseCameraDistance = 30.0f;
    float nearClipDistanceRatio = 0.01f;
    float baseCameraLateralOffset = 0.0f;
    float baseCameraVerticalOffset = 0.0f;
    float basePivotYaw = 0.0f;
    FloatRange minMaxDistanceFromYaw{5.0f, 100.0f};
    float portraitLateralOffset = 0.0f;
    float portraitHorizontalFOV = 0.0f;
    float weightForHorzFOV = 0.0f;
    float useMinimumSquareRule = 0.0f;
    float bokehFocusOffset = 0.0f;
    float bokehFStop = 3.0f;
    float bokehFocalLength = 0.05f;
    float audioDistFromTarget = 5.0f;
    float noiseStrength = 0.0f;
    float noiseWanderRate = 0.1f;
    engine::Vector3 noiseTranslation{1.0f, 1.0f, 1.0f};
    engine::Vector3 noiseRotationAmount{30.0f, 0.0f, 10.0f};
    float lookAtLerpSpeed = 12.0f;
    float lookAtStrengthPitch = 0.0f;
    float lookAtStrengthYaw = 0.0f;
    float lookAtMaxPitch = 25.0f;
    float lookAtMaxYaw = 20.0f;
    FloatRange pitchModRange{0.0f, 0.0f};
    FloatRange yawModRange{0.0f, 0.0f};
    FloatRange zoomModRange{0.0f, 0.0f};
    float dontRenderBehindDistanceOffsetFrom15 = 0.0f;
    CircularLerping circularLerping = CircularLerping::NONE;
};
ENUM_NAMES(CameraSettings::CircularLerping, NONE, HeightEaseIn, HeightEaseOut, HeightEaseInOut, HeightMask,
           RotationEaseIn, RotationEaseOut, RotationEaseInOut, RotationMask, ForceRotForwards,
           ForceRotBackwards, ForceMask, ForceAnyRotation)

constexpr CameraSettings::CircularLerping operator|(CameraSettings::CircularLerping a,
                                                    CameraSettings::CircularLerping b)
{
    return static_cast<CameraSettings::CircularLerping>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr CameraSettings::CircularLerping operator&(CameraSettings::CircularLerping a,
                                                    CameraSettings::CircularLerping b)
{
    return static_cast<CameraSettings::CircularLerping>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace holms
