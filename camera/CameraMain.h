#pragma once

#include <vector>

#include "camera/aspect/CameraAllowableAspectRatio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "rendering/quality/ResolutionScale.h"

namespace holms
{
class GlobalCameraControllerSettings;

/// The component on the engine's main camera. It keeps the picture within the allowed aspect ratios (a
/// centred viewport, with a black clearing camera drawn behind it), keeps its child cameras in step and
/// picks the per-resolution effect data for its pixel count every frame.
class CameraMain : public engine::Behaviour
{
public:
    void Awake() override;
    /// In play the first frame draws nothing: the camera's mask and clearing are restored at its end.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The registered main camera component. With none registered and an engine main camera present, one
    /// is taken or added on that camera's object and registered; null without a main camera.
    static CameraMain* instance();
    static bool isCameraEnabled() { return _isCameraEnabled; }
    /// Stored for every later main camera, and applied to the registered one's camera.
    static void isCameraEnabled(bool value);
    /// The effect data the main camera chose for the screen this frame (the default data until then).
    static const ResolutionScale::ResolutionScaleData& activeResolution();

    /// The camera settings' limits for the current screen shape.
    const CameraAllowableAspectRatio& allowableAspectRatio();
    /// The child object "ClearingCamera"'s camera, found or created on first use: clears to black behind
    /// every other camera and draws nothing else.
    engine::Camera* clearingCamera();
    /// The main camera and the child cameras, highest depth first. Valid until a camera is destroyed.
    std::vector<engine::Camera*> GetOrderedCameras() const;

    /// The viewport that keeps a screen of `currentRatio` within the limits: pillars left and right when
    /// wider than `maxRatio`, bars top and bottom when narrower than `minRatio`; true when it had to
    /// clamp. A limit whose ratio is 0 (a record without a width or height) does not limit.
    static bool GetClampedCameraRect(float currentRatio,
                                     const CameraAllowableAspectRatio::AspectRatio& maxRatio,
                                     const CameraAllowableAspectRatio::AspectRatio& minRatio,
                                     engine::Rect& rect);

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam);
        v("childCameras", childCameras);
        v("resolutionData", resolutionData);
    }

    engine::Ref<engine::Camera> cam;
    /// Extra cameras that draw with the main one; entries may be none.
    std::vector<engine::Ref<engine::Camera>> childCameras;
    /// Loaded by its type name on first use when not set.
    engine::Ref<ResolutionScale> resolutionData;

    static constexpr const char* kClearingCameraName = "ClearingCamera";
    /// Below every other camera.
    static constexpr float kClearingCameraDepth = -100000.0f;

private:
    engine::Routine DrawNothingThisFrame();

    static inline bool _isCameraEnabled = true;
    static inline engine::Ref<CameraMain> _instance;

    engine::Ref<GlobalCameraControllerSettings> _globalCameraSettings;
    engine::Ref<engine::Camera> _clearingCamera;
};

}  // namespace holms
