/*
 * Turns an object towards a tracked transform late each frame, easing in from its starting
 * rotation. Enabling restarts the blend timer, `Start` records the rotation to blend from, and
 * `LateUpdate` finds the target, blends and applies the facing.
 */
#include "camera/followers/LookAtCamera.h"

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace holms
{
void LookAtCamera::OnEnable()
{
    blendTimer = 0.0f;
}

void LookAtCamera::Start()
{
    blendStartRotation = GetTransform()->GetRotation();
}

void LookAtCamera::LateUpdate()
{
    if (!engine::Application::IsPlaying() && !executeInEditMode)
        return;
    const engine::Transform* tracked = FindTracked();
    if (!tracked)
        return;
    engine::Transform* own = GetTransform();
    const engine::Vector3 direction = tracked->GetPosition() - own->GetPosition();
    // Standing on the camera there is no way to face it: keep the last facing rather than snap to none.
    if (engine::SqrMagnitude(direction) < 1e-12f)
        return;
    engine::Quaternion q = engine::QuaternionLookRotation(direction);
    // A blend time of 0 never enters here, which also avoids dividing by it. With 0.5 s, a timer
    // at 0.25 gives half the turn.
    if (blendTimer < blendTime)
    {
        const engine::Quaternion start = blendStartRotation.value_or(own->GetRotation());
        blendTimer += engine::Time::GetDeltaTime();
        q = engine::Slerp(start, q, engine::Mathf::Clamp01(blendTimer / blendTime));
    }
    // Multiplying on the right turns about the object's own up, so its back faces the target.
    if (!flip)
        q = q * engine::QuaternionAngleAxis(180.0f, engine::Vector3(0.0f, 1.0f, 0.0f));
    own->SetRotation(q);
}

const engine::Transform* LookAtCamera::FindTracked()
{
    if (const engine::Transform* over = cameraOverride.Get())
        return over;
    // The main camera is looked up only while nothing is remembered; the override is checked first
    // on every call.
    if (!_trackingTransform)
    {
        if (const engine::Camera* camera = engine::Camera::GetMain())
            _trackingTransform.Reset(camera->GetTransform());
    }
    return _trackingTransform.Get();
}

}  // namespace holms
