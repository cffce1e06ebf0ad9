#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Subscription.h"
#include "engine/math/Color.h"
#include "engine/particles/Particle.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"

namespace holms
{
/// Hands the lighting state's device colour to RGB lighting devices, blending to each new state's colour,
/// and flashes them when the end beacon is lit. Only while such a device is present.
class SceneLightingHardwareController : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// AlienFX lights are present, or the game runs in the editor.
    static bool IsHardwareLightingPresent();

    template <class V>
    void Fields(V& v)
    {
        v("normalLerpDuration", normalLerpDuration);
        v("beaconFlashColour", beaconFlashColour);
        v("beaconFlashDuration", beaconFlashDuration);
        v("beaconBlendCurve", beaconBlendCurve);
    }

    /// Seconds.
    float normalLerpDuration = 2.0f;
    engine::Color beaconFlashColour = engine::Color::White();
    float beaconFlashDuration = 0.8f;
    engine::AnimationCurve beaconBlendCurve = engine::AnimationCurve(
        {engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)});
    engine::Color targetColour = engine::Color::Clear();
    engine::Color currentColour = engine::Color::Clear();

private:
    void OnLightingChanged();
    engine::Routine BlendToNewSceneColour(engine::Color colour);
    engine::Routine FlashBeaconColours();
    static void ApplyHardwareColour(const engine::Color& colour);

    engine::RoutineHandle blend;
    engine::Subscription lightingChanged;
    engine::Subscription beaconLit;
};

/// Turns the scene's sun towards this object's rotation once, when it starts.
class OverrideSceneLightDirection : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("tweenTime", tweenTime);
        v("blendCurve", blendCurve);
    }

    float tweenTime = 5.0f;
    engine::AnimationCurve blendCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

private:
    engine::Routine Tween();
};

/// Gives the lighting controller this scene's ocean material from the link step until it is destroyed.
class OceanMaterialOverride : public engine::Behaviour, public IPlayModeBehaviour
{
public:
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override { SetOceanMaterialOverride(); }
    void PlayMode_Update() override {}
    void OnDestroy() override;
    void SetOceanMaterialOverride();

    template <class V>
    void Fields(V& v)
    {
        v("oceanMaterialOverride", oceanMaterialOverride);
    }

    engine::Ref<engine::Material> oceanMaterialOverride;
};

/// An animated switch that gives the light on its object another colour, and its own back.
class OverrideLightColour : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("willOverride", willOverride);
        v("overrideColour", overrideColour);
    }

    bool willOverride = false;
    engine::Color overrideColour = engine::Color::White();
    bool lastWillOverride = false;
    engine::Color rememberedColour = engine::Color::White();
};

/// Blends the sprites of its object and children towards a colour by an animated strength.
class OverrideSpriteColour : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("overrideStrength", overrideStrength);
        v("overrideColour", overrideColour);
    }

    float overrideStrength = 0.0f;
    engine::Color overrideColour = engine::Color::White();
    float lastStrength = 0.0f;
    engine::Color baseColour = engine::Color::White();
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
};

/// An animated switch that paints the live particles of the system on its object one colour.
class OverrideParticleColour : public engine::Behaviour
{
public:
    static constexpr int kMaxParticles = 1000;

    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("willOverride", willOverride);
        v("overrideColour", overrideColour);
        v("stayOveridden", stayOveridden);
    }

    bool willOverride = false;
    engine::Color overrideColour = engine::Color::White();
    bool stayOveridden = false;
    bool lastWillOverride = false;
    std::vector<engine::Particle> particles;
};

/// Sets the renderer's fog colour, flat ambient colour and fog end every frame.
class SunAnimator : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("fogColour", fogColour);
        v("ambientColour", ambientColour);
        v("linearFogEnd", linearFogEnd);
    }

    engine::Color fogColour = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::Color ambientColour = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    float linearFogEnd = 1.0f;
};

/// Eases a light's intensity and colour towards targets.
class LightController : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void SetLightValue(const engine::Color& colour, float intensity);

    template <class V>
    void Fields(V& v)
    {
        v("LightObject", LightObject);
        v("fadeLerpSpeed", fadeLerpSpeed);
        v("targetLightIntensity", targetLightIntensity);
        v("targetLightColor", targetLightColor);
    }

    engine::Ref<engine::GameObject> LightObject;
    engine::Ref<engine::Light> targetlight;
    float fadeLerpSpeed = 1.0f;
    float targetLightIntensity = 0.0f;
    engine::Color targetLightColor = engine::Color::White();
};

/// Ambient colour groups along a spline offset. Nothing picks a group at run time: the groups are only
/// put in order when it starts.
class AmbientLightController : public engine::Behaviour
{
public:
    struct AmbientLerpGroup
    {
        template <class V>
        void Fields(V& v)
        {
            v("start", start);
            v("startColor", startColor);
            v("startIntensity", startIntensity);
            v("end", end);
            v("endColor", endColor);
            v("endIntensity", endIntensity);
            v("lerpFunction", lerpFunction);
        }

        float start = 0.0f;
        engine::Color startColor = engine::Color::White();
        float startIntensity = 0.1f;
        float end = 1.0f;
        engine::Color endColor = engine::Color::White();
        float endIntensity = 0.1f;
        engine::AnimationCurve lerpFunction = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("enableGizmos", enableGizmos);
        v("groups", groups);
    }

    bool enableGizmos = true;
    std::vector<AmbientLerpGroup> groups;
};

/// A snapshot of the renderer's lighting settings that can be written back.
struct CopyRenderSettings
{
    void Capture();
    void Apply() const;

    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    float ambientIntensity = 1.0f;
    engine::Color ambientEquatorColor;
    engine::Color ambientGroundColor;
    engine::Color ambientSkyColor;
    engine::Color ambientLight;
    engine::Color subtractiveShadowColor;
    bool fog = false;
    engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
    engine::Color fogColor;
    float fogDensity = 0.0f;
    float fogEndDistance = 0.0f;
    float fogStartDistance = 0.0f;
    int32_t reflectionBounces = 1;
    float reflectionIntensity = 1.0f;
    engine::Ref<engine::Material> skybox;
    engine::Ref<engine::Texture> customReflection;
    engine::DefaultReflectionMode defaultReflectionMode = engine::DefaultReflectionMode::Skybox;
    int32_t defaultReflectionResolution = 128;
};

/// A snapshot of the scenes' baked lighting that can be written back.
struct CopyLightMapping
{
    void Capture();
    void Apply() const;

    std::vector<engine::LightmapData> lightmaps;
    engine::LightmapsMode lightmapsMode = engine::LightmapsMode::NonDirectional;
    engine::Ref<engine::LightProbes> lightProbes;
};

/// Light-baking settings, read only when lighting is baked in the editor.
class LightmappingSettingsData : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("indirectResolution", indirectResolution);
        v("lightmapResolution", lightmapResolution);
        v("lightmapPadding", lightmapPadding);
        v("maxAtlasHeight", maxAtlasHeight);
        v("maxAtlasWidth", maxAtlasWidth);
        v("textureCompression", textureCompression);
        v("enableAmbientOcclusion", enableAmbientOcclusion);
        v("aoMaxDistance", aoMaxDistance);
        v("aoExponentIndirect", aoExponentIndirect);
        v("aoExponentDirect", aoExponentDirect);
        v("indirectIntensity", indirectIntensity);
        v("albedoBoost", albedoBoost);
        v("_lightmapper", _lightmapper);
        v("_filterTypeAO", _filterTypeAO);
        v("_filterTypeDirect", _filterTypeDirect);
        v("_filterTypeIndirect", _filterTypeIndirect);
        v("_sampling", _sampling);
        v("reflectionCubemapCompression", reflectionCubemapCompression);
    }

    float indirectResolution = 0.0f;
    float lightmapResolution = 20.0f;
    int32_t lightmapPadding = 2;
    int32_t maxAtlasHeight = 0;
    int32_t maxAtlasWidth = 0;
    bool textureCompression = false;
    bool enableAmbientOcclusion = true;
    float aoMaxDistance = 0.0f;
    float aoExponentIndirect = 0.0f;
    float aoExponentDirect = 0.0f;
    float indirectIntensity = 1.0f;
    float albedoBoost = 1.0f;
    int32_t _lightmapper = 0;
    int32_t _filterTypeAO = 0;
    int32_t _filterTypeDirect = 0;
    int32_t _filterTypeIndirect = 0;
    int32_t _sampling = 0;
    int32_t reflectionCubemapCompression = 0;
};

}  // namespace holms
