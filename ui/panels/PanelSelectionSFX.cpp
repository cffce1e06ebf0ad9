/*
 * Turns highlight changes among a panel's controls into sound and rumble, and links those controls
 * for navigation. `Start` subscribes to the panel's events and to each control that can report its
 * selection state. `lastSelection` carries the previous highlight from one event to the next; the
 * panel's events clear it around a show or hide and trigger the relinking once the panel has
 * shown.
 */
#include "ui/panels/PanelSelectionSFX.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "ui/panels/CanvasGroupForceSelection.h"
#include "ui/widgets/MenuRumble.h"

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
    for (const engine::Ref<engine::Selectable>& entry : selectables)
    {
        // The cast gives null for an empty entry as well as for a control without the interface,
        // so both are skipped.
        if (auto* accessor = dynamic_cast<ISelectableAccessor*>(entry.Get()))
        {
            accessor->onSelectionChanged().Add(this, &PanelSelectionSFX::OnSelectionChanged);
            listenedTo.push_back(entry);
        }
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
    // A control destroyed since `Start` yields null here and needs no removal.
    for (const engine::Ref<engine::Selectable>& entry : listenedTo)
    {
        if (auto* accessor = dynamic_cast<ISelectableAccessor*>(entry.Get()))
            accessor->onSelectionChanged().Remove(this, &PanelSelectionSFX::OnSelectionChanged);
    }
    listenedTo.clear();
}

void PanelSelectionSFX::OnSelectionChanged(ISelectableAccessor* accessor,
                                           SelectionHelper::UISelectionState state)
{
    const CanvasGroupShowHideAnimator* shown = panel.Get();
    // A panel is not showing during its fades, so a highlight arriving then makes no sound and is
    // not remembered either.
    if (!accessor || state != SelectionHelper::UISelectionState::Highlighted || !shown || !shown->IsShowing())
        return;
    engine::Selectable* selectable = accessor->selectable();
    // Highlighting A, then B, then B again plays once, at the step from A to B.
    if (lastSelection.Get() && lastSelection.Get() != selectable)
    {
        engine::SoundBank::PlaySoundAndForget(navSound);
        MenuRumble::Play(MenuRumble::Kind::Navigate);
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

void PanelSelectionSFX::ForceFixNavigation()
{
    // Filtering comes before linking so that the chain skips unusable controls: for A, B, C with B
    // disabled, A's down is C and C's up is A.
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
        // This is a copy, so targets not touched below survive, and nothing takes effect until
        // `SetNavigation`.
        engine::Navigation navigation = usable[k]->GetNavigation();
        navigation.mode = navMode;
        if (navMode == engine::Navigation::Mode::Explicit)
        {
            if (k > 0)
                navigation.selectOnUp.Reset(usable[k - 1]);
            if (k + 1 < usable.size())
                navigation.selectOnDown.Reset(usable[k + 1]);
        }
        usable[k]->SetNavigation(navigation);
    }
    if (usable.empty())
        return;
    // Only an unset default is filled, so one chosen elsewhere, or stored by an earlier call, is
    // kept.
    if (auto* forced = GetGameObject()->GetComponent<CanvasGroupForceSelection>();
        forced && !forced->defaultSelected)
        forced->defaultSelected.Reset(usable.front());
}

}  // namespace holms
