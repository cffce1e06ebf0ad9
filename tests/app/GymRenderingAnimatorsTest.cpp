// The animators and lines gym: sprite sheets by a set time and by the stage clock, textures scrolled by
// the clock, turned by game time and rolled by a cart's speed, an oscilloscope's wave, a sine texture, a
// flowing curve switched on and off, a spinning sprite, a sprite fade, sorting layers handed to children,
// an ellipse, an arc and screen-space links kept by the scene's own line manager, played as `holms run
// --scene Gym_RenderingAnimators` plays them: the stick runs the clock forwards for three seconds and
// back for one.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "rendering/animators/SpriteAnimators.h"
#include "rendering/animators/UVAnimators.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "rendering/quality/ResolutionScale.h"
#include "splines/SplineCurveScaleMultModifier.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector4;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_RenderingAnimators";

int Id(const char* name)
{
    return engine::Shader::PropertyToID(name);
}

TEST(GymRenderingAnimators, EveryAnimatedRendererAndLineIsDrawn)
{
    const engine::test::TempFolder data("holms-gym-animators");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 300));
    const std::vector<std::string> drawn = run.RenderersIn(run.frames.size() - 1);
    for (const char* name :
         {"SpriteSheet", "StageTimeSheet", "Conveyor", "Turntable", "Belt", "Scope", "Pinwheel", "Star_1",
          "Star_2", "Layered", "Follower", "Loner", "Ring", "Arc", "Links"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
}

class GymRenderingAnimatorsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    static MaterialBlockProperty Property(const char* object, const char* key)
    {
        return (*Find<RendererMaterialProperties>(object))[key];
    }
    // Sheets of 4 × 2 cells, 8 frames at 4 a second, looping: the cell's scale and offset for a time.
    static Vector4 Cell(float time)
    {
        const int cell = static_cast<int>(std::floor(time * 4.0f)) % 8;
        return Vector4(0.25f, 0.5f, static_cast<float>(3 - cell % 4) * 0.25f,
                       static_cast<float>(cell / 4) * 0.5f);
    }
};

TEST_F(GymRenderingAnimatorsInPlay, SheetsAndScrollsFollowTheirClocksBothWays)
{
    for (const int frame : {60, 150, 230})
    {
        SCOPED_TRACE(frame);
        PlayTo(frame);
        const float clock = Now();
        // A sheet of a set time shows its frame 5; the stage-time sheet the frame of the clock.
        ExpectNear(Property("SpriteSheet", "_MainTex_ST").vector(), Cell(1.25f));
        ExpectNear(Property("StageTimeSheet", "_MainTex_ST").vector(), Cell(clock));
        // The conveyor has scrolled a quarter of the texture a second of the clock, either way.
        engine::Material* conveyor = Find<engine::MeshRenderer>("Conveyor")->GetMaterial();
        const float scrolled = 0.25f * clock;
        EXPECT_NEAR(conveyor->GetTextureOffset(Id("_MainTex")).x, scrolled - std::floor(scrolled), 1e-3f);
    }
}

TEST_F(GymRenderingAnimatorsInPlay, TexturesTurnRollAndWave)
{
    PlayTo(120);
    // The turntable turns its texture 90 degrees a second of game time about its middle.
    const engine::Matrix4x4 turn =
        Find<engine::MeshRenderer>("Turntable")->GetMaterial()->GetMatrix(Id("_Rotation"));
    const float angle = engine::Time::GetTime() * 90.0f * engine::Mathf::Deg2Rad;
    const engine::Vector4 corner = turn * engine::Vector4(0.5f, 0.5f, 0.0f, 1.0f);
    ExpectNear(corner, Vector4(0.5f, 0.5f, 0.0f, 1.0f)) << "the pivot stays";
    const engine::Vector4 edge = turn * engine::Vector4(1.0f, 0.5f, 0.0f, 1.0f);
    ExpectNear(edge, Vector4(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle), 0.0f, 1.0f),
               1e-3f);
    // The belt rolls back as the cart moves forwards, by the distance it travelled.
    const float forwards =
        Find<engine::MeshRenderer>("Belt")->GetMaterial()->GetTextureOffset(Id("_MainTex")).x;
    const float cart = engine::GameObject::Find("Cart")->GetTransform()->GetPosition().x;
    EXPECT_NEAR(forwards, -cart, 0.05f);
    PlayTo(230);
    const float back = Find<engine::MeshRenderer>("Belt")->GetMaterial()->GetTextureOffset(Id("_MainTex")).x;
    EXPECT_GT(back, forwards) << "rolled the other way while the clock went back";
    // The wave: scale half way from 1 to 2, height half way from 1 to 3, scrolled by its own timer.
    auto* scope = Find<OscilloscopeWaveAnimator>("Scope");
    ExpectNear(Property("Scope", "_WaveST").vector(), Vector4(1.5f, 2.0f, -0.25f + scope->timer, -0.5f));
    EXPECT_GT(scope->timer, 0.0f);
    // The sine texture is written as its settings say.
    const engine::Texture* sine = engine::Resources::Load<engine::Texture>("Gym/Rendering/Wave");
    ASSERT_EQ(sine->GetWidth(), 8);
    ASSERT_EQ(sine->GetHeight(), 4);
    auto* waves = Find<SinewaveTextureRenderer>("Sinewave");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_NEAR(sine->GetPixel(x, y).r, waves->GetColour(x / 8.0f, y / 4.0f), 1.0f / 255.0f)
                << x << "," << y;
    EXPECT_FALSE(sine->GetPixel(2, 0).r == sine->GetPixel(0, 0).r) << "a wave, not a flat fill";
}

TEST_F(GymRenderingAnimatorsInPlay, TheCurveFlowsOnlyWhileItsControlIsActivated)
{
    auto* animator = Find<AnimationCurveAnimator>("Trace");
    auto* modifier = Find<SplineCurveScaleMultModifier>("Trace");
    PlayTo(29);
    EXPECT_FLOAT_EQ(animator->flow, 0.0f) << "off until the show switches it on";
    PlayTo(60);
    EXPECT_NEAR(animator->flow, 1.0f, 0.01f);
    // The curve's keys move on and the newest carries the flow; the spline mesh's curve follows.
    const std::vector<engine::Keyframe> keys = animator->curve.GetKeys();
    ASSERT_FALSE(keys.empty());
    EXPECT_LE(keys.back().time, 2.0f) << "keys beyond the longest are dropped";
    EXPECT_EQ(modifier->scaleCurve.GetKeys().size(), keys.size());
    PlayTo(120);
    EXPECT_NEAR(animator->flow, 0.0f, 0.01f);
}

TEST_F(GymRenderingAnimatorsInPlay, SpritesSpinFadeAndTakeTheirParentsLayer)
{
    auto* star = Find<engine::SpriteRenderer>("Fader/Star_1");
    // The fade begins at half a second, from black.
    PlayTo(32);
    EXPECT_LT(star->color.r, 0.1f);
    PlayTo(61);
    EXPECT_NEAR(star->color.r, 0.5f, 0.05f);
    PlayTo(100);
    EXPECT_EQ(star->color, engine::Color::White());
    EXPECT_EQ(Find<engine::SpriteRenderer>("Fader/Star_2")->color, engine::Color::White());
    // The pinwheel turns backwards about its forward axis, 90 degrees a second.
    engine::test::ExpectSameRotation(
        engine::GameObject::Find("Pinwheel")->GetTransform()->GetLocalRotation(),
        engine::QuaternionAngleAxis(-90.0f * engine::Time::GetTime(), engine::Vector3(0.0f, 0.0f, 1.0f)),
        1e-5f);
    // The order is the animated float rounded up (the layer starts as the renderer's own); a child takes
    // the layer unless it opts out.
    auto* layered = Find<engine::SpriteRenderer>("Layered");
    EXPECT_EQ(layered->sortingLayerID, 2);
    EXPECT_EQ(layered->sortingOrder, 3);
    EXPECT_EQ(Find<engine::SpriteRenderer>("Layered/Follower")->sortingLayerID, 2);
    EXPECT_EQ(Find<engine::SpriteRenderer>("Layered/Loner")->sortingLayerID, 5);
}

TEST_F(GymRenderingAnimatorsInPlay, LinesAreDrawnAlongTheirShapesAtAScreenWidth)
{
    PlayTo(10);
    // An ellipse of radii 2 and 1 in 16 segments, closed.
    auto* ring = Find<engine::LineRenderer>("Ring");
    ASSERT_EQ(ring->GetPositionCount(), 17);
    for (int i = 0; i <= 16; ++i)
    {
        const engine::Vector3 point = ring->GetPosition(i);
        EXPECT_NEAR(point.x * point.x / 4.0f + point.y * point.y, 1.0f, 1e-4f) << i;
    }
    ExpectNear(ring->GetPosition(0), ring->GetPosition(16));
    // A quarter of a circle of radius 2, from the top (angles count clockwise from +y).
    auto* arc = Find<engine::LineRenderer>("Arc");
    ASSERT_EQ(arc->GetPositionCount(), 9);
    ExpectNear(arc->GetPosition(0), engine::Vector3(0.0f, 2.0f, 0.0f));
    ExpectNear(arc->GetPosition(8), engine::Vector3(2.0f, 0.0f, 0.0f));
    // The links run through their three points in the line data's style, as wide as 2 % of their
    // distance from the camera (times the resolution row's line multiplier).
    auto* links = Find<engine::LineRenderer>("Links");
    ASSERT_EQ(links->GetPositionCount(), 3);
    ExpectNear(links->GetPosition(2), engine::Vector3(6.0f, -3.0f, 2.0f));
    EXPECT_EQ(links->startColor, engine::Color(0.6f, 0.8f, 1.0f, 1.0f));
    EXPECT_EQ(links->GetSharedMaterial(), engine::Resources::Load<engine::Material>("Gym/Rendering/Plain"));
    const float distance =
        engine::Distance(links->GetTransform()->GetPosition(), engine::Vector3(0.0f, 2.0f, -12.0f));
    EXPECT_NEAR(links->widthMultiplier, distance * 0.02f * ResolutionScale::GetActiveData().lineMultiplier,
                1e-4f);
    EXPECT_TRUE(links->GetEnabled());
    // The scene's own line manager keeps them so, with no other made beside it: the camera pulled back
    // ten metres widens them in the same frame.
    ASSERT_NE(ScreenSpaceLinesManager::instance(), nullptr);
    EXPECT_EQ(ScreenSpaceLinesManager::instance()->GetGameObject()->GetName(), "LineManager");
    EXPECT_EQ(engine::GameObject::Find("ScreenSpaceLinesManager"), nullptr);
    engine::Transform* camera = engine::GameObject::Find("Main Camera")->GetTransform();
    camera->SetPosition(camera->GetPosition() + engine::Vector3(0.0f, 0.0f, -10.0f));
    Step(1, kDt);
    const float further = engine::Distance(links->GetTransform()->GetPosition(), camera->GetPosition());
    EXPECT_NEAR(links->widthMultiplier, further * 0.02f * ResolutionScale::GetActiveData().lineMultiplier,
                1e-4f);
}

}  // namespace
}  // namespace holms
