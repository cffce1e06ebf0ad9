/*
 * Turns the `Activate` flag into a push on a rigid body. Update either fires one impulse or starts
 * the timed push, which Tick carries on once per frame until the timer reaches `duration`; both
 * ask GetForce afresh for the point and direction, so the push follows moving transforms.
 */
#include "interaction/physics/ApplyForceToObject.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace holms
{
void ApplyForceToObject::Update()
{
    if (!target.Get())
        target = GetComponent<engine::Rigidbody>();
    if (isActive)
    {
        // While this runs, `Activate` is left alone, so a request set in mid-push fires once the
        // push has ended.
        isActive = Tick(engine::Time::GetDeltaTime());
    }
    else if (Activate)
    {
        Activate = false;
        if (immediate)
        {
            if (engine::Rigidbody* body = target.Get())
            {
                engine::Vector3 point;
                engine::Vector3 direction;
                GetForce(point, direction);
                body->AddForceAtPosition(direction * forceStrength, point, engine::ForceMode::Impulse);
            }
        }
        else
        {
            timer = 0.0f;
            // The zero step gives the first push in the activation frame, at the start of the
            // curve.
            isActive = Tick(0.0f);
        }
    }
}

bool ApplyForceToObject::Tick(float dt)
{
    // One push per call: looping until the duration is reached would never end for a step of 0.
    if (timer < duration)
    {
        timer += dt;
        if (engine::Rigidbody* body = target.Get())
        {
            engine::Vector3 point;
            engine::Vector3 direction;
            GetForce(point, direction);
            // Reaching here means `timer` was below `duration`, so the divisor is above zero. The
            // step is already added and may overshoot: 0.6 of 0.5 seconds clamps to 1.
            const float strength =
                forceStrength * forceOverTime.Evaluate(engine::Mathf::Clamp01(timer / duration));
            body->AddForceAtPosition(direction * strength, point, engine::ForceMode::Force);
        }
    }
    return timer < duration;
}

void ApplyForceToObject::GetForce(engine::Vector3& point, engine::Vector3& direction) const
{
    const engine::Transform* own = GetTransform();
    const engine::Transform* reference = useTransformRotation.Get();
    const engine::Transform* r = reference ? reference : own;
    point = r->TransformPoint(offset);
    direction = r->TransformDirection(forceDirection);
    if (!reference)
        return;
    if (positionFromTransform > 0.0f)
        point = engine::Lerp(point, own->TransformPoint(offset), positionFromTransform);
    if (directionFromTransform > 0.0f)
    {
        // Scaled to the length of `direction`, so blending changes the aim without adding
        // strength; coinciding positions keep `direction`.
        const engine::Vector3 away = own->GetPosition() - reference->GetPosition();
        const float length = glm::length(away);
        const engine::Vector3 towards = length > 0.0f ? away / length * glm::length(direction) : direction;
        direction = engine::Lerp(direction, towards, directionFromTransform);
    }
}

}  // namespace holms
