/*
 * An announcer raises a static event with a name and a transform; each listener whose own name is
 * equal keeps that transform and turns towards it in Update. Listeners subscribe in Start and the
 * announcer speaks in Update, so the subscription comes before the announcement when both begin
 * together.
 */
#include "foundation/scene/LookAtTransformEvent.h"

#include "engine/math/QuaternionMath.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void LookAtTransformEvent::Update()
{
    if (hasRegistered)
        return;
    EventExtensions::CallSafe(OnRegistration, targetName, targetTransform.Get());
    hasRegistered = true;
}

void LookAtTransformListener::Start()
{
    LookAtTransformEvent::OnRegistration.Add(this, &LookAtTransformListener::HandleOnRegistration);
}

void LookAtTransformListener::OnDestroy()
{
    // The event is static and outlives this component, so the pair added in Start has to come off
    // here.
    LookAtTransformEvent::OnRegistration.Remove(this, &LookAtTransformListener::HandleOnRegistration);
}

void LookAtTransformListener::HandleOnRegistration(const std::string& name, engine::Transform* transform)
{
    // A later announcement under the same name replaces the target.
    if (name == targetName)
        targetTransform = transform;
}

void LookAtTransformListener::Update()
{
    const engine::Transform* target = targetTransform.Get();
    if (!target)
        return;
    engine::Transform* transform = GetTransform();
    engine::Quaternion look = engine::QuaternionLookRotation(target->GetPosition() - transform->GetPosition(),
                                                             engine::Vector3(0.0f, 1.0f, 0.0f));
    // A 90 degree turn about Y is roughly (0, 0.707, 0, 0.707); zeroing y leaves (0, 0, 0, 0.707),
    // which normalises to no rotation.
    if (lockRotationAroundX)
        look.x = 0.0f;
    if (lockRotationAroundY)
        look.y = 0.0f;
    if (lockRotationAroundZ)
        look.z = 0.0f;
    // Zeroing components leaves a quaternion that is no longer unit length; the rotation it stands for
    // is its normalised form.
    transform->SetRotation(engine::Normalize(look));
}

}  // namespace holms
