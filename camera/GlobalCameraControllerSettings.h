#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/SingletonDataAsset.h"

namespace holms
{
class CameraControllerSettings;

/// The game-wide camera settings asset.
class GlobalCameraControllerSettings : public SingletonDataAsset<GlobalCameraControllerSettings>
{
public:
    /// A focus take-over: stage time is held while a focus camera blends in and out.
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

        engine::Ref<CameraControllerSettings> focusCamera;
        /// Real seconds that stage time is held.
        float pauseTime = 1.0f;
        /// Add the focus camera's settings to the view (when the asset has a base) rather than replace.
        bool applyAdditively = true;
        /// Override power over the focus's progress: in, peak at half time, out.
        engine::AnimationCurve cameraBlendCurve;
    };

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings);
        v("focusCamera", focusCamera);
        v("mapFocusCamera", mapFocusCamera);
    }

    /// The game's default camera settings.
    engine::Ref<CameraControllerSettings> settings;
    /// The focus take-over in levels.
    FocusCameraSettings focusCamera;
    /// The focus take-over on the overworld map.
    FocusCameraSettings mapFocusCamera;
};

}  // namespace holms
