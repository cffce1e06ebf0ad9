/*
 * Blends two lighting states into a third and copies a finished state into the renderer's settings
 * and a light. Lerp works out the sun, the named colours and the switched references first, then
 * fills the output field by field. LerpColourArray pairs colours by key through the same
 * first-match search that serves the public lookups. ApplySettings reads only its own object's
 * fields, so a blended state reaches the screen only once it is applied after the blend.
 */
#include "rendering/lighting/SceneLightingSettings.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"

namespace holms
{
namespace
{
// Because t is clamped, values outside 0 to 1 stop at an end: from 2 to 6, t = 0.25 gives 3 and t
// = 1.5 gives 6.
float Blend(float a, float b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Blends component by component without keeping the length: halfway between (1, 0, 0) and (0, 0,
// 1) lies (0.5, 0, 0.5), which is about 0.71 long.
engine::Vector3 Blend(const engine::Vector3& a, const engine::Vector3& b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The result points into the caller's list, so it holds only until that list is changed or
// destroyed. Among duplicate keys the first pair wins.
const SceneLightingSettings::ColorPair* Find(const std::vector<SceneLightingSettings::ColorPair>& pairs,
                                             std::string_view key)
{
    for (const SceneLightingSettings::ColorPair& pair : pairs)
    {
        // The match is exact, including case: "cloudShadow" does not find "CloudShadow".
        if (pair.key == key)
            return &pair;
    }
    return nullptr;
}

// Changes the output's material object itself and does not swap the reference, so everyone holding
// that same material sees the blend.
void BlendMaterial(engine::Material* output, const engine::Material* A, const engine::Material* B, float t)
{
    // The blend needs both ends; a state without one of the materials leaves the output's as it is.
    if (output && A && B)
        output->Lerp(*A, *B, t);
}
}  // namespace

bool SceneLightingSettings::HasColour(const std::vector<ColorPair>& pairs, std::string_view key)
{
    return Find(pairs, key) != nullptr;
}

// Returns a copy, so the result outlives both the list and a temporary passed as the default.
engine::Color SceneLightingSettings::FindColor(const std::vector<ColorPair>& pairs, std::string_view key,
                                               const engine::Color& defaultColour)
{
    const ColorPair* pair = Find(pairs, key);
    return pair ? pair->color : defaultColour;
}

void SceneLightingSettings::Lerp(const SceneLightingSettings* A, const SceneLightingSettings* B, float t,
                                 SceneLightingSettings* output)
{
    if (!A || !B || !output)
        return;
    // Read both ends before writing: the output may be one of them.
    const engine::Quaternion from = engine::QuaternionLookRotation(A->defaultLightAngle);
    const engine::Quaternion to = engine::QuaternionLookRotation(B->defaultLightAngle);
    // The two directions are blended as rotations, and the blended rotation then turns the forward
    // axis (0, 0, 1) back into a direction.
    const engine::Vector3 sun = engine::Lerp(from, to, t) * engine::Vector3(0.0f, 0.0f, 1.0f);
    std::vector<ColorPair> named;
    // Collected in a local list and moved into the output at the end, so neither end's named
    // colours change while they are still needed.
    LerpColourArray(A->namedColours, B->namedColours, t, named);
    // The middle itself belongs to B: t = 0.49 takes A's references, t = 0.5 takes B's.
    const bool fromA = t < 0.5f;
    const SceneLightingSettings& switched = fromA ? *A : *B;
    engine::Texture* linearFogTexture = switched.LinearFogTexture.Get();
    engine::Texture* fogNoiseTexture = switched.FogNoiseTexture.Get();
    engine::DataAsset* vineData = switched.vineData.Get();

    SceneLightingSettings& o = *output;
    // These have no in-between values and do not depend on t. Even at t = 1 the output carries A's
    // modes and flags, so B's arrive only when B is applied itself or passed as A.
    o.ambientMode = A->ambientMode;
    o.fogMode = A->fogMode;
    o.fog = A->fog;
    o.shadowType = A->shadowType;
    o.reflectionBounces = A->reflectionBounces;
    o.environmentParticles = A->environmentParticles;
    o.skyboxBlueprint = A->skyboxBlueprint;
    o.defaultLightAngle = sun;

    // From here each statement reads only the field it writes, so the output may also be A or B.
    // Passing the output as A again compounds, though: blending 0 towards 8 at t = 0.5 gives 4,
    // and a second call gives 6.
    o.ambientIntensity = Blend(A->ambientIntensity, B->ambientIntensity, t);
    o.ambientLight = engine::Lerp(A->ambientLight, B->ambientLight, t);
    o.ambientSkyColor = engine::Lerp(A->ambientSkyColor, B->ambientSkyColor, t);
    o.ambientEquatorColor = engine::Lerp(A->ambientEquatorColor, B->ambientEquatorColor, t);
    o.ambientGroundColor = engine::Lerp(A->ambientGroundColor, B->ambientGroundColor, t);
    o.fogColor = engine::Lerp(A->fogColor, B->fogColor, t);
    o.overWorldFogColor = engine::Lerp(A->overWorldFogColor, B->overWorldFogColor, t);
    o.fogDensity = Blend(A->fogDensity, B->fogDensity, t);
    o.fogEndDistance = Blend(A->fogEndDistance, B->fogEndDistance, t);
    o.fogStartDistance = Blend(A->fogStartDistance, B->fogStartDistance, t);
    o.reflectionIntensity = Blend(A->reflectionIntensity, B->reflectionIntensity, t);
    o.GlobalHighlightColor = engine::Lerp(A->GlobalHighlightColor, B->GlobalHighlightColor, t);
    o.GlobalShadowColor = engine::Lerp(A->GlobalShadowColor, B->GlobalShadowColor, t);
    o.AlienFXColour = engine::Lerp(A->AlienFXColour, B->AlienFXColour, t);
    o.lightColour = engine::Lerp(A->lightColour, B->lightColour, t);
    o.lightIntensity = Blend(A->lightIntensity, B->lightIntensity, t);
    o.lightBounceIntensity = Blend(A->lightBounceIntensity, B->lightBounceIntensity, t);
    o.lightShadowStrength = Blend(A->lightShadowStrength, B->lightShadowStrength, t);
    o.lightShadowNormalBias = Blend(A->lightShadowNormalBias, B->lightShadowNormalBias, t);
    o.lightShadowBias = Blend(A->lightShadowBias, B->lightShadowBias, t);
    o.lightshadowNearPlane = Blend(A->lightshadowNearPlane, B->lightshadowNearPlane, t);
    o.LinearFogBottom = Blend(A->LinearFogBottom, B->LinearFogBottom, t);
    o.LinearFogTop = Blend(A->LinearFogTop, B->LinearFogTop, t);
    o.OceanFogBlend = Blend(A->OceanFogBlend, B->OceanFogBlend, t);
    o.OceanFogHeight = Blend(A->OceanFogHeight, B->OceanFogHeight, t);
    o.FogNoiseScale = Blend(A->FogNoiseScale, B->FogNoiseScale, t);
    o.FogNoiseHeight = Blend(A->FogNoiseHeight, B->FogNoiseHeight, t);
    o.FogNoiseSpeed = Blend(A->FogNoiseSpeed, B->FogNoiseSpeed, t);
    o.ProjectionFogMultiplier = Blend(A->ProjectionFogMultiplier, B->ProjectionFogMultiplier, t);
    o.windSpeed = Blend(A->windSpeed, B->windSpeed, t);
    o.windStrength = Blend(A->windStrength, B->windStrength, t);
    o.windDirection = Blend(A->windDirection, B->windDirection, t);

    o.LinearFogTexture = linearFogTexture;
    o.FogNoiseTexture = fogNoiseTexture;
    o.vineData = vineData;

    // The output's references stay as they are from here to the global properties; only the
    // objects behind them are blended.
    BlendMaterial(o.skybox.Get(), A->skybox.Get(), B->skybox.Get(), t);
    BlendMaterial(o.oceanMaterial.Get(), A->oceanMaterial.Get(), B->oceanMaterial.Get(), t);
    VertexPaintColourGroup::Lerp(A->colourGroup.Get(), B->colourGroup.Get(), t, o.colourGroup.Get());
    RendererMaterialPropertyData::Lerp(A->globalMaterialProperties.Get(), B->globalMaterialProperties.Get(),
                                       t, o.globalMaterialProperties.Get());
    o.namedColours = std::move(named);
}

// Keys found only in the shorter list are dropped: with A holding x, y and B holding y, z, w, the
// result is y blended, then z and w in B's colours.
void SceneLightingSettings::LerpColourArray(const std::vector<ColorPair>& A, const std::vector<ColorPair>& B,
                                            float t, std::vector<ColorPair>& output)
{
    const std::vector<ColorPair>& longer = B.size() > A.size() ? B : A;
    std::vector<ColorPair> blended;
    blended.reserve(longer.size());
    for (const ColorPair& pair : longer)
    {
        // Both sides are looked up by key and not by position, so the lists may be ordered
        // differently. A key repeated in the longer list yields repeated pairs, each with the
        // first match's colour.
        const ColorPair* a = Find(A, pair.key);
        const ColorPair* b = Find(B, pair.key);
        // The pair comes from one of the two lists, so at least one pointer is set and the
        // fallback never reads through null. With one side absent both ends are equal and t has no
        // effect.
        const engine::Color from = a ? a->color : b->color;
        const engine::Color to = b ? b->color : a->color;
        blended.push_back({pair.key, engine::Lerp(from, to, t)});
    }
    // Assigned only after the loop, since output may be the very list being walked.
    output = std::move(blended);
}

void SceneLightingSettings::ApplySettings(engine::Light* light) const
{
    engine::RenderSettings::Values& render = engine::RenderSettings::Get();
    render.ambientMode = ambientMode;
    // Only the active mode's ambient values are written; those of the other modes keep what was
    // set before.
    switch (ambientMode)
    {
        case engine::AmbientMode::Flat:
            render.ambientLight = ambientLight;
            break;
        case engine::AmbientMode::Trilight:
            render.ambientEquatorColor = ambientEquatorColor;
            render.ambientGroundColor = ambientGroundColor;
            render.ambientSkyColor = ambientSkyColor;
            break;
        case engine::AmbientMode::Skybox:
            render.ambientIntensity = ambientIntensity;
            break;
    }
    render.fog = fog;
    render.fogMode = fogMode;
    render.fogColor = fogColor;
    render.fogDensity = fogDensity;
    render.fogEndDistance = fogEndDistance;
    render.fogStartDistance = fogStartDistance;
    render.reflectionBounces = reflectionBounces;
    render.reflectionIntensity = reflectionIntensity;
    engine::RenderSettings::SetSkybox(skybox.Get());
    // The render settings above are already written by now, so a state without a light still
    // changes ambient, fog, reflections and sky.
    if (!light)
        return;
    light->color = lightColour;
    light->intensity = lightIntensity;
    light->bounceIntensity = lightBounceIntensity;
    light->shadows = shadowType;
    light->shadowStrength = lightShadowStrength;
    // The resolution is not part of the state; this constant is written whatever the state holds.
    light->shadowResolution = engine::Light::kShadowResolutionFromQualitySettings;
    light->shadowNormalBias = lightShadowNormalBias;
    light->shadowBias = lightShadowBias;
    light->shadowNearPlane = lightshadowNearPlane;
    // Whatever kind of light is passed in becomes directional.
    light->type = engine::LightType::Directional;
}

}  // namespace holms
