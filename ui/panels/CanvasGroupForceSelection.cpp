/*
 * Gives menus a selected widget when navigation without a pointer needs one. The two Update
 * methods act only while EventSystemSelectionUtils calls the current selection invalid, so a valid
 * choice by the player is kept; ButtonStartSelected makes no such check and selects once.
 */
#include "ui/panels/CanvasGroupForceSelection.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "foundation/behaviours/TaskRunner.h"
#include "input/MappedInput.h"
#include "input/MappedStandaloneInputModule.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/widgets/EventSystemSelectionUtils.h"

namespace holms
{
namespace
{
bool PadPlayer()
{
    return MappedStandaloneInputModule::lastSubmitType() == LastSubmitType::SUBMIT;
}
}  // namespace

void CanvasGroupForceSelection::Update()
{
    engine::Selectable* target = defaultSelected.Get();
    const CanvasGroupShowHideAnimator* panel = canvas.Get();
    // IsShowing reads the interactable flag, which Show sets at the end of its fade, so nothing is
    // selected while a hidden panel is still fading in.
    if (!target || !panel || !panel->IsShowing())
        return;
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system || !EventSystemSelectionUtils::IsSelectionInvalid(system))
        return;
    if (MappedInput::HasUISelectionInput(0.1f))
        system->SetSelectedGameObject(target->GetGameObject());
}

void DefaultButtonSelection::Update()
{
    engine::Selectable* target = selectable.Get();
    if (!target || !PadPlayer() || !target->IsInteractable())
        return;
    if (EventSystemSelectionUtils::IsSelectionInvalid(engine::EventSystem::current()))
        target->Select();
}

void ButtonStartSelected::Start()
{
    if (!PadPlayer())
        return;
    // `button` is captured as a Ref copy and resolved when the callback runs, so a button
    // destroyed meanwhile is skipped.
    TaskRunner::CallbackThisFrame(this,
                                  [handle = button]
                                  {
                                      if (engine::Selectable* target = handle.Get())
                                          target->Select();
                                  });
}

}  // namespace holms
