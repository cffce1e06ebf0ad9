/*
 * Fits UI rectangles to the screen by writing their anchors, which are fractions of the parent,
 * and hides parts in portrait. `UIRectAvoidSafeArea` and `HidePanelInPortrait` act on events they
 * subscribe to in `Start` and leave in `OnDestroy`; the other two classes rewrite their anchors
 * each frame. The `started` flags pair those two calls, so an object destroyed before its `Start`
 * removes nothing.
 */
#include "ui/hud/UIRectAvoidSafeArea.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "foundation/behaviours/TaskUtils.h"
#include "platform/AndroidSafeArea.h"
#include "platform/ResolutionManager.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
void UIRectAvoidSafeArea::Start()
{
    ResolutionManager::OnResolutionChanged.Add(this, &UIRectAvoidSafeArea::HandleResolutionChanged);
    started = true;
}

void UIRectAvoidSafeArea::OnDestroy()
{
    if (started)
        ResolutionManager::OnResolutionChanged.Remove(this, &UIRectAvoidSafeArea::HandleResolutionChanged);
}

void UIRectAvoidSafeArea::OnEnable()
{
    UpdateSafeArea();
}

void UIRectAvoidSafeArea::HandleResolutionChanged()
{
    // A disabled component can skip the event because `OnEnable` measures again when it returns.
    if (!IsActiveAndEnabled())
        return;
    // The screen is read when the lambda runs, two frames later, not at the time of the event.
    TaskUtils::DoInXFrames(this, 2, [this] { UpdateSafeArea(); });
}

engine::Rect UIRectAvoidSafeArea::GetSafeArea()
{
    if (engine::Application::GetPlatform() != engine::RuntimePlatform::Android)
        return engine::Screen::GetSafeArea();
    // The listener has to be set up before `safeArea()` is read below; once initialised, later
    // calls skip this step.
    if (!AndroidSafeArea::IsInitialised())
        AndroidSafeArea::InitSafeAreaListener();
    return AndroidSafeArea::safeArea();
}

void UIRectAvoidSafeArea::UpdateSafeArea()
{
    engine::RectTransform* rect = tx.Get();
    if (!rect)
        return;
    const engine::Rect area = GetSafeArea();
    const float width = static_cast<float>(engine::Screen::GetWidth());
    const float height = static_cast<float>(engine::Screen::GetHeight());
    const float areaTop = area.y + area.height;
    const float areaRight = area.x + area.width;
    engine::Vector2 anchorMin = rect->anchorMin;
    engine::Vector2 anchorMax = rect->anchorMax;
    // One chosen edge puts both anchors on it; two opposite edges make the rectangle span the
    // area. With height 1000 and an area from 50 to 950, top alone gives 0.95 and 0.95, bottom
    // alone 0.05 and 0.05, both 0.05 and 0.95. With neither, this axis keeps its present anchors.
    if (bottom || top)
    {
        anchorMin.y = (bottom ? area.y : areaTop) / height;
        anchorMax.y = (top ? areaTop : area.y) / height;
    }
    if (left || right)
    {
        anchorMin.x = (left ? area.x : areaRight) / width;
        anchorMax.x = (right ? areaRight : area.x) / width;
    }
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
}

void DebugSafeArea::Update()
{
    engine::RectTransform* rect = modifyTransform.Get();
    if (!rect)
        return;
    // The remainder is shared by two opposite sides: 0.9 leaves 0.1, so the anchors run from 0.05
    // to 0.95.
    const float margin = (1.0f - screenPercentage) * 0.5f;
    rect->anchorMin = engine::Vector2(margin, margin);
    rect->anchorMax = engine::Vector2(1.0f - margin, 1.0f - margin);
}

void FixAnchorsForPortrait::Start()
{
    if (!rect)
        rect.Reset(GetGameObject()->GetComponent<engine::RectTransform>());
}

void FixAnchorsForPortrait::Update()
{
    engine::RectTransform* target = rect.Get();
    if (!target)
        return;
    // A square screen counts as landscape.
    const bool portrait = engine::Screen::GetWidth() < engine::Screen::GetHeight();
    target->anchorMin = portrait ? portraitAnchorMin : landscapeAnchorMin;
    target->anchorMax = portrait ? portraitAnchorMax : landscapeAnchorMax;
}

void HidePanelInPortrait::Start()
{
    ResolutionManager::OnResolutionChanged.Add(this, &HidePanelInPortrait::Apply);
    if (CanvasGroupShowHideAnimator* panel = parentCanvas.Get())
    {
        panel->OnWillShow.Add(this, &HidePanelInPortrait::Apply);
        // Keeps the panel actually subscribed to, so `OnDestroy` unsubscribes from that one even
        // if `parentCanvas` has changed since.
        panelListenedTo.Reset(panel);
    }
    started = true;
}

void HidePanelInPortrait::OnDestroy()
{
    if (!started)
        return;
    ResolutionManager::OnResolutionChanged.Remove(this, &HidePanelInPortrait::Apply);
    // The panel subscription goes too, so no handler is left on the panel.
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &HidePanelInPortrait::Apply);
}

void HidePanelInPortrait::Apply()
{
    if (engine::CanvasGroup* group = canvas.Get())
        group->GetGameObject()->SetActive(!engine::Screen::IsPortrait());
}

}  // namespace holms
