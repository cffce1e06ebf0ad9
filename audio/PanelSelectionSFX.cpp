/*
 * Plays a sound and a rumble when the highlight moves between the controls of a panel, and can
 * relink the navigation of those controls once the panel is shown. The panel's show and hide
 * events drive both: they clear the remembered selection, which decides whether a highlight counts
 * as a move.
 */
#include "audio/PanelSelectionSFX.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "input/RumbleManager.h"

namespace holms
{
void PanelSelectionSFX::Start()
{
    if (CanvasGroupShowHideAnimator* shown = panel.Get())
    {
        shown->OnWillShow.Add(this, &PanelSelectionSFX::Reset);
        shown->OnDidHide.Add(this, &PanelSelectionSFX::Reset);
        shown->OnDidShow.Add(this, &PanelSelectionSFX::FixNavigation);
    }
}

void PanelSelectionSFX::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* shown = panel.Get())
    {
        shown->OnWillShow.Remove(this, &PanelSelectionSFX::Reset);
        shown->OnDidHide.Remove(this, &PanelSelectionSFX::Reset);
        shown->OnDidShow.Remove(this, &PanelSelectionSFX::FixNavigation);
    }
}

void PanelSelectionSFX::OnSelectionChanged(engine::Selectable* selectable,
                                           SelectionHelper::UISelectionState state)
{
    const CanvasGroupShowHideAnimator* shown = panel.Get();
    if (state != SelectionHelper::UISelectionState::Highlighted || !shown || !shown->IsShowing())
        return;
    // The first highlight after a reset is only remembered, so opening a panel makes no navigation
    // sound; highlighting the same control again is silent too.
    if (lastSelection.Get() && lastSelection.Get() != selectable)
    {
        engine::SoundBank::PlaySoundAndForget(navSound);
        if (RumbleManager* rumble = RumbleManager::instance())
            rumble->PlayOneShot(rumble->menuNavigate);
    }
    lastSelection.Reset(selectable);
}

void PanelSelectionSFX::Reset()
{
    lastSelection.Reset();
}

void PanelSelectionSFX::FixNavigation()
{
    if (FixNavigationOnShow)
        ForceFixNavigation();
}

// Filters first and links afterwards, so unusable controls are bridged: with A, B and C listed and
// B disabled, A leads down to C and C leads up to A. The order of `selectables` is the order from
// top to bottom.
void PanelSelectionSFX::ForceFixNavigation()
{
    std::vector<engine::Selectable*> usable;
    for (const engine::Ref<engine::Selectable>& entry : selectables)
    {
        engine::Selectable* selectable = entry.Get();
        if (selectable && selectable->GetGameObject()->GetActiveInHierarchy() && selectable->GetEnabled() &&
            selectable->IsInteractable())
            usable.push_back(selectable);
    }
    for (size_t k = 0; k < usable.size(); ++k)
    {
        engine::Navigation navigation = usable[k]->GetNavigation();
        navigation.mode = navMode;
        // The first control keeps its existing upward link and the last its downward one. In other
        // modes only the mode is written.
        if (navMode == engine::Navigation::Mode::Explicit)
        {
            if (k > 0)
                navigation.selectOnUp.Reset(usable[k - 1]);
            if (k + 1 < usable.size())
                navigation.selectOnDown.Reset(usable[k + 1]);
        }
        usable[k]->SetNavigation(navigation);
    }
}

}  // namespace holms
