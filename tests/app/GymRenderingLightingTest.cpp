// The lighting and sky gym: a dawn and a dusk lighting state blended along a walker's path as the clock
// is scrubbed, with the sun, the render settings, the fog and sky globals, a roof taking the state's
// global and per-tag properties, clouds taking its named colours; a faded sky cleared before the main
// camera draws, a candle's flicker, a storm's lightning, the fog mask camera and its stand-in texture,
// a projected shadow, foliage bending from the characters, a plane's texture scales from its mesh's
// name and two ponds' planar reflections following the reflection quality, played as `holms run --scene
// Gym_RenderingLighting` plays them.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/lighting/FogController.h"
#include "rendering/lighting/SceneGlobals.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SkyboxController.h"
#include "rendering/lighting/ToonPlanarReflection.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Color;
using engine::Shader;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_RenderingLighting";

int Id(const char* name)
{
    return Shader::PropertyToID(name);
}

TEST(GymRenderingLighting, TheGymPlaysItsScriptCleanly)
{
    const engine::test::TempFolder data("holms-gym-lighting");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 480));
    // The shaders are fed every frame (fog, sky, shadow and foliage globals among them).
    for (const test::TracedFrame& frame : run.frames)
        EXPECT_GT(frame.line["render"]["globalWrites"].get<int>(), 20) << frame.frame;
    // The walker goes out to the dusk end and is scrubbed back half way.
    EXPECT_NEAR(run.report.stageTime, 2.5f, 1e-3f);
}

class GymRenderingLightingInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    // Runs the script until the walker's place on the path is past `offset` going the script's way.
    void PlayUntilWalkerAt(float offset, bool forwards = true)
    {
        const auto place = []
        { return Find<StageTimeObjectController>("Walker")->splineObject()->splineOffset(); };
        for (int frame = 0; forwards ? place() < offset : place() > offset; ++frame)
        {
            ASSERT_LT(frame, scriptFrames) << "the walker never got to " << offset;
            Step(1, kDt);
        }
    }
    static float Ratio()
    {
        const float offset = Find<StageTimeObjectController>("Walker")->splineObject()->splineOffset();
        return std::clamp((offset - 2.0f) / 10.0f, 0.0f, 1.0f);
    }
    static Color Between(const Color& a, const Color& b, float t) { return engine::Lerp(a, b, t); }
    static const engine::MaterialPropertyBlock& Block(const char* object)
    {
        return Find<engine::MeshRenderer>(object)->GetPropertyBlock();
    }
};

TEST_F(GymRenderingLightingInPlay, TheLightingFollowsTheWalkersPlaceBetweenDawnAndDuskBothWays)
{
    const Color dawnLight(1.0f, 0.8f, 0.6f, 1.0f);
    const Color duskLight(0.4f, 0.3f, 0.8f, 1.0f);
    const Color dawnHighlight(1.0f, 1.0f, 0.8f, 1.0f);
    const Color duskHighlight(0.6f, 0.6f, 1.0f, 1.0f);
    const Color dawnSky(1.0f, 0.6f, 0.4f, 1.0f);
    const Color duskSky(0.2f, 0.1f, 0.4f, 1.0f);
    const Color dawnTint(1.0f, 0.8f, 0.6f, 1.0f);
    const Color duskTint(0.4f, 0.2f, 0.6f, 1.0f);
    auto* sun = Find<engine::Light>("Lighting/Sun");
    ASSERT_NE(sun, nullptr);
    // The controller works through the fog and sky companions placed for it (after the lighting path, so
    // that they publish the state of the same frame), and adds none of its own.
    auto* lighting = Find<SceneLightingController>("Lighting");
    auto* fog = Find<FogController>("FogAndSky");
    EXPECT_EQ(lighting->fogController.Get(), fog);
    EXPECT_EQ(lighting->skyboxController.Get(), Find<SkyboxController>("FogAndSky"));
    EXPECT_EQ(lighting->GetGameObject()->GetComponent<FogController>(), nullptr);
    EXPECT_EQ(lighting->GetGameObject()->GetComponent<SkyboxController>(), nullptr);
    for (const auto& [offset, forwards] :
         {std::pair{1.0f, true}, std::pair{7.0f, true}, std::pair{14.0f, true}, std::pair{9.0f, false}})
    {
        SCOPED_TRACE(offset);
        PlayUntilWalkerAt(offset, forwards);
        Step(1, kDt);
        const float t = Ratio();
        // The sun and the render settings.
        EXPECT_NEAR(sun->intensity, 1.0f + (0.2f - 1.0f) * t, 1e-4f);
        ExpectNear(sun->color, Between(dawnLight, duskLight, t));
        ExpectNear(engine::RenderSettings::Get().fogColor,
                   Between(Color(0.9f, 0.8f, 0.7f, 1.0f), Color(0.2f, 0.2f, 0.4f, 1.0f), t));
        // The globals of the state and of its fog, which the scene's fog companion publishes every frame
        // but for the projection multiplier, published once as it started.
        ExpectNear(Shader::GetGlobalColor("QZX_GlobalHighlightColor"),
                   Between(dawnHighlight, duskHighlight, t));
        EXPECT_NEAR(Shader::GetGlobalFloat("QZX_LinearFogBottom"), 2.0f * t, 1e-4f);
        EXPECT_NEAR(Shader::GetGlobalFloat("QZX_LinearFogTop"), 4.0f + 4.0f * t, 1e-4f);
        EXPECT_NEAR(Shader::GetGlobalFloat("QZX_FogNoiseScale"), 0.5f + 1.0f * t, 1e-4f);
        EXPECT_NEAR(fog->ProjectFogMult, 0.2f + 0.6f * t, 1e-4f);
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("QZX_ProjectionFogMultiplier"), 0.2f);
        // The roof takes the state's global tint and its tag's wetness under its own colour.
        ExpectNear(Block("Roof").GetColor(Id("_Tint")), Between(dawnTint, duskTint, t));
        EXPECT_NEAR(Block("Roof").GetFloat(Id("_Wet")), t, 1e-4f);
        EXPECT_EQ(Block("Roof").GetColor(Id("_Color")), Color::White());
        // The clouds take the state's named sky colour.
        ExpectNear(Block("Clouds/Cloud").GetColor(Id("_SkyColour")), Between(dawnSky, duskSky, t));
    }
    EXPECT_GT(Ratio(), 0.0f);
    EXPECT_LT(Ratio(), 1.0f);
}

TEST_F(GymRenderingLightingInPlay, TheSkyIsFadedHalfWayAndClearsTheMainCamera)
{
    Step(3, kDt);
    // Half way from the dawn sky to the dusk sky, in the scene's own copy of the sky.
    auto* fade = Find<SkyboxFade>("Sky");
    ASSERT_NE(fade, nullptr);
    const engine::Material* sky = fade->CurrentSky();
    ASSERT_NE(sky, nullptr);
    ExpectNear(sky->GetColor(Id("_Top")), Color(0.2f, 0.3f, 0.6f, 1.0f));
    ExpectNear(sky->GetColor(Id("_Bottom")), Color(0.8f, 0.45f, 0.45f, 1.0f));
    EXPECT_FLOAT_EQ(sky->GetFloat(Id("_Stretch")), 2.0f);
    EXPECT_FLOAT_EQ(sky->GetFloat(Id("_Offset")), 0.5f);
    // The sky's top and bottom are published for the shaders that fade towards it.
    ExpectNear(Shader::GetGlobalColor("_GlobalSkyTopColor"), Color(0.2f, 0.3f, 0.6f, 1.0f));
    ExpectNear(Shader::GetGlobalColor("_GlobalSkyBottomColor"), Color(0.8f, 0.45f, 0.45f, 1.0f));
    // The main camera is cleared with the sky before each of its renders.
    auto* camera = Find<engine::Camera>("Main Camera");
    EXPECT_GE(camera->GetSkyboxClearCount(), 3);
}

TEST_F(GymRenderingLightingInPlay, ThePondsReflectTheQualitysLayersUnderTheirSkies)
{
    using Quality = ToonPlanarReflection::ReflectionQuality;
    Step(2, kDt);
    auto* pond = Find<ToonPlanarReflection>("Pond");
    auto* puddle = Find<ToonPlanarReflection>("Puddle");
    // The pond, without a sky of its own, took the dawn state's reflection sky as it started; the puddle
    // keeps its own.
    EXPECT_EQ(pond->skyboxMaterial.Get(), engine::Resources::Load<engine::Material>("Gym/Lighting/DawnSky"));
    EXPECT_EQ(puddle->skyboxMaterial.Get(),
              engine::Resources::Load<engine::Material>("Gym/Lighting/DuskSky"));
    // Without a stored quality both draw their normal layers; each quality picks its own entry, and only
    // switching them off disables them.
    struct Case
    {
        std::optional<Quality> quality;
        bool enabled;
        int32_t pondLayers;
        int32_t puddleLayers;
    };
    const Case cases[] = {
        {std::nullopt, true, ToonPlanarReflection::kReflectedLayerMask, 1},
        {Quality::REDUCED, true, ToonPlanarReflection::kReflectedLayerMask, 2},
        {Quality::SKYBOX_ONLY, true, 0, 4},
        {Quality::OFF, false, 0, 8},
        {Quality::NORMAL, true, ToonPlanarReflection::kReflectedLayerMask, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.quality ? static_cast<int>(*c.quality) : -1);
        if (c.quality)
            ToonPlanarReflection::reflectionsEnabled(*c.quality);
        Step(1, kDt);
        for (const ToonPlanarReflection* reflection : {pond, puddle})
            EXPECT_EQ(reflection->GetEnabled(), c.enabled) << reflection->GetGameObject()->GetName();
        EXPECT_EQ(pond->reflectLayers, c.pondLayers);
        EXPECT_EQ(puddle->reflectLayers, c.puddleLayers);
    }
}

TEST_F(GymRenderingLightingInPlay, TheCandleFlickersAndTheStormFlashes)
{
    auto* candle = Find<engine::Light>("Candle");
    auto* storm = Find<engine::Light>("Storm");
    float lowest = 10.0f;
    float highest = 0.0f;
    float brightest = 0.0f;
    for (int frame = 0; frame < 240; ++frame)
    {
        Step(1, kDt);
        lowest = std::min(lowest, candle->intensity);
        highest = std::max(highest, candle->intensity);
        brightest = std::max(brightest, storm->intensity);
        // The candle wanders by half its intensity and range at most.
        EXPECT_GE(candle->intensity, 1.5f);
        EXPECT_LE(candle->intensity, 2.5f);
        EXPECT_NEAR(candle->range / 4.0f, candle->intensity / 2.0f, 1e-4f)
            << "range and intensity move together";
    }
    EXPECT_GT(highest - lowest, 0.05f) << "it flickers";
    // At least one strike flashed the storm light to its flash intensity, which falls back to the light's.
    EXPECT_FLOAT_EQ(brightest, 8.0f);
    // A flash falls back to the light's own values over 0.2 s; a strike's flashes come 0.05 to 0.1 s
    // apart, and the next strike half a second after the last.
    for (int frame = 0; frame < 600 && storm->intensity < 8.0f; ++frame)
        Step(1, kDt);
    ASSERT_FLOAT_EQ(storm->intensity, 8.0f);
    Step(24, kDt);
    EXPECT_FLOAT_EQ(storm->intensity, 0.5f);
    EXPECT_EQ(storm->color, Color(0.5f, 0.5f, 0.6f, 1.0f));
}

TEST_F(GymRenderingLightingInPlay, TheSceneGlobalsAreFedForFogShadowFoliageAndThePlane)
{
    PlayTo(60);
    // The fog mask camera looks straight down from its place, rendering the mask at a depth of its own.
    auto* fogCamera = Find<engine::Camera>("FogCamera");
    EXPECT_FLOAT_EQ(fogCamera->depth, -20.0f);
    ExpectNear(Shader::GetGlobalVector("QZX_FogCenter"), engine::Vector4(0.0f, 8.0f, 0.0f, 0.0f));
    ExpectNear(Shader::GetGlobalVector("QZX_InverseFogSize"),
               engine::Vector4(0.5f / 18.0f, 0.5f / 20.0f, 0.5f / 18.0f, 0.0f));
    // The shadow camera bakes a map every frame and publishes it with its far plane and bias.
    EXPECT_NE(Shader::GetGlobalTexture("_ShadowMap"), nullptr);
    EXPECT_FLOAT_EQ(Shader::GetGlobalVector("_CameraSettings").x, 30.5f);
    // Foliage bends away from both characters.
    const engine::Vector3 walker = engine::GameObject::Find("Walker")->GetTransform()->GetPosition();
    ExpectNear(Shader::GetGlobalVector("_obstacleOdile"), engine::Vector4(walker, 0.0f));
    ExpectNear(Shader::GetGlobalVector("_obstacleCassor"), engine::Vector4(3.0f, 0.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_affectDist"), 2.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_bendAmount"), 0.5f);
    // The plane's mesh is named for its sizes 2, 3, 4 and 5: its texture scales are 2 / (4 / 2) and
    // 3 / (5 / 3), in its own material copy.
    engine::Material* plane = Find<engine::MeshRenderer>("Plane")->GetMaterial();
    EXPECT_FLOAT_EQ(plane->GetFloat(Id("_U1")), 1.0f);
    EXPECT_FLOAT_EQ(plane->GetFloat(Id("_V1")), 1.8f);
    // When the fog camera goes, its stand-in texture takes the mask's place.
    EXPECT_NE(Shader::GetGlobalTexture("QZX_FogTexture"),
              engine::Resources::Load<engine::Texture>("Gym/Rendering/Checker"));
    engine::Object::Destroy(fogCamera->GetGameObject());
    Step(1, kDt);
    EXPECT_EQ(Shader::GetGlobalTexture("QZX_FogTexture"),
              engine::Resources::Load<engine::Texture>("Gym/Rendering/Checker"));
}

}  // namespace
}  // namespace holms
