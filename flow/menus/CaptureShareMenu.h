#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine
{
class GameObject;
}

namespace holms
{
class CanvasGroupShowHideAnimator;
class CaptureShareCamera;
class CaptureShareTouchInput;
class PauseCameraController;
class PauseMenu;

/// The photo panel of the pause menu: while it shows, touch turns and zooms the pause camera; the
/// capture button takes the photo through the capture camera and closes the pause menu three seconds
/// later.
class CaptureShareMenu : public engine::Behaviour
{
public:
    /// Follows the panel's events, wires the capture button and switches touch control off.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The capture button's handler.
    void OnClickedCapture();

    void OnWillShow();
    void OnDidShow();
    void OnWillHide();
    void OnDidHide();

    template <class V>
    void Fields(V& v)
    {
        v("captureButton", captureButton);
        v("pauseController", pauseController);
        v("pauseMenu", pauseMenu);
        v("captureCamera", captureCamera);
        v("disableWhenActive", disableWhenActive);
        v("parentCanvas", parentCanvas);
        v("touchInput", touchInput);
    }

    /// Frames from the click to the capture, and seconds from the click to closing the menu.
    static constexpr int kCaptureFrames = 1;
    static constexpr float kCloseMenuDelay = 3.0f;

    engine::Ref<engine::Button> captureButton;
    /// Found in the scene when the panel shows, when unset.
    engine::Ref<PauseCameraController> pauseController;
    engine::Ref<PauseMenu> pauseMenu;
    engine::Ref<CaptureShareCamera> captureCamera;
    /// Hidden while the panel shows; may be none.
    engine::Ref<engine::GameObject> disableWhenActive;
    /// The photo panel.
    engine::Ref<CanvasGroupShowHideAnimator> parentCanvas;
    engine::Ref<CaptureShareTouchInput> touchInput;

private:
    void SetRotatorEnabled(bool value);
    void LogPanelEvent(const char* what) const;

    bool subscribed = false;
};

}  // namespace holms
