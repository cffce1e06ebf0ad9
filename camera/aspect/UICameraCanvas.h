#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace holms
{
class GlobalCameraControllerSettings;

/// A canvas drawn by the UI camera, whose scaler matches width or height by the screen's aspect within
/// the allowed UI ratios.
class UICameraCanvas : public engine::Behaviour
{
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// The scaler's width-or-height match for the screen now: a portrait screen takes the settings'
    /// match; a landscape one 1 at or above the widest UI ratio, 0 at or below the narrowest, linear
    /// between.
    float GetWidthHeightScale();

private:
    void TakeUICamera();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<GlobalCameraControllerSettings> _globalCameraSettings;
};

}  // namespace holms
