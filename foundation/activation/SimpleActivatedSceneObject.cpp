/*
 * Stores an activation flag and can mirror it on the scene object; Awake applies the loaded flag
 * without raising an event.
 */
#include "foundation/activation/SimpleActivatedSceneObject.h"

#include "engine/core/GameObject.h"

namespace holms
{
void SimpleActivatedSceneObject::Awake()
{
    if (setSceneObjectActive)
        GetGameObject()->SetActive(_isActivated);
}

void SimpleActivatedSceneObject::SetIsActivated(bool value)
{
    if (!StoreActivation(_isActivated, value, OnActivated, OnDeactivated))
        return;
    if (setSceneObjectActive)
        GetGameObject()->SetActive(_isActivated);
}

}  // namespace holms
