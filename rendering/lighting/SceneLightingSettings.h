#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "rendering/materials/RendererMaterialPropertyData.h"
#include "rendering/vertexpaint/VertexPaintColourGroup.h"

namespace holms
{
/// A level's look as one asset: ambient light, the sun, shadows, fog and height fog, sky and ocean,
/// named colours, the vertex-paint colour group and global material properties. Levels hold several and
/// blend neighbouring ones into a working state of their own.
class SceneLightingSettings : public engine::DataAsset
{
public:
    struct ColorPair
    {
        template <class V>
        void Fields(V& v)
        {
            v("key", key);
            v("color", color);
        }

        std::string key;
        engine::Color color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    };

    bool HasNamedColour(std::string_view key) const { return HasColour(namedColours, key); }
    /// The colour of the first pair with the key, white (or `defaultColour`) without one.
    engine::Color GetNamedColour(std::string_view key) const
    {
        return GetNamedColour(key, engine::Color::White());
    }
    engine::Color GetNamedColour(std::string_view key, const engine::Color& defaultColour) const
    {
        return FindColor(namedColours, key, defaultColour);
    }
    static bool HasColour(const std::vector<ColorPair>& pairs, std::string_view key);
    static engine::Color FindColor(const std::vector<ColorPair>& pairs, std::string_view key,
                                   const engine::Color& defaultColour);

    /// Blends A towards B into output (t clamped by each blend): modes, shadow type, bounces and the
    /// blueprints are A's; the sun's direction, colours and numbers blend; textures and the vine data
    /// switch to B's at the middle; the output's own sky and ocean materials, colour group and global
    /// properties are blended in place. Nothing happens without A, B or output.
    static void Lerp(const SceneLightingSettings* A, const SceneLightingSettings* B, float t,
                     SceneLightingSettings* output);
    /// The longer list's keys in its order (A's when equally long), each blended from A's colour to
    /// B's; a key one side lacks keeps the other side's colour.
    static void LerpColourArray(const std::vector<ColorPair>& A, const std::vector<ColorPair>& B, float t,
                                std::vector<ColorPair>& output);

    /// Writes the state to the render settings and, when given, to the light (not its direction).
    void ApplySettings(engine::Light* light) const;

    template <class V>
    void Fields(V& v)
    {
        v("skybox", skybox);
        v("skybox_reflectionOverride", skybox_reflectionOverride);
        v("colourGroup", colourGroup);
        v("globalMaterialProperties", globalMaterialProperties);
        v("vineData", vineData);
        v("ambientMode", ambientMode);
        v("ambientIntensity", ambientIntensity);
        v("ambientLight", ambientLight);
        v("ambientSkyColor", ambientSkyColor);
        v("ambientEquatorColor", ambientEquatorColor);
        v("ambientGroundColor", ambientGroundColor);
        v("defaultLightAngle", defaultLightAngle);
        v("lightColour", lightColour);
        v("lightIntensity", lightIntensity);
        v("lightBounceIntensity", lightBounceIntensity);
        v("GlobalHighlightColor", GlobalHighlightColor);
        v("GlobalShadowColor", GlobalShadowColor);
        v("AlienFXColour", AlienFXColour);
        v("namedColours", namedColours);
        v("shadowType", shadowType);
        v("lightShadowStrength", lightShadowStrength);
        v("lightShadowBias", lightShadowBias);
        v("lightShadowNormalBias", lightShadowNormalBias);
        v("lightshadowNearPlane", lightshadowNearPlane);
        v("fog", fog);
        v("fogMode", fogMode);
        v("fogColor", fogColor);
        v("fogStartDistance", fogStartDistance);
        v("fogEndDistance", fogEndDistance);
        v("fogDensity", fogDensity);
        v("overWorldFogColor", overWorldFogColor);
        v("LinearFogBottom", LinearFogBottom);
        v("LinearFogTop", LinearFogTop);
        v("LinearFogTexture", LinearFogTexture);
        v("ProjectionFogMultiplier", ProjectionFogMultiplier);
        v("FogNoiseTexture", FogNoiseTexture);
        v("OceanFogHeight", OceanFogHeight);
        v("OceanFogBlend", OceanFogBlend);
        v("FogNoiseScale", FogNoiseScale);
        v("FogNoiseHeight", FogNoiseHeight);
        v("FogNoiseSpeed", FogNoiseSpeed);
        v("reflectionBounces", reflectionBounces);
        v("reflectionIntensity", reflectionIntensity);
        v("oceanMaterial", oceanMaterial);
        v("environmentParticles", environmentParticles);
        v("skyboxBlueprint", skyboxBlueprint);
        v("windSpeed", windSpeed);
        v("windStrength", windStrength);
        v("windDirection", windDirection);
    }

    engine::Ref<engine::Material> skybox;
    engine::Ref<engine::Material> skybox_reflectionOverride;
    engine::Ref<VertexPaintColourGroup> colourGroup;
    engine::Ref<RendererMaterialPropertyData> globalMaterialProperties;
    /// The light-reactive vines' look, for vines without their own.
    engine::Ref<engine::DataAsset> vineData;
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    float ambientIntensity = 0.0f;
    engine::Color ambientLight = engine::Color::Gray();
    engine::Color ambientSkyColor = engine::Color::Gray();
    engine::Color ambientEquatorColor = engine::Color::Gray();
    engine::Color ambientGroundColor = engine::Color::Gray();
    /// The direction the sun shines along.
    engine::Vector3 defaultLightAngle = engine::Vector3(1.0f, -1.0f, 1.0f);
    engine::Color lightColour = engine::Color::White();
    float lightIntensity = 0.5f;
    float lightBounceIntensity = 0.0f;
    engine::Color GlobalHighlightColor = engine::Color::White();
    engine::Color GlobalShadowColor = engine::Color::Gray();
    engine::Color AlienFXColour = engine::Color::Clear();
    std::vector<ColorPair> namedColours = {{"CloudHighlight", engine::Color::White()},
                                           {"CloudShadow", engine::Color::Gray()}};
    engine::LightShadows shadowType = engine::LightShadows::None;
    float lightShadowStrength = 0.0f;
    float lightShadowBias = 0.0f;
    float lightShadowNormalBias = 0.0f;
    float lightshadowNearPlane = 0.0f;
    bool fog = false;
    engine::FogMode fogMode = engine::FogMode::Linear;
    engine::Color fogColor = engine::Color::Gray();
    float fogStartDistance = 0.0f;
    float fogEndDistance = 0.0f;
    float fogDensity = 0.0f;
    engine::Color overWorldFogColor = engine::Color::White();
    float LinearFogBottom = 1.0f;
    float LinearFogTop = 3.0f;
    engine::Ref<engine::Texture> LinearFogTexture;
    float ProjectionFogMultiplier = 0.5f;
    engine::Ref<engine::Texture> FogNoiseTexture;
    float OceanFogHeight = 1.0f;
    float OceanFogBlend = 1.0f;
    float FogNoiseScale = 0.25f;
    float FogNoiseHeight = 2.0f;
    float FogNoiseSpeed = 1.0f;
    std::int32_t reflectionBounces = 1;
    float reflectionIntensity = 0.0f;
    engine::Ref<engine::Material> oceanMaterial;
    engine::Ref<engine::Blueprint> environmentParticles;
    engine::Ref<engine::Blueprint> skyboxBlueprint;
    float windSpeed = 1.0f;
    float windStrength = 1.0f;
    engine::Vector3 windDirection = engine::Vector3(0.0f, 0.0f, 1.0f);
};

}  // namespace holms
