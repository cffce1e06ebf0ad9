/*
 * Makes this folder's components known to the engine by type, then binds three message names to
 * the BeachBall methods that answer them.
 */
#include "interaction/physics/InteractionPhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "interaction/physics/AddExplosiveForce.h"
#include "interaction/physics/ApplyForceToObject.h"
#include "interaction/physics/ApplyPullForce.h"
#include "interaction/physics/AutoAttachBoatRope.h"
#include "interaction/physics/BeachBall.h"
#include "interaction/physics/CollisionReporter.h"
#include "interaction/physics/MassFromPhysicMaterial.h"
#include "interaction/physics/PhysicsPropMarkers.h"
#include "interaction/physics/QuickRope.h"
#include "interaction/physics/TestRigidBodiesInEditor.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
void RegisterInteractionPhysicsTypes()
{
    REGISTER_COMPONENT(CollisionReporter);
    REGISTER_COMPONENT(TestRigidBodiesInEditor);
    REGISTER_COMPONENT(ApplyForceToObject);
    REGISTER_COMPONENT(ApplyPullForce);
    REGISTER_COMPONENT(AddExplosiveForce);
    REGISTER_COMPONENT(MassFromPhysicMaterial);
    REGISTER_COMPONENT(QuickRope);
    REGISTER_COMPONENT(AutoAttachBoatRope);
    REGISTER_COMPONENT(BeachBall);
    // These three have settings at most and no behaviour, but are registered like the rest so that
    // content naming them can be loaded.
    REGISTER_COMPONENT(PopcornSim);
    REGISTER_COMPONENT(TriggerGravityWhenMoved);
    REGISTER_COMPONENT(TriggerGravityWhenObjectIsBelowMyY);
    // The text is the name a sender uses, separate from the method pointer: renaming the method in
    // code must leave the text as it is, or existing events no longer reach it.
    engine::Messages::Register<BeachBall>("DisableBeachBall", &BeachBall::DisableBeachBall);
    engine::Messages::Register<BeachBall>("PlaySpraySFX", &BeachBall::PlaySpraySFX);
    engine::Messages::Register<BeachBall>("PlayRollSFX", &BeachBall::PlayRollSFX);
}

}  // namespace holms
