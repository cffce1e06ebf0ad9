/*
 * Passes enabling, ordering and routine calls on to the lifecycle and the routine scheduler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/internal/Lifecycle.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine
{
void Behaviour::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    // Without a game object only the flag changes.
    if (GetGameObject())
        internal::Lifecycle::Refresh(this);
}

void Behaviour::SetExecutionOrder(int order)
{
    // `executionOrder` still holds the old number when `Reorder` is called.
    if (order != executionOrder)
        internal::Lifecycle::Reorder(this, order);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle)
{
    RoutineScheduler::Stop(this, handle);
}

void Behaviour::StopAllRoutines()
{
    RoutineScheduler::StopAll(this);
}

}  // namespace engine
