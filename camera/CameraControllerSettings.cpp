/*
 * Works out a settings asset's final values by recursing to the root of its chain of bases, then
 * adding each asset's own settings on the way back.
 */
#include "camera/CameraControllerSettings.h"

#include "foundation/MathUtils.h"

namespace holms
{
namespace
{
// Guards against a chain of bases that loops back on itself.
constexpr int kMaxBaseDepth = 32;

bool IsEmptyRange(const FloatRange& range)
{
    return MathUtils::AlmostZero(range.from) && MathUtils::AlmostZero(range.to);
}

CameraSettings Effective(CameraControllerSettings& asset, int depth)
{
    CameraControllerSettings* base = asset.baseSettings.Get();
    // An asset that is its own base stops at depth 32, after its settings have been counted 33
    // times.
    if (!base || depth >= kMaxBaseDepth)
    {
        // The default range is written into the root asset itself, so it remains after the call.
        if (IsEmptyRange(asset.cameraSettings.minMaxDistanceFromYaw))
            asset.cameraSettings.minMaxDistanceFromYaw = FloatRange(5.0f, 100.0f);
        return asset.cameraSettings;
    }
    return CameraSettings::Add(Effective(*base, depth + 1), asset.cameraSettings);
}
}  // namespace

CameraSettings CameraControllerSettings::GetCameraSettings()
{
    return Effective(*this, 0);
}

CameraSettings CameraControllerSettings::Lerp(const CameraControllerSettings& a,
                                              const CameraControllerSettings& b, float t)
{
    // Blends the two assets' own settings; their bases are not added in.
    return CameraSettings::Lerp(a.cameraSettings, b.cameraSettings, t);
}

}  // namespace holms
