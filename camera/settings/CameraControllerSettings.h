#pragma once

#include "camera/settings/CameraSettings.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "stagetime/controllers/ICameraSettingsAsset.h"

namespace holms
{
/// A camera-settings asset: its own values, optionally on top of a base asset, so assets form chains of
/// deltas. Its effective settings are its base's effective settings plus its own.
class CameraControllerSettings : public engine::DataAsset, public ICameraSettingsAsset
{
public:
    /// The effective settings. An asset without a base whose distance range is 0..0 has it repaired to
    /// 5..100 (and stored) the first time this is read.
    CameraSettings GetCameraSettings();
    /// Replaces the own values.
    void SetCameraSettings(const CameraSettings& settings) { cameraSettings = settings; }
    /// The own values only.
    const CameraSettings& RawSettings() const { return cameraSettings; }
    /// The own values plus `other`.
    CameraSettings AddTo(const CameraSettings& other) const
    {
        return CameraSettings::Add(cameraSettings, other);
    }
    /// `CameraSettings::Lerp` of the two assets' own values.
    static CameraSettings Lerp(const CameraControllerSettings& a, const CameraControllerSettings& b, float t);

    template <class V>
    void Fields(V& v)
    {
        v("baseSettings", baseSettings);
        v("cameraSettings", cameraSettings);
    }

    engine::Ref<CameraControllerSettings> baseSettings;
    CameraSettings cameraSettings;
};

}  // namespace holms
