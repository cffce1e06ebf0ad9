/*
 * Passes the switching of a blocker on to the controllers found on its spline, then raises a
 * static event for listeners that follow blockers in general. When the state is switched, the base
 * class has already stored it before either hook runs.
 */
#include "stagetime/objects/StageTimeBlocker.h"

#include <vector>

#include "foundation/behaviours/EventExtensions.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void StageTimeBlocker::Activated()
{
    // Held by value, so the loop keeps its own list whatever the controllers do in response.
    const std::vector<engine::Ref<StageTimeObjectController>> controllers =
        SplineNetworkManager::GetControllersOnSpline(spline());
    for (const engine::Ref<StageTimeObjectController>& controller : controllers)
    {
        if (controller)
            controller->OnStageTimeBlockerActivated(this);
    }
    // Also raised for a blocker that starts activated, because initialisation calls this hook
    // directly.
    EventExtensions::CallSafe(StaticOnActivated, this);
}

void StageTimeBlocker::Deactivated()
{
    const std::vector<engine::Ref<StageTimeObjectController>> controllers =
        SplineNetworkManager::GetControllersOnSpline(spline());
    for (const engine::Ref<StageTimeObjectController>& controller : controllers)
    {
        if (controller)
            controller->OnStageTimeBlockerDeactivated(this);
    }
    EventExtensions::CallSafe(StaticOnDeactivated, this);
}

}  // namespace holms
