/*
 * Registers the five buoyancy behaviours with the engine's type registry in a single call.
 */
#include "rendering/buoyancy/RenderingBuoyancyTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/buoyancy/BouyancyParticleTrigger.h"
#include "rendering/buoyancy/BouyancyTakeoverAfterPhysics.h"
#include "rendering/buoyancy/BouyancyTest.h"
#include "rendering/buoyancy/FakeBouyancy.h"
#include "rendering/buoyancy/WorldBouyancyController.h"

namespace holms
{
// A new buoyancy behaviour needs its own line here and its header included above, since the macro
// is given the type itself.
void RegisterRenderingBuoyancyTypes()
{
    REGISTER_COMPONENT(WorldBouyancyController);
    // Buoyancy on the ocean's waves.
    REGISTER_COMPONENT(FakeBouyancy);
    REGISTER_COMPONENT(BouyancyTakeoverAfterPhysics);
    REGISTER_COMPONENT(BouyancyParticleTrigger);
    REGISTER_COMPONENT(BouyancyTest);
}

}  // namespace holms
