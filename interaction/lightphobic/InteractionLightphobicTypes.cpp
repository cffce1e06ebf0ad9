/*
 * Enters the light-phobic components and their one data asset in the type registry, in a single
 * function that has to run before content naming these types is loaded.
 */
#include "interaction/lightphobic/InteractionLightphobicTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/lightphobic/LightPhobicBlockControl.h"
#include "interaction/lightphobic/LightPhobicBranchToggle.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "interaction/lightphobic/LightPhobicInvisibleLight.h"
#include "interaction/lightphobic/LightPhobicSplineLocking.h"
#include "interaction/lightphobic/LightPhobicVineData.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "interaction/lightphobic/TransformPhobicVines.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void RegisterInteractionLightphobicTypes()
{
    // A further component of this directory needs its own line here before content can name it.
    REGISTER_COMPONENT(LightPhobicVisualControl);
    REGISTER_COMPONENT(LightPhobicControlArea);
    REGISTER_COMPONENT(LightPhobicBlockControl);
    REGISTER_COMPONENT(LightPhobicBranchToggle);
    REGISTER_COMPONENT(LightPhobicInvisibleLight);
    REGISTER_COMPONENT(LightPhobicVines);
    REGISTER_COMPONENT(LightPhobicSplineLocking);
    REGISTER_COMPONENT(TransformPhobicVines);
    // The vine data is an asset and not a component on an object, hence the different macro.
    REGISTER_DATA_ASSET(LightPhobicVineData);
}

}  // namespace holms
