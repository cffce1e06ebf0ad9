/*
 * Listens to one panel's show and hide events and sets that panel's object active or inactive to
 * match. Awake and OnDestroy must add and remove the same two listeners; Start adds one delayed
 * check, for a panel that begins hidden without a hide event.
 */
#include "ui/panels/CanvasDisableHiddenCanvas.h"

#include "engine/core/GameObject.h"
#include "foundation/behaviours/TaskUtils.h"

namespace holms
{
void CanvasDisableHiddenCanvas::Awake()
{
    if (CanvasGroupShowHideAnimator* panel = canvasShowHideAnimator.Get())
    {
        panel->OnDidHide.Add(this, &CanvasDisableHiddenCanvas::Check);
        panel->OnPreWillShow.Add(this, &CanvasDisableHiddenCanvas::Reactivate);
    }
}

void CanvasDisableHiddenCanvas::Start()
{
    TaskUtils::ExecuteEndOfFrame(this,
                                 [self = engine::Ref<CanvasDisableHiddenCanvas>(this)]
                                 {
                                     // The component may be gone by the end of the frame, hence
                                     // the Ref instead of a bare `this`.
                                     if (CanvasDisableHiddenCanvas* live = self.Get())
                                         live->Check();
                                 });
}

void CanvasDisableHiddenCanvas::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* panel = canvasShowHideAnimator.Get())
    {
        panel->OnDidHide.Remove(this, &CanvasDisableHiddenCanvas::Check);
        panel->OnPreWillShow.Remove(this, &CanvasDisableHiddenCanvas::Reactivate);
    }
}

void CanvasDisableHiddenCanvas::Check()
{
    CanvasGroupShowHideAnimator* panel = canvasShowHideAnimator.Get();
    // A running fade fails this test, so the object is not switched off under a fade that still
    // needs it.
    if (panel && panel->IsHiddenAndUninteractable() && panel->GetGameObject())
        panel->GetGameObject()->SetActive(false);
}

void CanvasDisableHiddenCanvas::Reactivate()
{
    CanvasGroupShowHideAnimator* panel = canvasShowHideAnimator.Get();
    if (panel && panel->GetGameObject())
        panel->GetGameObject()->SetActive(true);
}

}  // namespace holms
