/*
 * Selects a control on a panel in two ways. When the panel's show completes, `OnDidShow` passes
 * the context stored in the panel to `GetSelectable` and selects the result. Independently,
 * `Update` polls each frame when `forceSelection` is set and falls back to the default control,
 * whatever the context was.
 */
#include "ui/panels/PanelButtonSelectionContext.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "input/MappedInput.h"
#include "input/MappedStandaloneInputModule.h"
#include "ui/options/AddOptionsComponent.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/widgets/EventSystemSelectionUtils.h"

namespace holms
{
engine::Selectable* PanelButtonSelectionContext::Context::GetTarget() const
{
    // A row that is set decides alone: `selection` is not tried even if the row returns null.
    if (AddOptionsComponent* row = buttonOption.Get())
        return row->GetBestSelectable();
    return selection.Get();
}

void PanelButtonSelectionContext::Start()
{
    if (CanvasGroupShowHideAnimator* panel = thisPanel.Get())
        panel->OnDidShow.Add(this, &PanelButtonSelectionContext::OnDidShow);
    started = true;
}

void PanelButtonSelectionContext::OnDestroy()
{
    if (!started)
        return;
    if (CanvasGroupShowHideAnimator* panel = thisPanel.Get())
        panel->OnDidShow.Remove(this, &PanelButtonSelectionContext::OnDidShow);
}

engine::Selectable* PanelButtonSelectionContext::GetSelectable(const std::string& context) const
{
    // A show without a context (empty) matches no entry.
    if (!context.empty())
    {
        for (const Context& entry : contextSelectables)
        {
            // Order matters for duplicates: of two entries with the same context, the second is
            // never reached.
            if (entry.context == context)
                return entry.GetTarget();
        }
    }
    return defaultOption.GetTarget();
}

void PanelButtonSelectionContext::OnDidShow()
{
    // After any other kind of last input the panel opens without a selection from here.
    if (MappedStandaloneInputModule::lastSubmitType() != LastSubmitType::SUBMIT)
        return;
    const CanvasGroupShowHideAnimator* panel = thisPanel.Get();
    if (!panel)
        return;
    if (engine::Selectable* target = GetSelectable(panel->GetContext()))
        target->Select();
}

void PanelButtonSelectionContext::Update()
{
    if (!forceSelection)
        return;
    const CanvasGroupShowHideAnimator* panel = thisPanel.Get();
    if (!panel || !panel->IsShowing())
        return;
    engine::Selectable* target = defaultOption.GetTarget();
    engine::EventSystem* system = engine::EventSystem::current();
    // A selection that is still valid is left alone, so the player's own navigation is not
    // overridden.
    if (!target || !system || !EventSystemSelectionUtils::IsSelectionInvalid(system))
        return;
    if (MappedInput::HasUISelectionInput(0.1f))
        system->SetSelectedGameObject(target->GetGameObject());
}

}  // namespace holms
