/*
 * Watches the carriers of a list of interactables and activates or deactivates what they carry as
 * the carriers enter or leave a set of marker zones. Initialising records an inside state for each
 * interactable and applies it; after that, each update recomputes the states and passes on just
 * the changes. The two lists are matched by index, so their order must stay the same between
 * rebuilds.
 */
#include "interaction/interactives/StageTimeObjectActivationArea.h"

#include "engine/core/GameObject.h"
#include "foundation/activation/IActivated.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void StageTimeObjectActivationArea::Start()
{
    Initialise();
}

void StageTimeObjectActivationArea::Update()
{
    for (size_t i = 0; i < interactables.size(); ++i)
        SetInside(static_cast<int>(i), IsInsideAnyZone(interactables[i].Get()));
}

bool StageTimeObjectActivationArea::IsInsideAnyZone(const StageTimeInteractiveObject* interactable) const
{
    StageTimeObjectController* carrier = interactable ? interactable->controller.Get() : nullptr;
    const SplineObject* body = carrier ? carrier->splineObject() : nullptr;
    // No interactable, carrier or body counts as outside. Under `DisableInside` that means
    // activated, not switched off.
    if (!body)
        return false;
    for (const engine::Ref<SplineMarker>& zone : zones)
    {
        if (const SplineMarker* marker = zone.Get(); marker && marker->IsOnForObject(body))
            return true;
    }
    return false;
}

void StageTimeObjectActivationArea::Initialise()
{
    // Built once per set of interactables; a changed count rebuilds and re-applies every state.
    if (!interactables.empty() && isInsideZone.size() == interactables.size())
        return;
    isInsideZone.assign(interactables.size(), false);
    for (size_t i = 0; i < interactables.size(); ++i)
    {
        const bool inside = IsInsideAnyZone(interactables[i].Get());
        isInsideZone[i] = inside;
        Apply(interactables[i].Get(), inside);
    }
}

void StageTimeObjectActivationArea::SetInside(int index, bool inside)
{
    // `isInsideZone` can be shorter than `interactables` when entries were added after the last
    // build. Such entries are skipped here until `Initialise()` rebuilds the states.
    if (index < 0 || static_cast<size_t>(index) >= isInsideZone.size() ||
        static_cast<size_t>(index) >= interactables.size())
        return;
    if (isInsideZone[index] == inside)
        return;
    Apply(interactables[index].Get(), inside);
    isInsideZone[index] = inside;
}

void StageTimeObjectActivationArea::RunEditorCheck()
{
    if (interactables.empty())
    {
        for (StageTimeInteractiveObject* child : GetComponentsInChildren<StageTimeInteractiveObject>(true))
            interactables.emplace_back(child);
    }
    Initialise();
}

void StageTimeObjectActivationArea::Apply(const StageTimeInteractiveObject* interactable, bool inside) const
{
    if (!interactable)
        return;
    // The cast gives null both for a missing carried object and for one that cannot be activated,
    // and either is left alone. With `DisableInside`, an inside state of true reaches the target
    // as false.
    if (auto* target = dynamic_cast<IActivated*>(interactable->movingInteactable.Get()))
        target->SetIsActivated(IsEnabled(inside));
}

}  // namespace holms
