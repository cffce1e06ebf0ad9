/*
 * Hides a held lantern together with the jumper, and shows it again when the jumper shows or the
 * holder no longer has it. Enabling subscribes Refresh to the jumper toggle and the lantern
 * holder, and disabling takes it off again. Refresh ignores which event woke it and works from the
 * current state.
 */
#include "characters/HideLanternOnHiddenJumper.h"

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

// Removal goes through the same two references as adding, so they must keep naming the same
// objects while this component is enabled.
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
    // With no holder, or a holder without the lantern, the jumper has no say and the lantern is
    // shown.
    if (!holder || !holder->HasLantern())
    {
        lantern->SetIsActivated(true);
        return;
    }
    const ToggleRendererVisibility* jumper = jumperVisToggle.Get();
    lantern->SetIsActivated(jumper ? jumper->isActivated() : true);
    // The lit lantern's glob follows the lantern's visibility once the lantern can name its glob.
}

}  // namespace holms
