/*
 * Spreads one blocked value over blockers, scene objects and an area. It keeps no state and
 * compares nothing, so a caller that runs on each update sends the same value again and again.
 */
#include "interaction/lightphobic/LightPhobicBlocking.h"

namespace holms
{
void LightPhobicBlocking::Apply(bool blocked, const std::vector<engine::Ref<StageTimeBlocker>>& blockers,
                                const std::vector<ActivatedSceneObject>& activate,
                                const std::vector<ActivatedSceneObject>* deactivate,
                                SceneGatedVolume* blockArea)
{
    for (const engine::Ref<StageTimeBlocker>& entry : blockers)
    {
        if (StageTimeBlocker* blocker = entry.Get())
            blocker->SetIsActivated(blocked);
    }
    for (const ActivatedSceneObject& target : activate)
        target.SetIsActivated(blocked);
    // The optional list gets the opposite value: blocked true switches these targets off.
    if (deactivate)
    {
        for (const ActivatedSceneObject& target : *deactivate)
            target.SetIsActivated(!blocked);
    }
    if (blockArea)
        blockArea->SetIsActivated(blocked);
}

}  // namespace holms
