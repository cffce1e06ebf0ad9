#pragma once

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/BlendInCameraDeltas.h"
#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/core/Behaviour.h"

namespace holms
{
/// Leans the camera while the player pushes against a time block: a camera offset blends in with the
/// smoothed strength of the elastic push-back.
class TimeCanvas : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("editorViz", editorViz);
        v("lerpSpeed", lerpSpeed);
        v("currentForce", currentForce);
        v("dep_focusPowah", dep_focusPowah);
        v("cameraFocus", cameraFocus);
    }

    /// Copy of `currentForce` for the editor.
    float editorViz = 0.0f;
    /// Per second.
    float lerpSpeed = 3.0f;
    /// The smoothed push-back strength: the camera offset's weight.
    float currentForce = 0.0f;
    /// Superseded settings; moved into `cameraFocus` once, outside play.
    GlobalCameraControllerSettings::FocusCameraSettings dep_focusPowah;
    BlendInCameraDeltas cameraFocus;
};

}  // namespace holms
