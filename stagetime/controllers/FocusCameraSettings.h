#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "stagetime/controllers/ICameraSettingsAsset.h"

namespace holms
{
/// A focus take-over: stage time is held while a focus camera blends in and out. The global camera
/// settings name it `GlobalCameraControllerSettings::FocusCameraSettings`.
class FocusCameraSettings
{
public:
    FocusCameraSettings();

    /// Pushes a focus stage-time controller for these settings on the stage time manager;
    /// `onFinished` is raised when it is done (dropped if `owner` is destroyed first).
    void TakeOverHolmCameraAndInput(std::function<void()> onFinished = {},
                                    const engine::Object* owner = nullptr) const;

    template <class V>
    void Fields(V& v)
    {
        v("focusCamera", focusCamera);
        v("pauseTime", pauseTime);
        v("applyAdditively", applyAdditively);
        v("cameraBlendCurve", cameraBlendCurve);
    }

    /// The camera's settings asset (`CameraControllerSettings`).
    engine::Ref<ICameraSettingsAsset> focusCamera;
    /// Real seconds that stage time is held.
    float pauseTime = 1.0f;
    /// Add the focus camera's settings to the view (when the asset has a base) rather than replace.
    bool applyAdditively = true;
    /// Override power over the focus's progress: in, peak at half time, out.
    engine::AnimationCurve cameraBlendCurve;
};

}  // namespace holms
