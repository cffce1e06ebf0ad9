/*
 * Sets each listed object in list order, so for an object listed twice the later entry wins.
 */
#include "foundation/scene/ToggleSceneObjectsWhileEnabled.h"

namespace holms
{
void ToggleSceneObjectsWhileEnabled::Apply(bool whileEnabled)
{
    for (const SceneObjectBool& entry : objectList)
        if (engine::GameObject* object = entry.sceneObject.Get())
            object->SetActive(whileEnabled ? entry.enabled : !entry.enabled);
}

}  // namespace holms
