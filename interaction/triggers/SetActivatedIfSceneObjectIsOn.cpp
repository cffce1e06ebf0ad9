/*
 * Polls the watched object each frame and passes one on/off answer to the whole list of wires.
 */
#include "interaction/triggers/SetActivatedIfSceneObjectIsOn.h"

namespace holms
{
void SetActivatedIfSceneObjectIsOn::Update()
{
    const engine::GameObject* watched = whichObject.Get();
    const bool on = watched && watched->GetActiveInHierarchy();
    for (const ActivatedSceneObject& wire : sceneObjectsToActivate)
        wire.SetIsActivated(on);
}

}  // namespace holms
