/*
 * Keeps an activated flag, announces its changes and, if setSceneObjectActive is set, makes the
 * game object's active state follow it. Awake applies the starting value without raising an event.
 */
#include "interaction/SimpleActivatedSceneObject.h"

#include "engine/core/GameObject.h"
#include "foundation/EventExtensions.h"

namespace holms
{
void SimpleActivatedSceneObject::Awake()
{
    if (setSceneObjectActive)
        GetGameObject()->SetActive(_isActivated);
}

void SimpleActivatedSceneObject::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    _isActivated = value;
    // Listeners run before the game object is switched, so on deactivation they are called while
    // it has not yet been turned off here.
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
    if (setSceneObjectActive)
        GetGameObject()->SetActive(_isActivated);
}

}  // namespace holms
