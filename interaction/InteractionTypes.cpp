#include "interaction/InteractionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/ActivatedObjectAnimation.h"
#include "interaction/MultiActivatedObject.h"
#include "interaction/ProximityTriggerActivator.h"
#include "interaction/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/SimpleActivatedSceneObject.h"

namespace holms
{
void RegisterInteractionTypes()
{
    REGISTER_COMPONENT(SimpleActivatedSceneObject);
    REGISTER_COMPONENT(MultiActivatedObject);
    REGISTER_COMPONENT(ActivatedObjectAnimation);
    REGISTER_COMPONENT(SetActivatedIfSceneObjectIsOn);
    REGISTER_COMPONENT(ProximityTriggerActivator);
}

}  // namespace holms
