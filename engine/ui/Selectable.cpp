#include "engine/ui/Selectable.h"

namespace engine
{
Selectable* Selectable::Neighbour(const Ref<Selectable>& side) const
{
    return navigationMode == NavigationMode::None ? nullptr : side.Get();
}

Selectable* Selectable::FindSelectableOnLeft() const
{
    return Neighbour(selectOnLeft);
}

Selectable* Selectable::FindSelectableOnRight() const
{
    return Neighbour(selectOnRight);
}

Selectable* Selectable::FindSelectableOnUp() const
{
    return Neighbour(selectOnUp);
}

Selectable* Selectable::FindSelectableOnDown() const
{
    return Neighbour(selectOnDown);
}

}  // namespace engine
