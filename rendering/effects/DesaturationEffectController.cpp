/*
 * Moves a blend value up during glitch time and down outside it, and writes it with a colour into
 * a material. Start settles which material: the one the camera's PostProcessingEffect already has,
 * or a copy of `distortMat` made here and lent to it. The glitch events only flip
 * `desaturateInvert`; LateUpdate does the blending and the writes.
 */
#include "rendering/effects/DesaturationEffectController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "stagetime/clock/AltTimeManager.h"

namespace holms
{
void DesaturationEffectController::Start()
{
    if (!targetCam)
    {
        if (engine::Camera* main = engine::Camera::GetMain())
            targetCam = main->GetGameObject();
    }
    if (engine::GameObject* cameraObject = targetCam.Get())
    {
        PostProcessingEffect* effect =
            SceneObjectUtils::GetOrAddComponent<PostProcessingEffect>(cameraObject);
        _postEffect = effect;
        if (effect && !effect->shaderMat)
        {
            if (engine::Material* source = distortMat.Get())
            {
                ownMaterial = engine::Material::CopyOf(*source);
                shaderMat = ownMaterial.get();
                effect->shaderMat = ownMaterial.get();
            }
        }
        else if (effect)
            shaderMat = effect->shaderMat;
    }
    glitchStarted = AltTimeManager::OnEnabledGlitchTime.Subscribe(this, [this] { desaturateInvert = true; });
    glitchEnded = AltTimeManager::OnDisabledGlitchTime.Subscribe(
        this, [this](float, float&) { desaturateInvert = false; });
}

void DesaturationEffectController::OnDestroy()
{
    glitchStarted = {};
    glitchEnded = {};
    // A material that something else has put there since stays in place. A lent copy is taken out
    // of the effect before it is freed below.
    if (PostProcessingEffect* effect = _postEffect.Get();
        effect && effect->shaderMat.Get() == ownMaterial.get())
        effect->shaderMat = nullptr;
    ownMaterial.reset();
}

void DesaturationEffectController::LateUpdate()
{
    // With `invertSpeed` 2 and a frame of 0.1 s the value moves by 0.2, so a full blend takes half
    // a second.
    invertBlend = engine::Mathf::MoveTowards(invertBlend, desaturateInvert ? 1.0f : 0.0f,
                                             engine::Time::GetDeltaTime() * invertSpeed);
    engine::Material* material = shaderMat.Get();
    if (!material)
        return;
    static const int invertId = engine::Shader::PropertyToID("_DesaturationInvert");
    static const int colourId = engine::Shader::PropertyToID("_DesaturationColour");
    // The curve may overshoot 0..1, hence the clamp on its result.
    material->SetFloat(invertId, engine::Mathf::Clamp01(invertBlendCurve.Evaluate(invertBlend)));
    if (desaturateInvert || shimmerSpeed <= 0.0f)
    {
        material->SetColor(colourId, mainColour);
        return;
    }
    // Time moves the sample along one line of the noise, so the colour drifts smoothly instead of
    // jumping.
    const float noise = engine::Mathf::PerlinNoise(0.0f, engine::Time::GetTime() * shimmerSpeed);
    material->SetColor(colourId, engine::Lerp(mainColour, shimmerColour, noise));
}

}  // namespace holms
