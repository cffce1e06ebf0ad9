/*
 * Registers the interaction component types and the methods that can be called on them by name.
 * Each component goes into the type registry, and a message entry ties a text name to a member
 * function of one class. The function only fills these tables and creates no objects, so it has to
 * run before anything looks up one of the names. The strings are the link to animation events and
 * scene state machines, and changing one here without changing its callers breaks that link.
 */
#include "interaction/InteractionTypes.h"
#include "interaction/InteractionTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterMoreInteractionTypes()
{
    REGISTER_COMPONENT(SelectableInteractiveZone);
    REGISTER_COMPONENT(TestRigidBodiesInEditor);
    // Engine types are registered by direct call with the name written out, so the stored name is
    // plain "Rigidbody" without the namespace.
    engine::TypeRegistry::RegisterComponent<engine::Rigidbody>("Rigidbody");
    REGISTER_COMPONENT(Lantern);
    REGISTER_COMPONENT(LanternHolder);
    REGISTER_COMPONENT(LanternController);
    REGISTER_COMPONENT(LanternHolderAnimator);
    REGISTER_COMPONENT(InteractiveLanternSafeHouse);
    REGISTER_COMPONENT(SnapLanternToNewHolder);
    REGISTER_COMPONENT(LightLanternFromAnimation);
    REGISTER_COMPONENT(TransferLightToLanternFromAnimation);
    REGISTER_COMPONENT(InteractiveFlower);
    REGISTER_COMPONENT(InteractiveVacuum);
    REGISTER_COMPONENT(InteractiveIgnitable);
    REGISTER_COMPONENT(InteractiveIgniter);
    REGISTER_COMPONENT(IgnitableAnimation);
    REGISTER_COMPONENT(InteractiveLightBridge);
    REGISTER_COMPONENT(LightBridgeAnimator);
    REGISTER_COMPONENT(MiniLightFlower);
    REGISTER_COMPONENT(MiniLightFlowers);
    REGISTER_COMPONENT(EndBeacon);
    REGISTER_COMPONENT(EndBeaconMirror);
    REGISTER_COMPONENT(DistantBeaconResponder);
    REGISTER_COMPONENT(SelectableInteractiveObject);
    engine::TypeRegistry::RegisterComponent<engine::TrailRenderer>("TrailRenderer");

    // What animation events and scene state machines call by name.
    engine::Messages::Register<LightLanternFromAnimation>("LightLantern",
                                                          &LightLanternFromAnimation::LightLantern);
    // "LightLantern" is bound for this class as well as for LightLanternFromAnimation. Each
    // binding belongs to its class, so the same name can lead to different methods.
    engine::Messages::Register<TransferLightToLanternFromAnimation>(
        "SpawnLight", &TransferLightToLanternFromAnimation::SpawnLight);
    engine::Messages::Register<TransferLightToLanternFromAnimation>(
        "LightLantern", &TransferLightToLanternFromAnimation::LightLantern);
    // Only the message of ConsoleTV is bound here; the component itself is not registered in this
    // function.
    engine::Messages::Register<ConsoleTV>("LightCollected", &ConsoleTV::LightCollected);
    engine::Messages::Register<DistantBeaconResponder>("Pulse", &DistantBeaconResponder::Pulse);
    // Physics gadgets.
    REGISTER_COMPONENT(NoiseWander);
    REGISTER_COMPONENT(SimpleWander);
    REGISTER_COMPONENT(ApplyForceToObject);
    REGISTER_COMPONENT(ApplyPullForce);
    REGISTER_COMPONENT(AddExplosiveForce);
    REGISTER_COMPONENT(MassFromPhysicMaterial);
    REGISTER_COMPONENT(QuickRope);
    REGISTER_COMPONENT(AutoAttachBoatRope);
    REGISTER_COMPONENT(BeachBall);
    REGISTER_COMPONENT(PopcornSim);
    REGISTER_COMPONENT(TriggerGravityWhenMoved);
    REGISTER_COMPONENT(TriggerGravityWhenObjectIsBelowMyY);
    // The strings match the method names by convention only. Renaming a method compiles without
    // touching the string, so callers by name keep working as long as the string stays.
    engine::Messages::Register<BeachBall>("DisableBeachBall", &BeachBall::DisableBeachBall);
    engine::Messages::Register<BeachBall>("PlaySpraySFX", &BeachBall::PlaySpraySFX);
    engine::Messages::Register<BeachBall>("PlayRollSFX", &BeachBall::PlayRollSFX);
}

}  // namespace holms
