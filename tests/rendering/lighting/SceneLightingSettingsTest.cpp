/*
 * Tests the lighting state itself: blending two states into a third, and writing one to the render
 * settings and a light. The fixture gives A and B different values, so each output field shows
 * where it came from. Numbers and colours blend, a texture reference switches at the halfway
 * point, and modes and counts stay with A. Materials, property sets and colour groups are blended
 * into the objects the output already holds, so those must be assigned before Lerp is called.
 */
#include <gtest/gtest.h>

#include "engine/math/VectorMath.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using engine::Color;
using engine::Vector3;
using engine::test::Apart;
using engine::test::ExpectNear;
using holms::SceneLightingSettings;
using ColorPair = holms::SceneLightingSettings::ColorPair;

namespace
{
class SceneLightingSettingsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        A.ambientMode = engine::AmbientMode::Trilight;
        A.fogMode = engine::FogMode::Exponential;
        A.fog = true;
        A.lightIntensity = 1.0f;
        A.fogColor = Color::Black();
        A.defaultLightAngle = Vector3(0.0f, 0.0f, 1.0f);
        A.LinearFogTexture = &dayFog;
        A.reflectionBounces = 2;
        B.ambientMode = engine::AmbientMode::Flat;
        B.fog = false;
        B.lightIntensity = 3.0f;
        B.fogColor = Color::White();
        B.defaultLightAngle = Vector3(1.0f, 0.0f, 0.0f);
        B.LinearFogTexture = &nightFog;
        B.reflectionBounces = 5;
        // B keeps a single named colour. A keeps its default list, a white CloudHighlight and a
        // gray CloudShadow, which makes it the longer one.
        B.namedColours = {{"CloudHighlight", Color::Red()}};
    }

    SceneLightingSettings A;
    SceneLightingSettings B;
    SceneLightingSettings output;
    engine::Texture dayFog{"DayFog"};
    engine::Texture nightFog{"NightFog"};
};
}  // namespace

TEST_F(SceneLightingSettingsTest, BlendTakesSwitchesAndClampsByField)
{
    struct Case
    {
        float t;
        float intensity;
        Color fogColour;
        const engine::Texture* fogTexture;
        Vector3 sun;
    };
    // The sun's direction keeps unit length: halfway between z and x it is (0.707, 0, 0.707),
    // where plain averaging would give (0.5, 0, 0.5).
    const float half = std::sqrt(0.5f);
    // At t = 0.49 the intensity is 1 + 0.49 x 2 = 1.98 and the texture is still A's; at 0.5 it is
    // already B's. The last row has t = 2 and expects the same as t = 1, since t is clamped.
    const Case cases[] = {
        {0.0f, 1.0f, Color::Black(), &dayFog, Vector3(0.0f, 0.0f, 1.0f)},
        {0.49f, 1.98f, Color(0.49f, 0.49f, 0.49f, 1.0f), &dayFog, Vector3()},
        {0.5f, 2.0f, Color(0.5f, 0.5f, 0.5f, 1.0f), &nightFog, Vector3(half, 0.0f, half)},
        {1.0f, 3.0f, Color::White(), &nightFog, Vector3(1.0f, 0.0f, 0.0f)},
        {2.0f, 3.0f, Color::White(), &nightFog, Vector3(1.0f, 0.0f, 0.0f)},
    };
    // One output serves all rows, so every call must overwrite what the row before left in it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        SceneLightingSettings::Lerp(&A, &B, c.t, &output);
        EXPECT_FLOAT_EQ(output.lightIntensity, c.intensity);
        EXPECT_TRUE(engine::ApproximatelyEqual(output.fogColor, c.fogColour));
        EXPECT_EQ(output.LinearFogTexture.Get(), c.fogTexture);
        // A zero vector in the table marks a row whose direction is not checked.
        if (c.sun != Vector3())
        {
            ExpectNear(output.defaultLightAngle, c.sun, 1e-4f, Apart::Distance);
        }
        // These fields do not follow t: even at t = 1, where the numbers are B's, they remain A's.
        EXPECT_EQ(output.ambientMode, engine::AmbientMode::Trilight) << "taken from A";
        EXPECT_EQ(output.fogMode, engine::FogMode::Exponential);
        EXPECT_TRUE(output.fog);
        EXPECT_EQ(output.reflectionBounces, 2);
    }
    // A null output is accepted and ignored. With a null first state the output is not touched, so
    // the intensity is still the 3.0 left by the last row.
    SceneLightingSettings::Lerp(&A, &B, 0.5f, nullptr);
    SceneLightingSettings::Lerp(nullptr, &B, 0.5f, &output);
    EXPECT_FLOAT_EQ(output.lightIntensity, 3.0f) << "a missing state blends nothing";
}

TEST_F(SceneLightingSettingsTest, NamedColoursFollowTheLongerListAndHoldWhatOneSideLacks)
{
    // Both ends and the middle are tried, because the entry B lacks must not change with t.
    for (float t : {0.0f, 0.5f, 1.0f})
    {
        SCOPED_TRACE(t);
        std::vector<ColorPair> blended;
        SceneLightingSettings::LerpColourArray(A.namedColours, B.namedColours, t, blended);
        ASSERT_EQ(blended.size(), 2u);
        EXPECT_EQ(blended[0].key, "CloudHighlight");
        EXPECT_TRUE(
            engine::ApproximatelyEqual(blended[0].color, engine::Lerp(Color::White(), Color::Red(), t)));
        EXPECT_EQ(blended[1].key, "CloudShadow");
        EXPECT_EQ(blended[1].color, Color::Gray()) << "B lacks it: A's colour at every t";

        // The vector still holds the first result; a size of two again shows that it is replaced,
        // not added to.
        SceneLightingSettings::LerpColourArray(B.namedColours, A.namedColours, t, blended);
        ASSERT_EQ(blended.size(), 2u) << "swapped, the longer list still gives the keys";
        EXPECT_TRUE(
            engine::ApproximatelyEqual(blended[0].color, engine::Lerp(Color::Red(), Color::White(), t)));
    }
    // No key is shared here, so x and y come through from the longer list and z is lost.
    std::vector<ColorPair> dropped;
    SceneLightingSettings::LerpColourArray({{"x", Color::Red()}, {"y", Color::Red()}}, {{"z", Color::Blue()}},
                                           0.5f, dropped);
    ASSERT_EQ(dropped.size(), 2u) << "keys only in the shorter list are dropped";
    EXPECT_EQ(dropped[1].key, "y");
    // A missing key gives white unless the caller passes a colour of its own.
    EXPECT_EQ(A.GetNamedColour("Missing"), Color::White());
    EXPECT_EQ(A.GetNamedColour("Missing", Color::Blue()), Color::Blue());
    EXPECT_TRUE(A.HasNamedColour("CloudShadow"));
}

TEST_F(SceneLightingSettingsTest, BlendsTheOutputsOwnMaterialsGroupsAndProperties)
{
    engine::Material skyA("Sky");
    engine::Material skyB("Sky");
    // The blend is written into this material. The end materials belong to A and B and must not
    // change, or the next blend would start from altered ends.
    engine::Material skyOut("Sky");
    const int top = engine::Shader::PropertyToID("_Top");
    skyA.SetColor(top, Color::Black());
    skyB.SetColor(top, Color::White());
    A.skybox = &skyA;
    B.skybox = &skyB;
    output.skybox = &skyOut;
    holms::RendererMaterialPropertyData propsA;
    holms::RendererMaterialPropertyData propsB;
    // Starts with no properties, so reading the first one below also proves that the blend filled
    // the list. The output's colour group starts empty in the same way.
    holms::RendererMaterialPropertyData propsOut;
    propsA.properties = {{"_Wet", 0.0f}};
    propsB.properties = {{"_Wet", 1.0f}};
    A.globalMaterialProperties = &propsA;
    B.globalMaterialProperties = &propsB;
    output.globalMaterialProperties = &propsOut;
    holms::VertexPaintColourGroup groupA;
    holms::VertexPaintColourGroup groupB;
    holms::VertexPaintColourGroup groupOut;
    groupA.vertexPaintGroupColours = {{"Rock", holms::VertexPaintColourGroup::Type::COLOR, Color::Black()}};
    groupB.vertexPaintGroupColours = {{"Rock", holms::VertexPaintColourGroup::Type::COLOR, Color::White()}};
    A.colourGroup = &groupA;
    B.colourGroup = &groupB;
    output.colourGroup = &groupOut;
    // Only the output has an ocean material. The 7 is a marker value stored under a property id
    // already at hand; it must survive the blend.
    engine::Material oceanOut("Ocean");
    output.oceanMaterial = &oceanOut;
    oceanOut.SetFloat(top, 7.0f);

    // With ends of 0 and 1 the expected results are t itself, 0.25.
    SceneLightingSettings::Lerp(&A, &B, 0.25f, &output);
    EXPECT_TRUE(engine::ApproximatelyEqual(skyOut.GetColor(top), Color(0.25f, 0.25f, 0.25f, 1.0f)));
    EXPECT_EQ(skyA.GetColor(top), Color::Black()) << "the ends are left as they were";
    EXPECT_FLOAT_EQ(propsOut.properties[0].value(), 0.25f);
    EXPECT_TRUE(engine::ApproximatelyEqual(groupOut.vertexPaintGroupColours[0].color(),
                                           Color(0.25f, 0.25f, 0.25f, 1.0f)));
    EXPECT_FLOAT_EQ(oceanOut.GetFloat(top), 7.0f) << "states without ocean materials leave the output's";
}

TEST_F(SceneLightingSettingsTest, ApplyWritesTheModesColoursAndTheLightButNotItsDirection)
{
    // render is a reference to the live settings and before is a copy, so comparing them shows
    // which fields were left alone.
    engine::RenderSettings::Values& render = engine::RenderSettings::Get();
    const engine::RenderSettings::Values before = render;
    A.ambientSkyColor = Color::Blue();
    A.ambientEquatorColor = Color::Green();
    A.ambientGroundColor = Color::Red();
    // The flat colour and the intensity are set although A uses the trilight mode, to show that
    // this mode does not write them.
    A.ambientLight = Color::Yellow();
    A.ambientIntensity = 9.0f;
    A.shadowType = engine::LightShadows::Soft;
    engine::Light* light = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    // A's light angle is not applied by this call; turning the sun is left to the caller, so the
    // rotation must come out unchanged.
    const engine::Quaternion turned = light->GetTransform()->GetRotation();
    A.ApplySettings(light);
    EXPECT_EQ(render.ambientMode, engine::AmbientMode::Trilight);
    EXPECT_EQ(render.ambientSkyColor, Color::Blue());
    EXPECT_EQ(render.ambientEquatorColor, Color::Green());
    EXPECT_EQ(render.ambientGroundColor, Color::Red());
    EXPECT_EQ(render.ambientLight, before.ambientLight) << "trilight leaves the flat colour";
    EXPECT_EQ(render.ambientIntensity, before.ambientIntensity) << "and the intensity";
    EXPECT_TRUE(render.fog);
    EXPECT_EQ(render.fogMode, engine::FogMode::Exponential);
    EXPECT_EQ(light->type, engine::LightType::Directional);
    EXPECT_FLOAT_EQ(light->intensity, 1.0f);
    EXPECT_EQ(light->shadows, engine::LightShadows::Soft);
    EXPECT_EQ(light->shadowResolution, engine::Light::kShadowResolutionFromQualitySettings);
    EXPECT_EQ(light->GetTransform()->GetRotation(), turned);

    // B uses the flat mode, where ambientLight is the colour that gets written.
    B.ambientLight = Color::Cyan();
    B.ApplySettings(nullptr);
    EXPECT_EQ(render.ambientLight, Color::Cyan());
    // B's intensity is 3; the light still has the 1 it got from A.
    EXPECT_FLOAT_EQ(light->intensity, 1.0f) << "no light, only the render settings";
}
