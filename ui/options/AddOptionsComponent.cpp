/*
 * Finds the widget that takes the selection for a menu row. Unless the row's own widget is missing
 * or usable, the search recurses along one direction of its navigation links, never mixing down
 * and up.
 */
#include "ui/options/AddOptionsComponent.h"

#include "engine/ui/Selectable.h"

namespace holms
{
namespace
{
constexpr int kChainDepth = 8;
}

engine::Selectable* AddOptionsComponent::GetBestSelectable()
{
    engine::Selectable* own = GetSelectable();
    if (!own || IsGoodSelectable(own))
        return own;
    const engine::Navigation& navigation = own->GetNavigation();
    if (engine::Selectable* down = navigation.selectOnDown.Get())
        return GetBestDownChain(down, kChainDepth);
    if (engine::Selectable* up = navigation.selectOnUp.Get())
        return GetBestUpChain(up, kChainDepth);
    return own;
}

engine::Selectable* AddOptionsComponent::GetBestDownChain(engine::Selectable* selectable, int depth)
{
    if (!selectable)
        return nullptr;
    // The limit ends links that loop. Starting at 8, the first eight widgets are tested; a ninth,
    // reached at depth 0, is returned untested, so callers may get an unusable one.
    if (depth <= 0 || IsGoodSelectable(selectable))
        return selectable;
    return GetBestDownChain(selectable->GetNavigation().selectOnDown.Get(), depth - 1);
}

engine::Selectable* AddOptionsComponent::GetBestUpChain(engine::Selectable* selectable, int depth)
{
    if (!selectable)
        return nullptr;
    if (depth <= 0 || IsGoodSelectable(selectable))
        return selectable;
    return GetBestUpChain(selectable->GetNavigation().selectOnUp.Get(), depth - 1);
}

bool AddOptionsComponent::IsGoodSelectable(const engine::Selectable* selectable)
{
    return selectable && selectable->IsActiveAndEnabled();
}

}  // namespace holms
