#pragma once

#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class LanternHolder;

/// An interactive object used by a lantern holder (stands, flowers, vacuums). It reports itself to the
/// nearby set of a holder that comes near and may use it, from which the carried glob takes its mood.
class LanternInteractiveObject : public InteractiveObject
{
public:
    /// A controller whose spline object has a lantern holder, and the kind's test for that holder.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    /// The kind's action for the holder, when the object is usable now.
    bool DoInteract(StageTimeObjectController* controller) override;
    void ControllerExitedNearby(StageTimeObjectController* controller) override;
    void ControllerEnteredNearby(StageTimeObjectController* controller, float weight,
                                 bool interactive) override;

    virtual bool IsInteractable(StageTimeObjectController* controller, LanternHolder* holder) = 0;
    virtual bool DoInteract(StageTimeObjectController* controller, LanternHolder* holder) = 0;

    using InteractiveObject::IsInteractable;

protected:
    /// The controller's lantern holder, or null.
    static LanternHolder* HolderOf(StageTimeObjectController* controller);
};

}  // namespace holms
