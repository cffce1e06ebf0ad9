/*
 * Blends three shader values from their base towards a pulse's targets and back as its curve
 * dictates. Start finds or adds the screen effect on the camera, makes sure it has a material and
 * subscribes to the interaction events. Each event handler picks a DistortData and restarts the
 * clock through StartPulse; LateUpdate then advances the clock and writes the values. Only one
 * pulse runs at a time, so a new one replaces the old at once.
 */
#include "interaction/effects/InteractionDistortEffect.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
float Lerp(float a, float b, float t)
{
    // The clamp keeps the result between a and b even where the blend curve leaves 0 to 1.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void InteractionDistortEffect::Start()
{
    engine::GameObject* camera = targetCam.Get();
    if (!camera)
    {
        if (engine::Camera* main = engine::Camera::GetMain())
            camera = main->GetGameObject();
    }
    if (camera)
    {
        PostProcessingEffect* effect = SceneObjectUtils::GetOrAddComponent<PostProcessingEffect>(camera);
        _postEffect.Reset(effect);
        // A material already on the effect is kept and driven as it is. Otherwise a copy of
        // distortMat is made, so the pulses do not write to the source asset.
        if (!effect->shaderMat)
        {
            if (const engine::Material* source = distortMat.Get())
            {
                ownMaterial = engine::Material::CopyOf(*source);
                effect->shaderMat.Reset(ownMaterial.get());
            }
        }
        shaderMat = effect->shaderMat;
        effect->effectOn = true;
    }
    else
    {
        engine::LogError("InteractionDistortEffect: there is no camera to distort", this);
    }
    // Starting the clock at the full duration places the first pulse at its end, so nothing plays
    // until an event calls StartPulse.
    time = unhandledInteraction.duration;
    activeData = unhandledInteraction;
    // These events are reached through their classes, not through one object, so every interactive
    // object's animation can start a pulse. Each Add needs its matching Remove in OnDestroy.
    InputManager::OnGlobalActionButtonNotHandled.Add(this, &InteractionDistortEffect::OnUnhandledAction);
    InteractiveObject::OnBeganCharacterInteractionAnimation.Add(this,
                                                                &InteractionDistortEffect::OnBeganAnimation);
    InteractiveObject::OnFinishedCharacterInteractionAnimation.Add(
        this, &InteractionDistortEffect::OnFinishedAnimation);
}

void InteractionDistortEffect::OnDestroy()
{
    InputManager::OnGlobalActionButtonNotHandled.Remove(this, &InteractionDistortEffect::OnUnhandledAction);
    InteractiveObject::OnBeganCharacterInteractionAnimation.Remove(
        this, &InteractionDistortEffect::OnBeganAnimation);
    InteractiveObject::OnFinishedCharacterInteractionAnimation.Remove(
        this, &InteractionDistortEffect::OnFinishedAnimation);
    // The effect must not keep a material that goes with this component.
    if (PostProcessingEffect* effect = _postEffect.Get();
        effect && ownMaterial && effect->shaderMat.Get() == ownMaterial.get())
        effect->shaderMat.Reset();
}

void InteractionDistortEffect::StartPulse(const DistortData& pulse)
{
    activeData = pulse;
    time = 0.0f;
}

void InteractionDistortEffect::LateUpdate()
{
    time += TimeTypeUtils::GetDeltaTime(TimeType::RealTime);
    // A duration of zero or less counts as finished, which also avoids dividing by zero. With a
    // duration of 0.5, a clock at 0.25 gives t = 0.5.
    const float t = activeData.duration > 0.0f ? std::clamp(time / activeData.duration, 0.0f, 1.0f) : 1.0f;
    const float blend = activeData.blendCurve.Evaluate(t);
    engine::Material* material = shaderMat.Get();
    if (!material)
        return;
    // The ids are looked up once and shared by all instances.
    static const int abberation = engine::Shader::PropertyToID("_AbberationPulse");
    static const int fadeId = engine::Shader::PropertyToID("_Fade");
    static const int pulseId = engine::Shader::PropertyToID("_PulseAmount");
    // With a base of 0.5, a target of 1.0 and a blend of 0.5, the value written is 0.75. What
    // remains after the pulse depends on the curve's value at 1: only 0 there returns to the base.
    material->SetFloat(abberation, Lerp(abberationPulseBase, activeData.abberationPulse, blend));
    material->SetFloat(fadeId, Lerp(fadeBase, activeData.fade, blend));
    material->SetFloat(pulseId, Lerp(pulseAmountBase, activeData.pulseAmount, blend));
}

void InteractionDistortEffect::OnUnhandledAction(InputManager::Interaction action)
{
    // Other unhandled actions are ignored and leave a running pulse alone.
    if (action == InputManager::Interaction::INTERACT)
        StartPulse(unhandledInteraction);
}

void InteractionDistortEffect::OnBeganAnimation(InteractiveObject*, Character*)
{
    StartPulse(beginInteract);
}

void InteractionDistortEffect::OnFinishedAnimation(InteractiveObject*)
{
    StartPulse(endInteract);
}

}  // namespace holms
