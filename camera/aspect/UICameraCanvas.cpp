/*
 * Ties a canvas to the UI camera and keeps its scaler's match in step with the screen's shape. The
 * camera is taken at enable and again at start, while the match is worked out afresh on every
 * update as long as a UI camera exists. Components and settings are looked up once and then kept.
 */
#include "camera/aspect/UICameraCanvas.h"

#include "camera/aspect/UICamera.h"
#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/input/Screen.h"

namespace holms
{
void UICameraCanvas::Start()
{
    TakeUICamera();
}

void UICameraCanvas::OnEnable()
{
    TakeUICamera();
}

void UICameraCanvas::TakeUICamera()
{
    if (!_canvas)
        _canvas = GetComponent<engine::Canvas>();
    engine::Canvas* canvas = _canvas.Get();
    const UICamera* uiCamera = UICamera::instance();
    // A world camera that is already set is kept.
    if (canvas && uiCamera && !canvas->worldCamera)
        canvas->worldCamera = uiCamera->Camera();
}

void UICameraCanvas::Update()
{
    if (!UICamera::HasInstance())
        return;
    if (!_canvasScaler)
        _canvasScaler = GetComponent<engine::CanvasScaler>();
    if (engine::CanvasScaler* scaler = _canvasScaler.Get())
        scaler->matchWidthOrHeight = GetWidthHeightScale();
}

float UICameraCanvas::GetWidthHeightScale()
{
    if (!_globalCameraSettings)
        _globalCameraSettings = GlobalCameraControllerSettings::instance();
    const GlobalCameraControllerSettings* settings = _globalCameraSettings.Get();
    const CameraAllowableAspectRatio allowable =
        settings ? settings->allowableAspectRatio() : CameraAllowableAspectRatio{};
    const float aspect =
        static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
    if (aspect < 1.0f)
        return allowable.matchWidthOrHeight;
    const float widest = allowable.maxRatioUI.ratio();
    const float narrowest = allowable.minRatioUI.ratio();
    // These two returns also protect the division below: if both ratios are equal, or both 0 for
    // want of settings, one of them is taken first.
    if (aspect >= widest)
        return 1.0f;
    if (aspect <= narrowest)
        return 0.0f;
    // With limits of 4:3 and 16:9, a 3:2 screen gives 0.375.
    return (aspect - narrowest) / (widest - narrowest);
}

}  // namespace holms
