/*
 * Pushes one blocked state to blockers and activation targets. It remembers nothing, so each call
 * sends the value again, changed or not.
 */
#include "interaction/LightPhobicBlocking.h"

namespace holms
{
void LightPhobicBlocking::Apply(bool blocked, const std::vector<engine::Ref<StageTimeBlocker>>& blockers,
                                const std::vector<ActivatedSceneObject>& activate,
                                const std::vector<ActivatedSceneObject>* deactivate)
{
    for (const engine::Ref<StageTimeBlocker>& entry : blockers)
    {
        if (StageTimeBlocker* blocker = entry.Get())
            blocker->SetIsActivated(blocked);
    }
    for (const ActivatedSceneObject& target : activate)
        target.SetIsActivated(blocked);
    // The opposite list is optional; a null pointer ends the work here.
    if (!deactivate)
        return;
    for (const ActivatedSceneObject& target : *deactivate)
        target.SetIsActivated(!blocked);
}

}  // namespace holms
