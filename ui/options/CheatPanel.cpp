/*
 * Switches off the cheat panel's object whenever the parent panel is about to show. `Start`
 * remembers the parent it subscribed to, so `OnDestroy` unsubscribes from that same one.
 */
#include "ui/options/CheatPanel.h"

#include "engine/core/GameObject.h"

namespace holms
{
void CheatPanel::Start()
{
    if (CanvasGroupShowHideAnimator* parent = parentCanvas.Get())
    {
        parent->OnWillShow.Add(this, &CheatPanel::OnParentWillShow);
        subscribedPanel = parent;
    }
}

void CheatPanel::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* parent = subscribedPanel.Get())
        parent->OnWillShow.Remove(this, &CheatPanel::OnParentWillShow);
}

void CheatPanel::OnParentWillShow()
{
    if (engine::Component* panel = canvas.Get(); panel && ForceDisableCheats)
        panel->GetGameObject()->SetActive(false);
}

}  // namespace holms
