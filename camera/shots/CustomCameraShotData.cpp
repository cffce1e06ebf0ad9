/*
 * Builds the offered shot in layers on each call: the authored shot, then the optional delta, then
 * the portrait offsets. The stored shot is not altered by this, so clearing the delta brings the
 * authored framing back.
 */
#include "camera/shots/CustomCameraShotData.h"

#include "camera/settings/CameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace holms
{
bool CustomCameraShotData::GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight)
{
    outWeight = IsActiveAndEnabled() ? weight : 0.0f;
    shot = shotInfo.GetSnapshot();
    if (addCameraDelta)
        shot = shot.ApplyCameraSettingsDelta(addCameraSettings);
    // Comes after the delta because it replaces the two offsets instead of adding to them, so the
    // delta's share of them is lost in portrait. A square screen does not count as portrait.
    if (doPortraitOffsetOverride && engine::Screen::GetWidth() < engine::Screen::GetHeight())
    {
        CameraSettings settings = shot.cameraSettings();
        settings.baseCameraLateralOffset = portraitLateralOffsetOverride;
        settings.baseCameraVerticalOffset = portraitVerticalOffsetOverride;
        shot = shot.WithCameraSettings(settings);
    }
    return outWeight > 0.0f && shotInfo.IsValid();
}

std::string CustomCameraShotData::name() const
{
    return GetGameObject()->GetName();
}

void CustomCameraShotData::OverrideCameraSettings(CameraControllerSettings* asset)
{
    shotInfo.cameraSettings = asset;
}

// A second call replaces the stored delta; deltas do not pile up.
void CustomCameraShotData::ApplyCameraDelta(const CameraSettings& settings)
{
    addCameraSettings = settings;
    addCameraDelta = true;
}

}  // namespace holms
