/*
 * Switches between the panels in `canvasGroups` and fits their shared area to the screen. The
 * queries and the hide calls read each panel's own state on every call, so no current panel is
 * stored that could get out of step. Separately, `Update` recomputes the anchors each frame, and a
 * resolution change schedules a text relayout per active panel.
 */
#include "ui/panels/ShowHideCanvasManager.h"

#include "camera/aspect/UICamera.h"
#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/input/Screen.h"
#include "foundation/behaviours/TaskUtils.h"
#include "platform/ResolutionManager.h"

namespace holms
{
void ShowHideCanvasManager::Start()
{
    ResolutionManager::OnResolutionChanged.Add(this, &ShowHideCanvasManager::HandleResolutionChanged);
}

void ShowHideCanvasManager::OnDestroy()
{
    ResolutionManager::OnResolutionChanged.Remove(this, &ShowHideCanvasManager::HandleResolutionChanged);
}

void ShowHideCanvasManager::HandleResolutionChanged()
{
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : canvasGroups)
    {
        CanvasGroupShowHideAnimator* panel = entry.Get();
        // Inactive panels can be passed over, because a show relays its panel's texts out anyway.
        if (!panel || !panel->IsActiveAndEnabled())
            continue;
        // Hosted by the panel, so the call dies with it.
        TaskUtils::DoInXFrames(panel, 1,
                               [handle = entry]
                               {
                                   // The handle is resolved again when the call runs, a frame
                                   // later, instead of keeping a raw pointer to the panel.
                                   if (CanvasGroupShowHideAnimator* live = handle.Get())
                                       live->RelayoutAllTexts();
                               });
    }
}

void ShowHideCanvasManager::Update()
{
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect || (!fixAnchorsForPortrait && !fixAnchorsForLandscape))
        return;
    float minRatio = 0.0f;
    float maxRatio = 0.0f;
    // Without settings both ratios stay 0, which `FixAnchors` takes as no limit.
    if (const GlobalCameraControllerSettings* settings = GlobalCameraControllerSettings::instance())
    {
        minRatio = settings->allowableAspectRatio().minRatioUI.ratio();
        maxRatio = settings->allowableAspectRatio().maxRatioUI.ratio();
    }
    // Without a UI camera the aspect is 0 and the full range is kept.
    FixAnchors(*rect, fixAnchorsForPortrait, fixAnchorsForLandscape, engine::Screen::GetWidth(),
               engine::Screen::GetHeight(), UICamera::GetAspect(), minRatio, maxRatio);
}

void ShowHideCanvasManager::FixAnchors(engine::RectTransform& rect, bool portrait, bool landscape,
                                       int screenWidth, int screenHeight, float uiAspect, float minRatio,
                                       float maxRatio)
{
    const bool hasCamera = uiAspect > 0.0f;
    if (portrait)
    {
        float yMin = 0.0f;
        float yMax = 1.0f;
        // The bounds start at the full range and are written even when this test fails, so anchors
        // narrowed earlier open up again once the aspect is back within the limit.
        if (screenHeight > screenWidth && hasCamera && minRatio > 0.0f && uiAspect < minRatio)
        {
            // The area is cut equally at top and bottom. For an aspect of 0.45 and a minimum of
            // 0.5, `yMin` is (1 - 0.9) * 0.5 = 0.05 and `yMax` 0.95; the remaining 0.9 of the
            // height gives 0.45 / 0.9 = 0.5, the minimum.
            yMin = (1.0f - uiAspect / minRatio) * 0.5f;
            yMax = 1.0f - yMin;
        }
        rect.anchorMin.y = yMin;
        rect.anchorMax.y = yMax;
    }
    if (landscape)
    {
        float xMin = 0.0f;
        float xMax = 1.0f;
        if (screenWidth > screenHeight && hasCamera && maxRatio > 0.0f && uiAspect > maxRatio)
        {
            // The same at the sides, with the quotient turned over. For an aspect of 2.5 and a
            // maximum of 2, `xMin` is (1 - 0.8) * 0.5 = 0.1 and `xMax` 0.9, so the width left
            // gives 2.5 * 0.8 = 2.
            xMin = (1.0f - maxRatio / uiAspect) * 0.5f;
            xMax = 1.0f - xMin;
        }
        rect.anchorMin.x = xMin;
        rect.anchorMax.x = xMax;
    }
}

void ShowHideCanvasManager::ShowPanel(CanvasGroupShowHideAnimator* panel, const std::string& context,
                                      CanvasGroupShowHideAnimator::Callback OnShown)
{
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : canvasGroups)
    {
        CanvasGroupShowHideAnimator* other = entry.Get();
        // Testing for a fade as well catches a panel still fading in, which would otherwise finish
        // showing next to the new one. A panel already fading out also passes and has its fade-out
        // restarted.
        if (other && other != panel && (other->IsShowing() || other->IsTransitioning()))
            other->Hide();
    }
    // The show does not wait for the hides above, so the old and new panels fade at the same time.
    if (panel)
        panel->Show(context, std::move(OnShown));
}

void ShowHideCanvasManager::HideAll()
{
    // A panel still fading in is not showing yet, so it is left to finish showing.
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : canvasGroups)
    {
        CanvasGroupShowHideAnimator* panel = entry.Get();
        if (panel && panel->IsShowing())
            panel->Hide();
    }
}

void ShowHideCanvasManager::SnapHideAll()
{
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : canvasGroups)
    {
        CanvasGroupShowHideAnimator* panel = entry.Get();
        if (panel && panel->IsShowing())
            panel->SnapHide();
    }
}

bool ShowHideCanvasManager::IsTransitioning() const
{
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : canvasGroups)
    {
        if (entry && entry->IsTransitioning())
            return true;
    }
    return false;
}

bool ShowHideCanvasManager::IsShowing() const
{
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : canvasGroups)
    {
        if (entry && entry->IsShowing())
            return true;
    }
    return false;
}

// While one panel fades out and the next fades in, neither counts as showing, so a switch gives -1
// until the new panel's fade ends.
int ShowHideCanvasManager::GetSelectedIndex() const
{
    for (size_t i = 0; i < canvasGroups.size(); ++i)
    {
        if (canvasGroups[i] && canvasGroups[i]->IsShowing())
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace holms
