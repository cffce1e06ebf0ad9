#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
/// Ties an interaction to a moment of a hold on a controller's path (the beacon's and the bridge's
/// interaction points).
class InteractionPointHelper
{
public:
    virtual ~InteractionPointHelper() = default;

    float GetInteractionTime() { return interactionPoint.CalculateStageTime(); }
    /// The point's controller has reached the point's time on its own clock. False while the point has
    /// no controller or no known time (a point that names nothing is reported once).
    bool IsPassedControlPoint();
    /// Checks at once and then once a frame, on the task runner, until the controller has passed the
    /// point; then calls the callback. The wait works on a copy of the point taken now. With an `owner`
    /// the wait ends silently once that object is destroyed, so it never calls into a dead component.
    engine::RoutineHandle WaitForControllerToPassPoint(std::function<void()> callback,
                                                       const engine::Object* owner = nullptr);

    template <class V>
    void Fields(V& v)
    {
        v("interactionPoint", interactionPoint);
    }

    StageTimeHoldSyncPoint interactionPoint;

private:
    bool reportedMissingController = false;
};

}  // namespace holms
