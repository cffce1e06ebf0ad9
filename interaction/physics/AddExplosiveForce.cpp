/*
 * Sets off a blast whenever the component is enabled, pushing rigidbodies whose colliders overlap
 * a sphere sized by its own sphere collider. Without that collider nothing happens.
 */
#include "interaction/physics/AddExplosiveForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace holms
{
void AddExplosiveForce::OnEnable()
{
    const engine::SphereCollider* sphere = GetComponent<engine::SphereCollider>();
    if (!sphere)
        return;
    const engine::Vector3 centre = GetTransform()->GetPosition();
    const float radius = sphere->radius;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, collideLayer))
    {
        // The parent search lets a collider on a child object stand for its body.
        engine::Rigidbody* body = collider->GetComponentInParent<engine::Rigidbody>();
        if (!body)
            continue;
        engine::LogMessage(" RIGIDBODY: explode + " + body->GetName(), body);
        if (breakJointsFirst)
        {
            // Removed at once, so the impulse below meets a body already free of the joint.
            if (engine::FixedJoint* fixed = body->GetComponent<engine::FixedJoint>())
                engine::Object::DestroyImmediate(fixed);
            if (engine::HingeJoint* hinge = body->GetComponent<engine::HingeJoint>())
                engine::Object::DestroyImmediate(hinge);
        }
        // Scaling by mass evens out the speed gained: a power of 10 gives a mass of 3 an impulse
        // of 30.
        const float blast = usePowerAsAMultipleOfMass ? power * body->mass : power;
        body->AddExplosionForce(blast, centre, radius, upwardsModifier, engine::ForceMode::Impulse);
    }
}

}  // namespace holms
