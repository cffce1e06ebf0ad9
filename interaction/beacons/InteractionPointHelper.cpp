/*
 * Answers whether a controller's clock has reached a hold's point, either as a direct question or
 * as a wait that ends in a callback. Both ways use the same test. The wait is a routine on the
 * task runner that holds its own copy of the point, so later changes to the helper's point do not
 * reach it.
 */
#include "interaction/beacons/InteractionPointHelper.h"

#include "engine/log/Log.h"
#include "foundation/behaviours/TaskRunner.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
bool HasPassed(StageTimeHoldSyncPoint& point, bool& reportedMissingController)
{
    StageTimeObjectController* controller = point.GetController();
    if (!controller)
    {
        // The flag belongs to the caller. The helper keeps one for its direct questions and each
        // wait keeps its own, so a test repeated every frame logs a single error.
        if (!reportedMissingController)
            engine::LogError("InteractionPointHelper: the interaction point has no controller to wait for");
        reportedMissingController = true;
        return false;
    }
    // A point whose time is not known yet (-1) has not been passed.
    const float pointTime = point.CalculateStageTime();
    // Reaching the time exactly counts: with a point at 12.5, a clock at 12.4 has not passed and
    // one at 12.5 has.
    return pointTime >= 0.0f && controller->GetVirtualTime() >= pointTime;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first suspension.
engine::Routine WaitForPoint(StageTimeHoldSyncPoint point, std::function<void()> callback, bool hasOwner,
                             engine::ObjectId owner)
{
    bool reported = false;
    while (true)
    {
        // Checked before the point in each round, so an owner destroyed between frames ends the
        // wait even if the point has been passed meanwhile.
        if (hasOwner && !engine::Object::IsAlive(owner))
            co_return;
        if (HasPassed(point, reported))
            break;
        co_await engine::NextFrame{};
    }
    if (callback)
        callback();
}
}  // namespace

bool InteractionPointHelper::IsPassedControlPoint()
{
    return HasPassed(interactionPoint, reportedMissingController);
}

engine::RoutineHandle InteractionPointHelper::WaitForControllerToPassPoint(std::function<void()> callback,
                                                                           const engine::Object* owner)
{
    // Only the id is kept, never the pointer, so the routine can ask about an owner that is
    // already gone. The separate flag tells "no owner given" from "owner destroyed".
    const engine::ObjectId ownerId = owner ? owner->GetObjectId() : engine::ObjectId{};
    return TaskRunner::instance()->StartRoutine(
        WaitForPoint(interactionPoint, std::move(callback), owner != nullptr, ownerId));
}

}  // namespace holms
