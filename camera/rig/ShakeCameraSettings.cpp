/*
 * Starts a tween from a set of shake settings, on either a rig's shake offset or a plain camera's
 * local position. Both overloads give the tween a getter, a setter and an end callback, then raise
 * the start event. With a null target neither event is raised.
 */
#include "camera/rig/ShakeCameraSettings.h"

#include "camera/rig/GameCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/ShakeTween.h"

namespace holms
{
namespace
{
engine::ShakeTween::Parameters ToParameters(const ShakeCameraSettings& settings)
{
    engine::ShakeTween::Parameters parameters;
    parameters.duration = settings.duration;
    parameters.strength = settings.shakeAmount;
    parameters.vibrato = settings.vibrato;
    parameters.randomness = settings.randomness;
    parameters.fadeOut = settings.fadeOut;
    return parameters;
}
}  // namespace

bool ShakeCameraSettings::Shake(GameCamera* rig) const
{
    if (!rig)
        return false;
    // The end callback keeps this copy, so changing or destroying these settings during the shake
    // does not alter what the end event reports.
    const ShakeCameraSettings copy = *this;
    // The tween lives on the rig's object, so it cannot outlive the rig it writes to.
    engine::ShakeTween::Start(
        rig->GetGameObject(), ToParameters(copy), [rig] { return rig->GetShakeAmount(); },
        [rig](const engine::Vector3& value) { rig->SetShakeOffset(value); },
        [copy] { OnShakeEnded.Raise(copy); });
    OnShakeStarted.Raise(copy);
    return true;
}

bool ShakeCameraSettings::Shake(engine::Camera* camera) const
{
    if (!camera)
        return false;
    const ShakeCameraSettings copy = *this;
    engine::Transform* transform = camera->GetTransform();
    // The lambdas hold the transform as a raw pointer, so it must stay alive while the tween calls
    // them.
    engine::ShakeTween::Start(
        camera->GetGameObject(), ToParameters(copy), [transform] { return transform->GetLocalPosition(); },
        [transform](const engine::Vector3& value) { transform->SetLocalPosition(value); },
        [copy] { OnShakeEnded.Raise(copy); });
    OnShakeStarted.Raise(copy);
    return true;
}

}  // namespace holms
