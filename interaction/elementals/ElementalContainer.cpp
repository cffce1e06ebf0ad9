/*
 * Keeps the slot's side of the link to its light glob. A change to the held glob updates the
 * reference first and raises the event after, so listeners already see the new state.
 */
#include "interaction/elementals/ElementalContainer.h"

#include "foundation/behaviours/EventExtensions.h"
#include "interaction/elementals/Elemental.h"

namespace holms
{
void ElementalContainer::OnDestroy()
{
    Elemental* glob = element.Get();
    if (!glob)
        return;
    element.Reset();
    EventExtensions::CallSafe(OnLostElemental, this, glob);
    glob->Die();
}

engine::Transform* ElementalContainer::attachPoint() const
{
    if (engine::Transform* point = _attachPoint.Get())
        return point;
    return GetTransform();
}

void ElementalContainer::AddElemental(Elemental* glob)
{
    // Overwrites the reference without letting an earlier glob go, so the slot must be empty by
    // now.
    element.Reset(glob);
    EventExtensions::CallSafe(OnRecievedElemental, this, glob);
}

void ElementalContainer::RemoveElemental(Elemental* glob)
{
    if (!glob || element.Get() != glob)
        return;
    element.Reset();
    EventExtensions::CallSafe(OnLostElemental, this, glob);
}

Elemental* ElementalContainer::PopElemental()
{
    Elemental* previous = element.Get();
    element.Reset();
    EventExtensions::CallSafe(OnLostElemental, this, previous);
    return previous;
}

void ElementalContainer::KillAll()
{
    Elemental* glob = element.Get();
    if (!glob)
        return;
    // Giving up the owner first clears the link before the glob is destroyed.
    glob->currentOwner(nullptr);
    glob->Die();
}

}  // namespace holms
