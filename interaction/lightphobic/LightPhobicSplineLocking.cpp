/*
 * Polls the watched controllers each frame and writes one shared answer into the listed vines. The
 * answer is true once a controller is found in a spline area or, failing that, in the block area.
 * The vines act on the flag themselves, by easing towards solid, while their control stops sending
 * them light states.
 */
#include "interaction/lightphobic/LightPhobicSplineLocking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void LightPhobicSplineLocking::Awake()
{
    if (blockArea)
        return;
    if (const engine::Transform* parent = GetGameObject()->GetTransform()->GetParent())
        blockArea.Reset(parent->GetGameObject()->GetComponent<SceneVolume>());
}

void LightPhobicSplineLocking::Update()
{
    // With either list empty nothing is written, so a lock set through `SetLocked` stays.
    if (vinesToLock.empty() || watchControllers.empty())
        return;
    SetLocked(AnyWatchedInArea());
}

void LightPhobicSplineLocking::SetLocked(bool value)
{
    locked = value;
    // False is written too, which releases the vines on the first update that finds nobody inside.
    for (const engine::Ref<LightPhobicVines>& entry : vinesToLock)
    {
        if (LightPhobicVines* vine = entry.Get())
            vine->isLocked = value;
    }
}

bool LightPhobicSplineLocking::AnyWatchedInArea() const
{
    for (const engine::Ref<SplineMarker>& entry : splineAreas)
    {
        const SplineMarker* area = entry.Get();
        if (!area)
            continue;
        for (const engine::Ref<StageTimeObjectController>& watched : watchControllers)
        {
            const StageTimeObjectController* controller = watched.Get();
            if (controller && area->IsInRange(controller->splineObject()))
                return true;
        }
    }
    const SceneVolume* volume = blockArea.Get();
    if (!volume)
        return false;
    for (const engine::Ref<StageTimeObjectController>& watched : watchControllers)
    {
        const StageTimeObjectController* controller = watched.Get();
        if (controller && volume->IsSplineObjectInRange(controller->splineObject()))
            return true;
    }
    return false;
}

}  // namespace holms
