/*
 * Scene behaviours and value holders that change lights, fog, colours and materials at run time.
 * The device-lighting class listens to two events and answers them with routines that write a
 * colour to RGB devices over several frames. The light, sprite and particle overrides instead
 * compare an animated field with its last seen value in LateUpdate and act on the difference. The
 * ocean override and the sun tween work through the shared SceneLightingController and do nothing
 * without one. The two copy structs hold render and lightmap settings between Capture, which must
 * come first, and Apply.
 */
#include "interaction/effects/LightingOverrides.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/AlienFX.h"
#include "engine/time/Time.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/effects/ParticleComponents.h"
#include "platform/ConsoleStoreShells.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"

namespace holms
{
// Either device API is enough. The Chroma manager counts only once it is initialised, and the
// editor counts as present, so the blends also run there without devices.
bool SceneLightingHardwareController::IsHardwareLightingPresent()
{
    const ChromaManager* chroma = ChromaManager::instance();
    return engine::AlienFX::IsPresent() || (chroma && chroma->isInitialised) ||
           engine::Application::IsEditor();
}

void SceneLightingHardwareController::Start()
{
    // Both callbacks capture this, so the subscriptions are kept in members for OnDestroy to drop
    // before the object goes away.
    lightingChanged =
        SceneLightingController::OnSceneLightingChanged.Subscribe(this, [this] { OnLightingChanged(); });
    beaconLit = EndBeacon::OnBeaconLit.Subscribe(this,
                                                 [this](EndBeacon*)
                                                 {
                                                     // Checked when the beacon is lit and not at Start,
                                                     // so devices that come up later still flash.
                                                     if (IsHardwareLightingPresent())
                                                         StartRoutine(FlashBeaconColours());
                                                 });
}

void SceneLightingHardwareController::OnDestroy()
{
    lightingChanged = {};
    beaconLit = {};
}

// Each device API gets the colour behind its own check, so in the editor with neither the call
// does nothing.
void SceneLightingHardwareController::ApplyHardwareColour(const engine::Color& colour)
{
    if (engine::AlienFX::IsPresent())
        engine::AlienFX::SetLightsColour(engine::AlienFX::kAllLights, colour);
    if (ChromaManager* chroma = ChromaManager::instance())
        chroma->ChangeColour(colour);
}

void SceneLightingHardwareController::OnLightingChanged()
{
    if (!IsHardwareLightingPresent())
        return;
    const SceneLightingController* controller = SceneLightingController::instance();
    const SceneLightingSettings* state = controller ? controller->settings() : nullptr;
    // Compares with the colour being blended to, not the one shown, so a repeated notification
    // during a blend does not restart it.
    if (!state || targetColour == state->AlienFXColour)
        return;
    // The old blend has to stop first, or both would write currentColour and pull the devices
    // towards different colours.
    StopRoutine(blend);
    blend = StartRoutine(BlendToNewSceneColour(state->AlienFXColour));
}

// Each frame mixes the colour already reached with the target, so the blend is eased and not
// linear. With a duration of 2 seconds and half-second frames, the weights 0.25, 0.5, 0.75 and 1
// leave 0.75, 0.375, about 0.09 and finally 0 of the first gap.
engine::Routine SceneLightingHardwareController::BlendToNewSceneColour(engine::Color colour)
{
    targetColour = colour;
    float timer = 0.0f;
    while (timer < normalLerpDuration)
    {
        timer += engine::Time::GetDeltaTime();
        currentColour = engine::Lerp(currentColour, targetColour, timer / normalLerpDuration);
        ApplyHardwareColour(currentColour);
        co_await engine::NextFrame{};
    }
    // Lands exactly on the target. With a duration of 0 the loop is skipped and this is the whole
    // change.
    currentColour = targetColour;
    ApplyHardwareColour(currentColour);
    blend = {};
}

// Lays the flash over currentColour without changing it, so the devices return to the scene
// colour, including any progress a blend makes meanwhile. With the default curve and 0.8 seconds,
// the weight is 0 at the start, 1 at 0.4 seconds and falls back towards 0 at the end.
engine::Routine SceneLightingHardwareController::FlashBeaconColours()
{
    float timer = 0.0f;
    while (timer < beaconFlashDuration)
    {
        const float weight = beaconBlendCurve.Evaluate(timer / beaconFlashDuration);
        // Unclamped, so a curve that leaves 0..1 can overshoot either colour.
        ApplyHardwareColour(engine::LerpUnclamped(currentColour, beaconFlashColour, weight));
        co_await engine::NextFrame{};
        // Time is added after the wait, so the first frame shows the curve at 0.
        timer += engine::Time::GetDeltaTime();
    }
    // The last sample in the loop falls short of the curve's end, so the plain colour is written
    // once more.
    ApplyHardwareColour(currentColour);
}

void OverrideSceneLightDirection::Start()
{
    StartRoutine(Tween());
}

// Both rotations are read once, before the first wait, so turning this object later does not move
// the goal. The curve's value is the slerp weight: with a tweenTime of 5, the curve is asked for
// 0.5 after 2.5 seconds.
engine::Routine OverrideSceneLightDirection::Tween()
{
    const SceneLightingController* controller = SceneLightingController::instance();
    engine::Light* sun = controller ? controller->directionalLight.Get() : nullptr;
    if (!sun)
        co_return;
    // The light may be destroyed while the routine waits, so every pass looks it up again through
    // this reference.
    engine::Ref<engine::Light> sunRef(sun);
    const engine::Quaternion from = sun->GetTransform()->GetRotation();
    const engine::Quaternion to = GetTransform()->GetRotation();
    float time = 0.0f;
    while (time < tweenTime)
    {
        // Time advances before the rotation is set, so the last pass samples the curve at its end
        // and not one frame short of it.
        time += engine::Time::GetDeltaTime();
        engine::Light* light = sunRef.Get();
        if (!light)
            co_return;
        light->GetTransform()->SetRotation(engine::Slerp(from, to, blendCurve.Evaluate(time / tweenTime)));
        co_await engine::NextFrame{};
    }
}

void OceanMaterialOverride::SetOceanMaterialOverride()
{
    SceneLightingController* controller = SceneLightingController::instance();
    // Skipped when the controller already holds this material, which spares a needless
    // ApplySettings.
    if (!controller || controller->oceanMaterialOverride() == oceanMaterialOverride.Get())
        return;
    controller->SetOceanMaterialOverride(oceanMaterialOverride.Get());
    controller->ApplySettings();
}

void OceanMaterialOverride::OnDestroy()
{
    SceneLightingController* controller = SceneLightingController::instance();
    // Clears the override only while the controller still holds this object's material, so one set
    // later by another object survives this one's end.
    if (!controller || !oceanMaterialOverride ||
        controller->oceanMaterialOverride() != oceanMaterialOverride.Get())
        return;
    controller->SetOceanMaterialOverride(nullptr);
    controller->ApplySettings();
}

void OverrideLightColour::Start()
{
    // Taken before the first override, as the colour to go back to when the switch turns off.
    if (const engine::Light* light = GetComponent<engine::Light>())
        rememberedColour = light->color;
}

void OverrideLightColour::LateUpdate()
{
    // The light is written only when the switch changes. A new overrideColour given while the
    // switch is on therefore waits until it is next turned on.
    if (willOverride == lastWillOverride)
        return;
    lastWillOverride = willOverride;
    if (engine::Light* light = GetComponent<engine::Light>())
        light->color = willOverride ? overrideColour : rememberedColour;
}

void OverrideSpriteColour::Start()
{
    sprites.clear();
    for (engine::SpriteRenderer* sprite :
         GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    {
        sprites.emplace_back(sprite);
        baseColour = sprite->color;
    }
}

void OverrideSpriteColour::LateUpdate()
{
    // lastStrength starts at 0, so the sprites keep their own colours until the strength first
    // moves away from 0.
    if (overrideStrength == lastStrength)
        return;
    lastStrength = overrideStrength;
    for (const auto& entry : sprites)
    {
        // A sprite destroyed since Start gives null here and is passed over.
        if (engine::SpriteRenderer* sprite = entry.Get())
            sprite->color = engine::Lerp(baseColour, overrideColour, overrideStrength);
    }
}

// Paints on the frame the switch turns on and, if stayOveridden is set, on each later frame while
// it is on, which also catches particles born since. Without stayOveridden those newer particles
// keep their own colour.
void OverrideParticleColour::LateUpdate()
{
    engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    if (!system)
        return;
    const bool turnedOn = willOverride && !lastWillOverride;
    // Stored before the early return, so that switching off and on again counts as a new turn-on.
    lastWillOverride = willOverride;
    if (!turnedOn && !(willOverride && stayOveridden))
        return;
    const auto& live = system->GetParticles();
    // Only the first particles up to the buffer's size are painted; the others keep their colours.
    const size_t count = std::min(live.size(), static_cast<size_t>(kMaxParticles));
    // The whole live set is copied, not just the painted part, because the list is written back as
    // one: with 1500 live particles, 1000 change colour and 1500 go back.
    particles.assign(live.begin(), live.end());
    const engine::Color32 colour = TruncatedColor32(
        engine::Vector4(overrideColour.r, overrideColour.g, overrideColour.b, overrideColour.a));
    for (size_t i = 0; i < count; ++i)
        particles[i].startColor = colour;
    system->SetParticles(particles);
}

// Writes without comparing, so a change made elsewhere to these three settings lasts only until
// this next runs.
void SunAnimator::Update()
{
    engine::RenderSettings::Values& settings = engine::RenderSettings::Get();
    settings.fogColor = fogColour;
    settings.ambientLight = ambientColour;
    settings.fogEndDistance = linearFogEnd;
}

// Takes the light's present values as the targets, replacing those from content, so the light
// holds still until SetLightValue asks for something else. Targets set before this runs are lost
// if a light is found.
void LightController::Start()
{
    if (const engine::GameObject* object = LightObject.Get())
        targetlight.Reset(object->GetComponent<engine::Light>());
    if (const engine::Light* light = targetlight.Get())
    {
        targetLightIntensity = light->intensity;
        targetLightColor = light->color;
    }
}

void LightController::SetLightValue(const engine::Color& colour, float intensity)
{
    targetLightColor = colour;
    targetLightIntensity = intensity;
}

void LightController::Update()
{
    engine::Light* light = targetlight.Get();
    if (!light)
        return;
    // The share of the remaining gap closed this frame: at speed 1, a frame of 0.1 seconds closes
    // a tenth of it. The clamp keeps a long frame or a high speed from overshooting the target.
    const float t = std::clamp(engine::Time::GetDeltaTime() * fadeLerpSpeed, 0.0f, 1.0f);
    if (!engine::Mathf::Approximately(light->intensity, targetLightIntensity))
        light->intensity = engine::Mathf::Lerp(light->intensity, targetLightIntensity, t);
    if (!(light->color == targetLightColor))
        light->color = engine::Lerp(light->color, targetLightColor, t);
}

void AmbientLightController::Start()
{
    // The sort is stable, so groups with equal starts keep the order they had in content.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const AmbientLerpGroup& a, const AmbientLerpGroup& b) { return a.start < b.start; });
}

// Takes the ambient values of all modes, not just the current one; the choice between them is left
// to Apply.
void CopyRenderSettings::Capture()
{
    const engine::RenderSettings::Values& s = engine::RenderSettings::Get();
    ambientMode = s.ambientMode;
    ambientIntensity = s.ambientIntensity;
    ambientEquatorColor = s.ambientEquatorColor;
    ambientGroundColor = s.ambientGroundColor;
    ambientSkyColor = s.ambientSkyColor;
    ambientLight = s.ambientLight;
    subtractiveShadowColor = s.subtractiveShadowColor;
    fog = s.fog;
    fogMode = s.fogMode;
    fogColor = s.fogColor;
    fogDensity = s.fogDensity;
    fogEndDistance = s.fogEndDistance;
    fogStartDistance = s.fogStartDistance;
    reflectionBounces = s.reflectionBounces;
    reflectionIntensity = s.reflectionIntensity;
    skybox = s.skybox;
    customReflection = s.customReflection;
    defaultReflectionMode = s.defaultReflectionMode;
    defaultReflectionResolution = s.defaultReflectionResolution;
}

// Writes only the ambient values that the saved mode uses: with Flat, ambientLight is restored and
// the three Trilight colours stay as the renderer has them. Used before any Capture, it would
// write the member defaults, such as fog off and one reflection bounce.
void CopyRenderSettings::Apply() const
{
    engine::RenderSettings::Values& s = engine::RenderSettings::Get();
    s.ambientMode = ambientMode;
    switch (ambientMode)
    {
        case engine::AmbientMode::Flat:
            s.ambientLight = ambientLight;
            break;
        case engine::AmbientMode::Trilight:
            s.ambientEquatorColor = ambientEquatorColor;
            s.ambientGroundColor = ambientGroundColor;
            s.ambientSkyColor = ambientSkyColor;
            break;
        case engine::AmbientMode::Skybox:
            s.ambientIntensity = ambientIntensity;
            break;
    }
    s.subtractiveShadowColor = subtractiveShadowColor;
    s.customReflection = customReflection;
    s.defaultReflectionMode = defaultReflectionMode;
    s.defaultReflectionResolution = defaultReflectionResolution;
    s.fog = fog;
    s.fogMode = fogMode;
    s.fogColor = fogColor;
    s.fogDensity = fogDensity;
    s.fogEndDistance = fogEndDistance;
    s.fogStartDistance = fogStartDistance;
    s.reflectionBounces = reflectionBounces;
    s.reflectionIntensity = reflectionIntensity;
    // The skybox goes through its setter, while the other values are plain assignments.
    engine::RenderSettings::SetSkybox(skybox.Get());
}

// Copies the lightmap list itself, so later changes to the renderer's list leave the snapshot as
// it was.
void CopyLightMapping::Capture()
{
    const engine::LightmapSettings::Values& settings = engine::LightmapSettings::Get();
    lightmaps = settings.lightmaps;
    lightmapsMode = settings.lightmapsMode;
    lightProbes = settings.lightProbes;
}

// Replaces the list and does not add to it, so lightmaps registered since the capture drop out.
void CopyLightMapping::Apply() const
{
    engine::LightmapSettings::Values& settings = engine::LightmapSettings::Get();
    settings.lightmaps = lightmaps;
    settings.lightmapsMode = lightmapsMode;
    settings.lightProbes = lightProbes;
}

}  // namespace holms
