/*
 * Keeps a set of renderers in step with an activation flag. A change made before Start has filled
 * an empty set is not lost, because Start applies the flag as it then stands.
 */
#include "foundation/activation/ToggleRendererVisibility.h"

#include "engine/core/GameObject.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void ToggleRendererVisibility::Start()
{
    // A set that content already filled is left as it is.
    if (allVisibleChildren.empty())
        for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(false))
            allVisibleChildren.emplace_back(renderer);
    // No event is raised for the initial state.
    SetVisible(_isActivated);
}

void ToggleRendererVisibility::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
    SetVisible(value);
}

void ToggleRendererVisibility::SetVisible(bool visible)
{
    // A renderer destroyed since the list was made is skipped rather than touched.
    for (const engine::Ref<engine::Renderer>& renderer : allVisibleChildren)
        if (engine::Renderer* live = renderer.Get())
            live->SetEnabled(visible);
}

}  // namespace holms
