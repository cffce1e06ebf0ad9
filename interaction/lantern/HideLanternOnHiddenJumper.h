#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/activation/ToggleRendererVisibility.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
/// Hides the lantern a jumper carries while the jumper itself is hidden; a holder without the lantern
/// leaves it shown. Follows changes while enabled (nothing is applied on enabling).
class HideLanternOnHiddenJumper : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Applies the current states of the jumper and the holder.
    void Refresh();

    template <class V>
    void Fields(V& v)
    {
        v("lanternVisToggle", lanternVisToggle);
        v("lanternHolder", lanternHolder);
        v("jumperVisToggle", jumperVisToggle);
    }

    engine::Ref<ToggleRendererVisibility> lanternVisToggle;
    engine::Ref<LanternHolder> lanternHolder;
    engine::Ref<ToggleRendererVisibility> jumperVisToggle;

private:
    void Listen(bool listen);
};

}  // namespace holms
