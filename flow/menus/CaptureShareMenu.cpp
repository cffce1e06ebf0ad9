/*
 * Drives the photo panel from its show and hide events. Awake subscribes to the panel and the
 * capture button, and the panel's events then switch touch control, the rig's own rotator and an
 * optional scene object back and forth. A click turns the capture camera on and queues two delayed
 * tasks, one that saves the image and one that hides the pause menu.
 */
#include "flow/menus/CaptureShareMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/LogFormat.h"
#include "flow/menus/CaptureShareTouchInput.h"
#include "flow/menus/PauseCameraController.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/behaviours/TaskUtils.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/share/CaptureShareCamera.h"

namespace holms
{
void CaptureShareMenu::Awake()
{
    engine::LogMessageFormat("{0}.Awake()", GetGameObject()->GetName());
    if (CanvasGroupShowHideAnimator* panel = parentCanvas.Get())
    {
        panel->OnWillShow.Add(this, &CaptureShareMenu::OnWillShow);
        panel->OnDidShow.Add(this, &CaptureShareMenu::OnDidShow);
        panel->OnWillHide.Add(this, &CaptureShareMenu::OnWillHide);
        panel->OnDidHide.Add(this, &CaptureShareMenu::OnDidHide);
        // Tells OnDestroy that the four handlers were really added to the panel.
        subscribed = true;
    }
    if (engine::Button* button = captureButton.Get())
        button->onClick.Add(this, &CaptureShareMenu::OnClickedCapture);
    // Touch stays off until OnWillShow, so fingers do not turn the camera before the panel is up.
    if (CaptureShareTouchInput* touch = touchInput.Get())
        touch->SetEnabled(false);
}

void CaptureShareMenu::Start()
{
    engine::LogMessageFormat("{0}.Start()", GetGameObject()->GetName());
}

void CaptureShareMenu::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* panel = parentCanvas.Get(); panel && subscribed)
    {
        panel->OnWillShow.Remove(this, &CaptureShareMenu::OnWillShow);
        panel->OnDidShow.Remove(this, &CaptureShareMenu::OnDidShow);
        panel->OnWillHide.Remove(this, &CaptureShareMenu::OnWillHide);
        panel->OnDidHide.Remove(this, &CaptureShareMenu::OnDidHide);
    }
    subscribed = false;
    if (engine::Button* button = captureButton.Get())
        button->onClick.Remove(this, &CaptureShareMenu::OnClickedCapture);
}

void CaptureShareMenu::LogPanelEvent(const char* what) const
{
    const CanvasGroupShowHideAnimator* panel = parentCanvas.Get();
    engine::LogMessageFormat("{0}.{1}()", panel ? panel->GetGameObject()->GetName() : std::string(), what);
}

// Does nothing when the controller or its rotator is missing.
void CaptureShareMenu::SetRotatorEnabled(bool value)
{
    if (PauseCameraController* controller = pauseController.Get())
    {
        if (StageTimeRotator* rotator = controller->rotator.Get())
            rotator->SetEnabled(value);
    }
}

void CaptureShareMenu::OnWillShow()
{
    LogPanelEvent("OnWillShow");
    if (CaptureShareTouchInput* touch = touchInput.Get())
        touch->SetEnabled(true);
    // Has to come before SetRotatorEnabled, which goes through this reference. The search is
    // repeated at the next show if nothing was found.
    if (!pauseController.Get())
        pauseController = engine::FindObjectOfType<PauseCameraController>();
    // The rig stops turning by itself while the player turns it.
    SetRotatorEnabled(false);
    if (engine::GameObject* hidden = disableWhenActive.Get())
        hidden->SetActive(false);
}

void CaptureShareMenu::OnDidShow()
{
    LogPanelEvent("OnDidShow");
}

void CaptureShareMenu::OnWillHide()
{
    LogPanelEvent("OnWillHide");
    // Touch goes off as the hide begins, while the rotator and the hidden object wait for
    // OnDidHide.
    if (CaptureShareTouchInput* touch = touchInput.Get())
        touch->SetEnabled(false);
}

void CaptureShareMenu::OnDidHide()
{
    LogPanelEvent("OnDidHide");
    // Switching the object off here makes the next click find the camera inactive, so its enable
    // step runs again and copies the game camera afresh.
    if (CaptureShareCamera* camera = captureCamera.Get())
        camera->GetGameObject()->SetActive(false);
    SetRotatorEnabled(true);
    if (engine::GameObject* hidden = disableWhenActive.Get())
        hidden->SetActive(true);
}

void CaptureShareMenu::OnClickedCapture()
{
    CaptureShareCamera* camera = captureCamera.Get();
    if (camera && !camera->IsActiveAndEnabled())
    {
        // Its enable step copies the game camera and renders once.
        camera->GetGameObject()->SetActive(true);
        camera->SetEnabled(true);
    }
    // The task holds a reference instead of a raw pointer, so a camera destroyed before the next
    // frame is skipped. With no camera set, nothing is saved but the menu still closes.
    const engine::Ref<CaptureShareCamera> target = camera;
    TaskUtils::DoInXFrames(this, kCaptureFrames,
                           [target]
                           {
                               if (CaptureShareCamera* live = target.Get())
                                   live->SaveImage();
                           });
    const engine::Ref<PauseMenu> menu = pauseMenu;
    // The three seconds run from the click, not from the saved image.
    TaskUtils::DoAfterDelay(this, kCloseMenuDelay,
                            [menu]
                            {
                                if (PauseMenu* live = menu.Get())
                                    live->Hide();
                            });
}

}  // namespace holms
