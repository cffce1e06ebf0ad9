/*
 * Keeps the visibility of a carried lantern, and of the glob inside it, equal to that of the
 * jumper. While the component is enabled, a change of the jumper's visibility or of the holder's
 * elemental state leads to the same full refresh. The refresh works from current state and not
 * from what the event reported, so the order in which events arrive does not matter.
 */
#include "interaction/lantern/HideLanternOnHiddenJumper.h"

#include "engine/core/GameObject.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"

namespace holms
{
void HideLanternOnHiddenJumper::OnEnable()
{
    Listen(true);
}

void HideLanternOnHiddenJumper::OnDisable()
{
    Listen(false);
}

void HideLanternOnHiddenJumper::Listen(bool listen)
{
    ToggleRendererVisibility* jumper = jumperVisToggle.Get();
    LanternHolder* holder = lanternHolder.Get();
    if (listen)
    {
        if (jumper)
        {
            jumper->OnActivated.Add(this, &HideLanternOnHiddenJumper::Refresh);
            jumper->OnDeactivated.Add(this, &HideLanternOnHiddenJumper::Refresh);
        }
        if (holder)
            holder->OnElementalStateChanged.Add(this, &HideLanternOnHiddenJumper::Refresh);
        return;
    }
    // Mirrors the subscriptions above one for one. A handler added there but not removed here
    // would keep refreshing after the component is disabled.
    if (jumper)
    {
        jumper->OnActivated.Remove(this, &HideLanternOnHiddenJumper::Refresh);
        jumper->OnDeactivated.Remove(this, &HideLanternOnHiddenJumper::Refresh);
    }
    if (holder)
        holder->OnElementalStateChanged.Remove(this, &HideLanternOnHiddenJumper::Refresh);
}

void HideLanternOnHiddenJumper::Refresh()
{
    ToggleRendererVisibility* lantern = lanternVisToggle.Get();
    const LanternHolder* holder = lanternHolder.Get();
    if (!lantern)
        return;
    // Without a lantern in the holder, the jumper's visibility has no bearing on it, so the
    // lantern is shown even if the jumper is hidden.
    if (!holder || !holder->HasLantern())
    {
        lantern->SetIsActivated(true);
        return;
    }
    const ToggleRendererVisibility* jumper = jumperVisToggle.Get();
    lantern->SetIsActivated(jumper ? jumper->isActivated() : true);
    if (!holder->HasLight())
        return;
    const ElementalContainer* slot = holder->elementContainer();
    Elemental* glob = slot ? slot->GetElement() : nullptr;
    if (!glob)
        return;
    // The glob flies on its own object, so the lantern's toggle does not reach its renderers.
    engine::GameObject* globObject = glob->GetGameObject();
    auto* globToggle = globObject->GetComponent<ToggleRendererVisibility>();
    if (!globToggle)
        globToggle = globObject->AddComponent<ToggleRendererVisibility>();
    // The list is filled just when it is empty, so a toggle that already has renderers, from its
    // own set-up or an earlier refresh, keeps them and gains no duplicates.
    if (globToggle->allVisibleChildren.empty())
        for (engine::Renderer* renderer : globObject->GetComponentsInChildren<engine::Renderer>(true))
            globToggle->allVisibleChildren.emplace_back(renderer);
    // Copies the lantern's state set above, so the glob also follows the fallback to shown when
    // there is no jumper toggle.
    globToggle->SetIsActivated(lantern->isActivated());
}

}  // namespace holms
