/*
 * Checks lighting controls that blend the settings, textures and wisp data of points along a
 * spline, and the water controller that reads its ocean material. The fixture lays out the path
 * and its points, and MakeControls wires a new component to what the fixture's lists hold at that
 * moment, so a test that adds a point does so first. The frame-driven tests then place the body or
 * set a ratio, step the engine and read the outcome from the scene's lighting controller through
 * Applied(). The ratio, text and two-point blend functions are also called directly, without a
 * frame.
 */
#include "characters/lighting/SplineLightingControls.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/lighting/SimpleSplineLightingControls.h"
#include "characters/wisps/WispData.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "rendering/lighting/SceneLightingController.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Lighting points at 5, 10 and 20 m of a 30 m path, with sun intensities 0.2, 0.6 and 1.0 and three
// textures each; a controller's body that the tests place by hand.
class SplineLightingControlsTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        path = MakeLine("Path", 30.0f);
        lighting = engine::GameObject::Create("Lighting")->AddComponent<SceneLightingController>();
        controller = MakeController("Walker", path, 0.0f);
        // The tests move this body directly through PlaceAt, so where it stands is set by hand and
        // not by playing the stage.
        body = controller->splineObject();
        blend = std::make_unique<engine::Material>("Hidden/BlendTwoTextures");
        for (int t = 0; t < 3; ++t)
            targets.push_back(
                std::make_unique<engine::RenderTexture>(64, 1, 0, engine::RenderTextureFormat::ARGB32));
        const float offsets[] = {5.0f, 10.0f, 20.0f};
        const float intensities[] = {0.2f, 0.6f, 1.0f};
        for (int i = 0; i < 3; ++i)
        {
            auto* state = engine::Resources::CreateInstance<SceneLightingSettings>();
            state->lightIntensity = intensities[i];
            auto* point =
                MakeOnSpline<SplineLightingControlPoint>("Point" + std::to_string(i), path, offsets[i]);
            point->lighting.Reset(state);
            for (int t = 0; t < 3; ++t)
            {
                // Point i gets textures 3i to 3i+2, so textures[5] is the third texture of point
                // 1. The vector holds owning pointers, so its growth leaves the raw pointers
                // handed to the points valid.
                textures.push_back(std::make_unique<engine::Texture>("Tex" + std::to_string(i * 3 + t)));
                point->texturesToLerp.emplace_back(textures.back().get());
            }
            points.push_back(point);
        }
    }

    // Builds the controls as T, so the spline-driven and the simple variant share one setup. The
    // points are handed over by reference: a later change to a point itself is seen by the
    // controls, but a point added to the fixture's list afterwards is not.
    template <class T = SplineLightingControls>
    T* MakeControls()
    {
        auto* controls = engine::GameObject::Create("Controls")->AddComponent<T>();
        controls->controller.Reset(controller);
        for (SplineLightingControlPoint* point : points)
            controls->lightingPoints.emplace_back(point);
        // Emptied first so that exactly the fixture's three targets remain, one for each of a
        // point's three textures.
        controls->writeToTextures.clear();
        for (const auto& target : targets)
            controls->writeToTextures.emplace_back(target.get());
        controls->blendTwoTextures.Reset(blend.get());
        return controls;
    }

    // Only moves the body; the tests step a frame before they read the lighting.
    void PlaceAt(float offset) { body->SetSplinePosition(SplinePosition(path, offset)); }
    // Gives -1 when no settings are applied. No case expects that value, so a missing blend shows
    // up as a wrong number and not as a null dereference.
    float Applied() const { return lighting->settings() ? lighting->settings()->lightIntensity : -1.0f; }

    engine::Spline* path = nullptr;
    SceneLightingController* lighting = nullptr;
    StageTimeObjectController* controller = nullptr;
    SplineObject* body = nullptr;
    std::unique_ptr<engine::Material> blend;
    std::vector<std::unique_ptr<engine::RenderTexture>> targets;
    std::vector<std::unique_ptr<engine::Texture>> textures;
    std::vector<SplineLightingControlPoint*> points;
};

// The places run forwards and then back, so a result that depended on the direction of travel
// would fail. At 7.5 m the body is halfway from point 0 at 5 m to point 1 at 10 m, giving 0.2 +
// 0.5 * 0.4 = 0.4; at 15 m it is halfway from 10 to 20 m, giving 0.8.
TEST_F(SplineLightingControlsTest, TheControllersPlaceBlendsThePointsAroundItEitherWay)
{
    SplineLightingControls* controls = MakeControls();
    struct Case
    {
        float offset;
        float intensity;
    };
    // Before the first point: points 0 and 1 at 0; beyond the last: the last alone.
    const Case cases[] = {{0.0f, 0.2f},  {7.5f, 0.4f},  {10.0f, 0.6f}, {15.0f, 0.8f},
                          {25.0f, 1.0f}, {15.0f, 0.8f}, {7.5f, 0.4f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        PlaceAt(c.offset);
        Step();
        EXPECT_NEAR(Applied(), c.intensity, 1e-5f);
    }
    // The blend goes into settings that the controls hold themselves, and it is this instance that
    // the scene's lighting controller must be using.
    SceneLightingSettings* blended = controls->sceneLightingSettings.Get();
    ASSERT_NE(blended, nullptr);
    EXPECT_EQ(lighting->settings(), blended);
    EXPECT_NE(blended->colourGroup.Get(), nullptr);
    EXPECT_NE(blended->globalMaterialProperties.Get(), nullptr);

    // Each target got the first point's texture through the blend material at the ratio.
    const std::deque<engine::BlitRecord>& blits = engine::Graphics::GetBlitRecords();
    ASSERT_GE(blits.size(), 3u);
    // The last case left the body at 7.5 m, between points 0 and 1. The final blit therefore takes
    // point 0's third texture, index 2, as its source and point 1's third, index 5, as the texture
    // to blend in, at (7.5 - 5) / 5 = 0.5.
    EXPECT_EQ(blits.back().destination, targets[2].get());
    EXPECT_EQ(blits.back().material, blend.get());
    EXPECT_EQ(blits.back().source, textures[2].get());
    EXPECT_FLOAT_EQ(blend->GetFloat(engine::Shader::PropertyToID("_Blend")), 0.5f);
    EXPECT_EQ(blend->GetTexture(engine::Shader::PropertyToID("_BlendTex")), textures[5].get());

    // Standing still blends nothing more.
    const size_t blitCount = blits.size();
    // The body stays where it was for these three frames, so the number of blits must not grow.
    Step(3);
    EXPECT_EQ(engine::Graphics::GetBlitRecords().size(), blitCount);

    // Destroyed, it takes its blended state with it.
    engine::Object::Destroy(controls->GetGameObject());
    Step();
    EXPECT_EQ(lighting->settings(), nullptr);
}

// Numbers are blended but the trail set is taken whole from one of the two points. At 12.5 m the
// ratio is 0.25, so the death time is 1 + 0.25 * 4 = 2 and the range is 1.5 to 2.5. At 18 m it is
// 0.8, which gives 1 + 0.8 * 4 = 4.2 and the second point's set.
TEST_F(SplineLightingControlsTest, TheLightTrailsOfThePointsAroundTheControllerAreBlendedIntoTheWispPlayer)
{
    auto* trailsA = engine::Resources::CreateInstance<WispSavedData>();
    auto* trailsB = engine::Resources::CreateInstance<WispSavedData>();
    points[1]->wispys.data.Reset(trailsA);
    points[1]->wispys.deathTime = 1.0f;
    points[1]->wispys.spawnRange = FloatRange(1.0f, 2.0f);
    points[2]->wispys.data.Reset(trailsB);
    points[2]->wispys.deathTime = 5.0f;
    points[2]->wispys.spawnRange = FloatRange(3.0f, 4.0f);
    SplineLightingControls* controls = MakeControls();
    auto* wisps = engine::GameObject::Create("Wisps")->AddComponent<WispPlayerRealTime>();
    controls->wispPlayer.Reset(wisps);

    PlaceAt(12.5f);  // a quarter of the way from point 1 to point 2
    Step();
    EXPECT_FLOAT_EQ(controls->wispData.deathTime, 2.0f);
    EXPECT_EQ(controls->wispData.data.Get(), trailsA);
    EXPECT_FLOAT_EQ(wisps->deathTime, 2.0f);
    EXPECT_EQ(wisps->wisps.Get(), trailsA);
    EXPECT_FLOAT_EQ(wisps->spawnRange.from, 1.5f);
    EXPECT_FLOAT_EQ(wisps->spawnRange.to, 2.5f);

    PlaceAt(18.0f);  // past two thirds: the trail set switches
    Step();
    EXPECT_EQ(wisps->wisps.Get(), trailsB);
    EXPECT_NEAR(wisps->deathTime, 4.2f, 1e-5f);
}

TEST_F(SplineLightingControlsTest, APointWithTheWrongTexturesStopsTheBlendWithAWarning)
{
    MakeControls();
    // Leaves point 1 with two textures against three targets. At 7.5 m it is the second point of
    // the pair, and the mismatch must end the blend before any settings reach the scene.
    points[1]->texturesToLerp.pop_back();
    engine::test::LogCapture log;
    PlaceAt(7.5f);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Point1 does not have the right amount of textures"))
        << log.Describe();
    EXPECT_EQ(lighting->settings(), nullptr);

    // Blending two points directly with mismatched textures still blends the lighting.
    log.Clear();
    SceneLightingSettings output;
    // Passes no targets, so the mismatch here is three textures against two between the points
    // themselves. It is only warned about, and the intensity still comes out as 0.2 + 0.5 * 0.4 =
    // 0.4.
    SplineLightingControlPoint::Lerp(*points[0], *points[1], 0.5f, blend.get(), {}, &output);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Point0.textures doesnt match Point1.textures"))
        << log.Describe();
    EXPECT_FLOAT_EQ(output.lightIntensity, 0.4f);
}

// The ratio is spread evenly over the neighbouring pairs, whatever the points' offsets on the
// path. With four points, 0.25 * 3 = 0.75 falls in the first pair and gives 0.2 + 0.75 * 0.4 =
// 0.5, while 0.9 * 3 = 2.7 falls 0.7 into the last.
TEST_F(SplineLightingControlsTest, TheSimpleControlsBlendByTheirRatioOverTheList)
{
    auto* fourth = MakeOnSpline<SplineLightingControlPoint>("Point3", path, 25.0f);
    auto* state = engine::Resources::CreateInstance<SceneLightingSettings>();
    state->lightIntensity = 1.6f;
    fourth->lighting.Reset(state);
    // Borrows point 0's textures so that the new point also has one per target.
    fourth->texturesToLerp = points[0]->texturesToLerp;
    points.push_back(fourth);
    auto* controls = MakeControls<SimpleSplineLightingControls>();
    struct Case
    {
        float ratio;
        float intensity;
    };
    // A third of the list per pair of neighbours.
    const Case cases[] = {{0.0f, 0.2f}, {0.5f, 0.8f}, {0.25f, 0.5f}, {0.9f, 1.0f + 0.6f * 0.7f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ratio);
        controls->ratio = c.ratio;
        Step();
        EXPECT_NEAR(Applied(), c.intensity, 1e-4f);
    }
    // With three points the halves of the list.
    controls->lightingPoints.pop_back();
    // Two pairs remain, so 0.75 * 2 = 1.5 lands halfway between the second and third points, at
    // 0.8.
    controls->ratio = 0.75f;
    Step();
    EXPECT_NEAR(Applied(), 0.8f, 1e-4f);
}

TEST_F(SplineLightingControlsTest, TheWaterReadsTheOceanMaterialEveryFrame)
{
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    auto* renderer = sea->AddComponent<engine::MeshRenderer>();
    auto* water = sea->AddComponent<WorldBouyancyController>();
    water->oceanRenderer.Reset(renderer);
    engine::Material ocean("Ocean");
    ocean.SetFloat(engine::Shader::PropertyToID("_WaveScale"), 4.0f);
    ocean.SetFloat(engine::Shader::PropertyToID("_WaveSpeed"), 2.0f);
    MakeControls();
    Step();
    // The renderer has no material yet, so the water stays unready until a later frame finds one.
    EXPECT_FALSE(water->IsReady());
    renderer->SetSharedMaterial(&ocean);
    Step();
    EXPECT_TRUE(water->IsReady());
    // The inverse of the material's wave scale is what is kept: 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(water->materialSettings._InvWaveScale, 0.25f);
    EXPECT_FLOAT_EQ(water->materialSettings._WaveSpeed, 2.0f);
}

TEST_F(SplineLightingControlsTest, RatiosAndTheTextureText)
{
    // The ratio is the share of the way between the points: (6 - 5) / (10 - 5) = 0.2. A pair made
    // of one point twice has no length and gives 0, and a place beyond the second point stops at
    // 1.
    EXPECT_FLOAT_EQ(SplineLightingControls::CalcRatio(*points[0], *points[1], SplinePosition(path, 6.0f)),
                    0.2f);
    EXPECT_FLOAT_EQ(SplineLightingControls::CalcRatio(*points[0], *points[0], SplinePosition(path, 6.0f)),
                    0.0f);
    EXPECT_FLOAT_EQ(SplineLightingControls::CalcRatio(*points[0], *points[1], SplinePosition(path, 60.0f)),
                    1.0f);

    const std::vector<engine::Color> colours = {
        {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.5f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}};
    // The second argument is the number of colours in a row. Each channel is rounded to one hex
    // digit, so 0.5 * 15 = 7.5 becomes 8, and alpha is left out. Only full rows are written: a
    // width of 2 drops the third colour, and a width of 4, or of 0, leaves just the opening
    // bracket.
    EXPECT_EQ(SplineLightingControlPoint::TextureString(colours, 1), "[[#F00,]\n [#0F8,]\n [#333,]]");
    EXPECT_EQ(SplineLightingControlPoint::TextureString(colours, 2), "[[#F00,#0F8,]]");
    EXPECT_EQ(SplineLightingControlPoint::TextureString(colours, 4), "[");
    EXPECT_EQ(SplineLightingControlPoint::TextureString(colours, 0), "[");
}

}  // namespace
}  // namespace holms
