#pragma once

#include <string>

#include "camera/director/CameraPriorityLayer.h"
#include "camera/settings/CameraSettings.h"
#include "camera/shots/CameraShot.h"
#include "camera/shots/ICameraShotProvider.h"
#include "engine/core/Behaviour.h"

namespace holms
{
class CameraControllerSettings;

/// A scene shot that code can adjust: a settings delta added on top, and framing offsets of its own
/// for a portrait screen.
class CustomCameraShotData : public engine::Behaviour, public ICameraShotProvider
{
public:
    CameraPriorityLayer priority() const override { return _priority; }
    bool GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight) override;
    std::string name() const override;

    /// Whether the component had a shot. A shot is a value here, so there always is one.
    bool Validate() const { return true; }
    void OverrideCameraSettings(CameraControllerSettings* asset);
    /// Stores the delta and starts adding it.
    void ApplyCameraDelta(const CameraSettings& settings);
    /// Stops adding the delta; it stays stored.
    void ClearCameraDelta() { addCameraDelta = false; }

    template <class V>
    void Fields(V& v)
    {
        v("_priority", _priority);
        v("shotInfo", shotInfo);
        v("addCameraDelta", addCameraDelta);
        v("addCameraSettings", addCameraSettings);
        v("weight", weight);
        v("doPortraitOffsetOverride", doPortraitOffsetOverride);
        v("portraitLateralOffsetOverride", portraitLateralOffsetOverride);
        v("portraitVerticalOffsetOverride", portraitVerticalOffsetOverride);
    }

    CameraPriorityLayer _priority = CameraPriorityLayer::Default;
    CameraShot shotInfo;
    bool addCameraDelta = false;
    CameraSettings addCameraSettings = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);
    float weight = 0.0f;
    bool doPortraitOffsetOverride = false;
    float portraitLateralOffsetOverride = 0.0f;
    float portraitVerticalOffsetOverride = 0.0f;
};

}  // namespace holms
