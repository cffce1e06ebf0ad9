/*
 * Registers the scene components with the engine and gives the trigger relay its message handlers,
 * all in one call. A new component in this folder needs its own line here, and its header
 * included, before content can name it. Message handlers are registered separately from the
 * component, by a name string that must match the one the sender uses.
 */
#include "foundation/scene/FoundationSceneTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "foundation/scene/AnimatorComponents.h"
#include "foundation/scene/CreateSceneObjectOnTransform.h"
#include "foundation/scene/GridifyChildTransforms.h"
#include "foundation/scene/LookAtTransform.h"
#include "foundation/scene/LookAtTransformEvent.h"
#include "foundation/scene/NormaliseTransform.h"
#include "foundation/scene/OnlyOneActiveChild.h"
#include "foundation/scene/SurviveSceneLoads.h"
#include "foundation/scene/ToggleChildren.h"
#include "foundation/scene/ToggleSceneObjectsWhileEnabled.h"

namespace holms
{
void RegisterFoundationSceneTypes()
{
    REGISTER_COMPONENT(OnlyOneActiveChild);
    REGISTER_COMPONENT(ToggleChildren);
    REGISTER_COMPONENT(ToggleSceneObjectsWhileEnabled);
    REGISTER_COMPONENT(SurviveSceneLoads);
    REGISTER_COMPONENT(CreateSceneObjectOnTransform);
    REGISTER_COMPONENT(LookAtTransform);
    REGISTER_COMPONENT(LookAtTransformEvent);
    REGISTER_COMPONENT(LookAtTransformListener);
    REGISTER_COMPONENT(NormaliseRotation);
    REGISTER_COMPONENT(NormaliseScale);
    REGISTER_COMPONENT(NormaliseTransform);
    REGISTER_COMPONENT(EnforceDefaultTransform);
    REGISTER_COMPONENT(GridifyChildTransforms);
    // The five animator components registered from here on share one header; its
    // `ScaleAnimationKeys` and `EditorSampleAnimation` serve the editor and are not registered
    // here.
    REGISTER_COMPONENT(AnimatorTreadmill);
    REGISTER_COMPONENT(AnimatorIntCycle);
    REGISTER_COMPONENT(AnimatorSendTrigger);
    // The relay's animation events: each names the parameter in its string.
    engine::Messages::Register<AnimatorSendTrigger>("SendTrigger", &AnimatorSendTrigger::SendTrigger);
    // Both handlers take only the parameter name, as `SendTrigger` does; which one is called
    // supplies the bool that `SetBoolean` takes as a second argument.
    engine::Messages::Register<AnimatorSendTrigger>("SetBooleanTrue", &AnimatorSendTrigger::SetBooleanTrue);
    engine::Messages::Register<AnimatorSendTrigger>("SetBooleanFalse", &AnimatorSendTrigger::SetBooleanFalse);
    REGISTER_COMPONENT(AnimatorSetInt);
    REGISTER_COMPONENT(FixAnimatorReveal);
}

}  // namespace holms
