#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
/// A set of panels sharing one screen area: showing one hides the others. It also keeps the shared
/// area within the allowed UI aspect ratios, and relays the panels' texts out after a resolution change.
class ShowHideCanvasManager : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("canvasGroups", canvasGroups);
        v("rectTransform", rectTransform);
        v("fixAnchorsForPortrait", fixAnchorsForPortrait);
        v("fixAnchorsForLandscape", fixAnchorsForLandscape);
    }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    /// Hides every other panel that is showing or fading, then shows this one (again, when it already
    /// shows).
    void ShowPanel(CanvasGroupShowHideAnimator* panel, const std::string& context = {},
                   CanvasGroupShowHideAnimator::Callback OnShown = {});
    /// Starts hiding every panel that is showing. A panel still fading in is not showing yet and
    /// finishes showing.
    void HideAll();
    /// Hides at once every panel that is showing; the same restriction holds.
    void SnapHideAll();
    bool IsTransitioning() const;
    bool IsShowing() const;
    /// The index of the first panel that is showing; -1 for none.
    int GetSelectedIndex() const;

    /// The anchors that keep the area within the ratios on a screen of that size, for a UI camera of
    /// that aspect (0 or less: no UI camera, full range). Only the axes asked for change.
    static void FixAnchors(engine::RectTransform& rect, bool portrait, bool landscape, int screenWidth,
                           int screenHeight, float uiAspect, float minRatio, float maxRatio);

    std::vector<engine::Ref<CanvasGroupShowHideAnimator>> canvasGroups;
    engine::Ref<engine::RectTransform> rectTransform;
    bool fixAnchorsForPortrait = false;
    bool fixAnchorsForLandscape = false;

private:
    void HandleResolutionChanged();
};

}  // namespace holms
