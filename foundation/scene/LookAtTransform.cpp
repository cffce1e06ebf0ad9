/*
 * Each frame exactly one of Update and LateUpdate runs Apply, picked by applyEarly. Apply rotates
 * the object to face the target's position, or away from it, and does nothing while there is no
 * target.
 */
#include "foundation/scene/LookAtTransform.h"

#include "engine/math/QuaternionMath.h"

namespace holms
{
void LookAtTransform::Update()
{
    if (applyEarly)
        Apply();
}

void LookAtTransform::LateUpdate()
{
    if (!applyEarly)
        Apply();
}

void LookAtTransform::Apply()
{
    const engine::Transform* targetTransform = target.Get();
    if (!targetTransform)
        return;
    engine::Transform* transform = GetTransform();
    lookPos = targetTransform->GetPosition();
    const engine::Vector3 current = transform->GetEulerAngles();
    engine::Vector3 direction = lookPos - transform->GetPosition();
    if (reverse)
        direction = -direction;
    const engine::Quaternion look =
        engine::QuaternionLookRotation(direction, engine::Vector3(0.0f, 1.0f, 0.0f));
    engine::Vector3 angles = engine::EulerFromQuaternion(look);
    // The locked axis takes back the world angle read before the turn: with Y locked, current (0,
    // 30, 0) and a look of (10, 90, 0) give (10, 30, 0).
    switch (ignoreAxesRotation)
    {
        case AxisLock::X:
            angles.x = current.x;
            break;
        case AxisLock::Y:
            angles.y = current.y;
            break;
        case AxisLock::Z:
            angles.z = current.z;
            break;
        case AxisLock::NONE:
            break;
    }
    transform->SetEulerAngles(angles);
}

}  // namespace holms
