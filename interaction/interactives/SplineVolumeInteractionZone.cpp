/*
 * Polls a spline volume and lets the controllers inside it use the carried objects inside it.
 * Start prunes empty references, then each Update walks the controllers and, for those in range,
 * the carried objects.
 */
#include "interaction/interactives/SplineVolumeInteractionZone.h"

#include <algorithm>

#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void SplineVolumeInteractionZone::Start()
{
    std::erase_if(controllers, [](const engine::Ref<StageTimeObjectController>& c) { return !c; });
    std::erase_if(interactiveObjects, [](const engine::Ref<StageTimeInteractiveObject>& o) { return !o; });
}

void SplineVolumeInteractionZone::Update()
{
    const SceneVolume* volume = splineVolume.Get();
    if (!volume)
        return;
    for (const engine::Ref<StageTimeObjectController>& entry : controllers)
    {
        StageTimeObjectController* controller = entry.Get();
        // References can become empty after Start, so they are tested again here.
        if (!controller || !volume->IsSplineObjectInRange(controller->splineObject()))
            continue;
        for (const engine::Ref<StageTimeInteractiveObject>& carried : interactiveObjects)
        {
            StageTimeInteractiveObject* proxy = carried.Get();
            InteractiveObject* moving = proxy ? proxy->movingInteactable.Get() : nullptr;
            const StageTimeObjectController* carrier = proxy ? proxy->controller.Get() : nullptr;
            // Asked right before the use, so the answer reflects uses made earlier in the same
            // frame.
            if (!moving || !carrier || !moving->IsInteractable(controller))
                continue;
            // The carrier's place on the spline decides, not the moving object's own position.
            if (volume->IsSplineObjectInRange(carrier->splineObject()))
                moving->Interact(controller);
        }
    }
}

}  // namespace holms
