/*
 * Keeps each joint listed in one shared registry from construction to destruction, through the
 * slot the joint itself carries.
 */
#include "engine/physics/Joint.h"

#include <vector>

#include "engine/core/WalkOrderedListOf.h"

namespace engine
{
Joint::Joint()
{
    Registry().Track(this);
}

Joint::~Joint()
{
    Registry().Untrack(this);
}

WalkOrderedList& Joint::Registry()
{
    static WalkOrderedList& registry = NewWalkOrderedList<Joint, &Joint::registrySlot>();
    return registry;
}

}  // namespace engine
