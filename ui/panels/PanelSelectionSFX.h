#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/widgets/ISelectableAccessor.h"
#include "ui/widgets/SelectionHelper.h"

namespace holms
{
/// A menu panel's navigation sound and rumble: moving the highlight from one control to another while
/// the panel shows plays both; the first highlight after the panel starts showing or has hidden is
/// silent. It also chains its controls' explicit up and down navigation when the panel has shown.
class PanelSelectionSFX : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// What a reporting control's selection-state event calls.
    void OnSelectionChanged(ISelectableAccessor* accessor, SelectionHelper::UISelectionState state);
    /// Forgets the last highlight.
    void Reset();
    /// `ForceFixNavigation` when `FixNavigationOnShow`.
    void FixNavigation();
    /// Gives the usable controls (existing, active, enabled, interactable), in order, `navMode`, and in
    /// explicit mode chains each one's up and down to its neighbours; the ends and all left and right
    /// targets keep what they had. The first of them becomes the panel's forced selection when the
    /// panel's object has a `CanvasGroupForceSelection` without one.
    void ForceFixNavigation();

    template <class V>
    void Fields(V& v)
    {
        v("panel", panel);
        v("selectables", selectables);
        v("navSound", navSound);
        v("FixNavigationOnShow", FixNavigationOnShow);
        v("navMode", navMode);
    }

    engine::Ref<CanvasGroupShowHideAnimator> panel;
    /// In navigation order.
    std::vector<engine::Ref<engine::Selectable>> selectables;
    engine::Ref<engine::Selectable> lastSelection;
    std::string navSound = "Navigate";
    bool FixNavigationOnShow = true;
    engine::Navigation::Mode navMode = engine::Navigation::Mode::Explicit;

private:
    /// The controls subscribed to at start, so that destruction removes exactly those handlers.
    std::vector<engine::Ref<engine::Selectable>> listenedTo;
};

}  // namespace holms
