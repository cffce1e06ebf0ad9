#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/behaviours/SingletonResource.h"

namespace holms
{
class CanvasGroupShowHideAnimator;

/// Anchors a layout rectangle to the chosen edges of the screen's safe area (the defaults pin it to the
/// top-left corner); again two frames after every resolution change.
class UIRectAvoidSafeArea : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;

    /// Screen pixels: on Android the cutout-aware rectangle (installing its listener on first use),
    /// elsewhere the engine's safe area.
    static engine::Rect GetSafeArea();
    void UpdateSafeArea();

    template <class V>
    void Fields(V& v)
    {
        v("tx", tx);
        v("top", top);
        v("left", left);
        v("bottom", bottom);
        v("right", right);
    }

    engine::Ref<engine::RectTransform> tx;
    bool top = true;
    bool left = true;
    bool bottom = false;
    bool right = false;

private:
    void HandleResolutionChanged();

    bool started = false;
};

/// The testers' safe-area frame: anchors inset by half of what `screenPercentage` leaves, every frame.
class DebugSafeArea : public SingletonResource<DebugSafeArea>
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("screenPercentage", screenPercentage);
        v("modifyTransform", modifyTransform);
    }

    float screenPercentage = 0.9f;
    engine::Ref<engine::RectTransform> modifyTransform;
};

/// The rectangle takes the portrait anchors on a screen narrower than high, else the landscape ones.
class FixAnchorsForPortrait : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("rect", rect);
        v("landscapeAnchorMin", landscapeAnchorMin);
        v("landscapeAnchorMax", landscapeAnchorMax);
        v("portraitAnchorMin", portraitAnchorMin);
        v("portraitAnchorMax", portraitAnchorMax);
    }

    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 landscapeAnchorMin{0.0f, 0.0f};
    engine::Vector2 landscapeAnchorMax{1.0f, 1.0f};
    engine::Vector2 portraitAnchorMin{0.0f, 0.0f};
    engine::Vector2 portraitAnchorMax{1.0f, 1.0f};
};

/// A part of a panel that shows only in landscape, checked when the resolution changes and when its
/// panel is about to show.
class HidePanelInPortrait : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("canvas", canvas);
        v("parentCanvas", parentCanvas);
    }

    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<CanvasGroupShowHideAnimator> parentCanvas;

private:
    void Apply();

    bool started = false;
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

}  // namespace holms
