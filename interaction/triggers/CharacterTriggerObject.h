#pragma once

#include "interaction/triggers/TriggerObject.h"

namespace holms
{
class LanternHolder;
class StageTimeObjectController;

/// A trigger that acts on one controller at a time: the kind says whether it may act on a controller
/// and what acting means. Scene trigger volumes and the real-time check call it.
class CharacterTriggerObject : public TriggerObject
{
public:
    virtual bool CanTriggerOnTarget(StageTimeObjectController* controller) = 0;
    virtual bool TriggerOnTarget(StageTimeObjectController* controller) = 0;

    /// Acts on the controller when its spline object stands inside `collisionCollider` and the kind
    /// accepts it; the result is the action's. False without a collider or a spline object.
    bool RunRealtimeCheck(StageTimeObjectController* controller);

protected:
    /// The controller's lantern holder, or null.
    static LanternHolder* HolderOf(StageTimeObjectController* controller);
};

}  // namespace holms
