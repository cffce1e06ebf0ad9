#include "engine/ui/Selectable.h"

namespace engine
{
namespace
{
Selectable* Explicit(const Navigation& navigation, const Ref<Selectable>& side)
{
    return navigation.mode == Navigation::Mode::Explicit ? side.Get() : nullptr;
}
}  // namespace

Selectable* Selectable::FindSelectableOnLeft() const
{
    return Explicit(navigation, navigation.selectOnLeft);
}

Selectable* Selectable::FindSelectableOnRight() const
{
    return Explicit(navigation, navigation.selectOnRight);
}

Selectable* Selectable::FindSelectableOnUp() const
{
    return Explicit(navigation, navigation.selectOnUp);
}

Selectable* Selectable::FindSelectableOnDown() const
{
    return Explicit(navigation, navigation.selectOnDown);
}

}  // namespace engine
