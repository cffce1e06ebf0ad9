#pragma once

#include <cstdint>

#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraSettings.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/FloatRange.h"

namespace holms
{

/// Where a Holm's pause camera orbits and how its shot is framed. One per Holm.
class PauseCameraData
{
public:
    /// A hash of the fields that place and frame the shot (not the height or local-position ones); equal
    /// data hashes equal, and a change of any of those fields almost surely changes it.
    int32_t GetHashCode() const;

    template <class V>
    void Fields(V& v)
    {
        v("centerPosition", centerPosition);
        v("useHeightFromCharacters", useHeightFromCharacters);
        v("validHeightRange", validHeightRange);
        v("rotationOffset", rotationOffset);
        v("loopTime", loopTime);
        v("applyCameraLocalPos", applyCameraLocalPos);
        v("cameraLocalPos", cameraLocalPos);
        v("useSpecificCameraData", useSpecificCameraData);
        v("addCameraDelta", addCameraDelta);
        v("addCameraSettings", addCameraSettings);
        v("doPortraitOffsetOverride", doPortraitOffsetOverride);
        v("portraitLateralOffsetOverride", portraitLateralOffsetOverride);
        v("portraitVerticalOffsetOverride", portraitVerticalOffsetOverride);
    }

    /// The orbit pivot's local position.
    engine::Vector3 centerPosition{0.0f};
    /// Take the pivot's height from the midpoint of the two characters.
    bool useHeightFromCharacters = false;
    /// The pivot's height is clamped into it (either way round).
    FloatRange validHeightRange{-1000.0f, 1000.0f};
    /// The pivot's yaw, degrees.
    float rotationOffset = 0.0f;
    /// Seconds per orbit.
    float loopTime = 10.0f;
    bool applyCameraLocalPos = false;
    /// The pause shot object's local position, when `applyCameraLocalPos`.
    engine::Vector3 cameraLocalPos{0.0f};
    /// The pause shot's settings; none keeps the shot's own.
    engine::Ref<CameraControllerSettings> useSpecificCameraData;
    bool addCameraDelta = false;
    CameraSettings addCameraSettings = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);
    bool doPortraitOffsetOverride = true;
    float portraitLateralOffsetOverride = 0.0f;
    float portraitVerticalOffsetOverride = 0.0f;
};

}  // namespace holms
