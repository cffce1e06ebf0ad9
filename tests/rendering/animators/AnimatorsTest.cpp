/*
 * Runs the small animation components one at a time on real objects, mostly by stepping frames of
 * a sixtieth of a second and comparing the renderer, material or curve with numbers worked out by
 * hand. The fixture makes a scene for each test and MakeObject puts objects into it. Where a
 * component writes to a material, the test keeps the shared one at hand to show that it stays as
 * it was and that the renderer got its own instance.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "rendering/animators/SpriteAnimators.h"
#include "rendering/animators/UVAnimators.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class AnimatorsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
    }

    engine::GameObject* MakeObject(const char* name = "Object")
    {
        return engine::GameObject::Create(name, scene);
    }

    engine::Scene scene;
};

TEST_F(AnimatorsTest, AnimatedUVsWrapsTheOffsetOnTheRenderersOwnMaterial)
{
    engine::GameObject* object = MakeObject();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    engine::Material shared("Water");
    renderer->SetSharedMaterial(&shared);
    auto* uvs = object->AddComponent<AnimatedUVs>();
    // The offset goes from 0.9 to 1.2 and wraps to 0.2. It is wrapped in the field itself, so the
    // value does not grow as the animation runs on.
    uvs->uvOffset = engine::Vector2(0.9f, 0.0f);
    uvs->DoAnimation(engine::Vector2(0.3f, 0.0f));
    EXPECT_NEAR(uvs->uvOffset.x, 0.2f, 1e-5f);
    const int mainTex = engine::Shader::PropertyToID("_MainTex");
    // After the write, GetSharedMaterial returns the renderer's own instance, which is why the
    // pointer differs from the one set above.
    ASSERT_NE(renderer->GetSharedMaterial(), &shared);
    EXPECT_NEAR(renderer->GetSharedMaterial()->GetTextureOffset(mainTex).x, 0.2f, 1e-5f);
    EXPECT_EQ(shared.GetTextureOffset(mainTex), engine::Vector2(0.0f));
    EXPECT_EQ(renderer->GetSharedMaterial()->GetName(), "Water (Instance)");

    // While the renderer is off the offset moves but is not written.
    renderer->SetEnabled(false);
    uvs->DoAnimation(engine::Vector2(-0.5f, 0.0f));
    // Wrapping works downwards as well: 0.2 − 0.5 = −0.3 becomes 0.7.
    EXPECT_NEAR(uvs->uvOffset.x, 0.7f, 1e-5f);
    EXPECT_NEAR(renderer->GetSharedMaterial()->GetTextureOffset(mainTex).x, 0.2f, 1e-5f);
    // Repeated animation must go on using the first instance and not make a new one each time.
    EXPECT_EQ(renderer->GetMaterialInstanceCount(), 1);
}

TEST_F(AnimatorsTest, OscilloscopeScalesAboutTheCentreAndLoopsItsScroll)
{
    engine::GameObject* object = MakeObject();
    object->AddComponent<engine::MeshRenderer>();
    auto* props = object->AddComponent<RendererMaterialProperties>();
    auto* wave = object->AddComponent<OscilloscopeWaveAnimator>();
    wave->properties.Reset(props);
    wave->prop = MaterialBlockProperty("_MainTex_ST", engine::Vector4(0.0f));
    // With a speed of 0 the step adds nothing, so the change from 0.6 to −0.4 is the loop alone,
    // which takes off a whole 1.
    wave->timer = 0.6f;
    wave->speed = 0.0f;
    Step();
    EXPECT_NEAR(wave->timer, -0.4f, 1e-5f);
    const engine::Vector4 shown = static_cast<engine::Vector4>((*props)["_MainTex_ST"]);
    // A scale of 0.5 needs an offset of (1 − 0.5) / 2 = 0.25 to keep the middle of the texture in
    // place. The timer is added to the horizontal offset only, giving 0.25 − 0.4 = −0.15.
    EXPECT_FLOAT_EQ(shown.x, 0.5f);
    EXPECT_FLOAT_EQ(shown.y, 0.5f);
    EXPECT_NEAR(shown.z, 0.25f - 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(shown.w, 0.25f);
}

TEST_F(AnimatorsTest, SinewaveTextureIsWrittenOnlyWhenItsShapeChanges)
{
    engine::GameObject* object = MakeObject();
    auto* sine = object->AddComponent<SinewaveTextureRenderer>();
    Step();  // no texture: nothing happens
    // The remembered hash stays 0 until a texture has been written, so a texture assigned later is
    // still filled.
    EXPECT_EQ(sine->prevHash, 0);
    engine::Texture texture("Wave");
    sine->texture.Reset(&texture);
    sine->texWidth = 8;
    sine->texHeight = 4;
    Step();
    EXPECT_EQ(texture.GetWidth(), 8);
    EXPECT_EQ(texture.GetHeight(), 4);
    EXPECT_EQ(sine->prevHash, sine->GetHash());
    // Column 0 is black, as the decreasing curve is 0 there.
    EXPECT_FLOAT_EQ(sine->colBuffer[0].r, 0.0f);
    EXPECT_FLOAT_EQ(sine->colBuffer[0].a, 1.0f);
    const int32_t hash = sine->GetHash();
    // The offset is not part of the hash, so changing it alone does not count as a new shape,
    // while changing the number of waves does.
    sine->offset = 0.9f;
    EXPECT_EQ(sine->GetHash(), hash);
    sine->waves = 3.0f;
    EXPECT_NE(sine->GetHash(), hash);
    // The colour function uses the current fields directly: x = 1.0 plus the offset 0.9 is 1.9,
    // squared 3.61, times 3 waves 10.83, whose sine is then brought into the range 0 to 1.
    EXPECT_NEAR(sine->GetColour(1.0f, 0.0f), (0.5f + 0.5f * std::sin(std::pow(1.9f, 2.0f) * 3.0f)), 1e-5f);
}

TEST_F(AnimatorsTest, CurveAnimatorTracesItsFlowAndFlowControlRaisesEachChangeOnce)
{
    engine::GameObject* object = MakeObject();
    auto* animator = object->AddComponent<AnimationCurveAnimator>();
    animator->maxDuration = 1.0f;
    auto* control = object->AddComponent<AnimationCurveAnimatorFlowControl>();
    control->curveAnimator.Reset(animator);
    control->onOffRange = FloatRange(0.2f, 0.9f);
    int on = 0;
    int off = 0;
    auto a = control->OnActivated.Subscribe([&] { ++on; });
    auto b = control->OnDeactivated.Subscribe([&] { ++off; });
    // The second call repeats the state already set and must not raise the event again.
    control->SetIsActivated(true);
    control->SetIsActivated(true);
    EXPECT_EQ(on, 1);
    // Two seconds are enough for the flow to settle at 1. The control maps its own 0 to 1 flow
    // onto the on-off range, so the animator gets the upper end, 0.9.
    Step(120);
    EXPECT_NEAR(control->flow, 1.0f, 1e-3f);
    EXPECT_NEAR(animator->flow, 0.9f, 1e-3f);
    const auto& keys = animator->curve.GetKeys();
    ASSERT_FALSE(keys.empty());
    // The trace reaches past its left edge: the oldest key lies before time 0, so the curve has a
    // value over the whole span up to maxDuration.
    EXPECT_LT(keys.front().time, 0.0f);
    EXPECT_LE(keys.back().time, 1.0f + 1e-4f);
    EXPECT_NEAR(keys.front().value, 0.9f, 1e-3f);
    control->SetIsActivated(false);
    EXPECT_EQ(off, 1);
}

TEST_F(AnimatorsTest, FadeEndsAtEachTargetsOwnColourWhenToldToKeepIt)
{
    engine::GameObject* object = MakeObject();
    auto* fade = object->AddComponent<FadeSpriteRenderers>();
    // The two colours differ in alpha as well as hue, so a fade that used one end colour for both
    // targets would fail on at least one.
    const engine::Color own[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.5f}};
    for (const engine::Color& colour : own)
    {
        auto* sprite = MakeObject("Sprite")->AddComponent<engine::SpriteRenderer>();
        sprite->color = colour;
        fade->targets.emplace_back(sprite);
    }
    fade->ignoreSingleToColor = true;
    fade->time = 0.5f;
    bool done = false;
    fade->onComplete = [&] { done = true; };
    fade->Begin();
    // Begin applies the start colour at once, before a frame has run.
    EXPECT_EQ(fade->targets[0]->color, fade->from);
    // Ten frames are about 0.17 s of the 0.5 s fade. The next thirty bring it to about 0.67 s,
    // past the end.
    Step(10);
    EXPECT_FALSE(done);
    Step(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(fade->targets[0]->color, own[0]);
    EXPECT_EQ(fade->targets[1]->color, own[1]);
}

TEST_F(AnimatorsTest, SortingFloatsAreRoundedUpAndTheLayerGoesToChildren)
{
    const int front = engine::SortingLayer::Add("Front");
    engine::GameObject* object = MakeObject();
    auto* own = object->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* child = engine::GameObject::Create("Child", object->GetTransform());
    auto* childSprite = child->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* kept = engine::GameObject::Create("Kept", object->GetTransform());
    auto* keptSprite = kept->AddComponent<engine::SpriteRenderer>();
    // The marker component keeps this child out of the layer change, so its sprite stays on layer
    // 0.
    kept->AddComponent<IgnoreSortingLayerExposedParent>();
    auto* sorting = object->AddComponent<SortingLayerExposed>();
    int updates = 0;
    auto subscription = sorting->OnSortUpdated.Subscribe([&] { ++updates; });
    Step();
    EXPECT_EQ(sorting->sortingLayer, "Default");
    sorting->orderInLayer = 2.1f;
    // Half below the layer's number rounds up to the layer itself, and an order of 2.1 becomes 3.
    // The rounded order is also written back to the field.
    sorting->layerID = static_cast<float>(front) - 0.5f;
    Step();
    EXPECT_EQ(own->sortingOrder, 3);
    EXPECT_FLOAT_EQ(sorting->orderInLayer, 3.0f);
    EXPECT_EQ(own->sortingLayerID, front);
    EXPECT_EQ(sorting->sortingLayer, "Front");
    EXPECT_EQ(childSprite->sortingLayerID, front);
    // Only the layer is handed down. The child's order within it stays its own.
    EXPECT_EQ(childSprite->sortingOrder, 0);
    EXPECT_EQ(keptSprite->sortingLayerID, 0);
    Step(3);
    // Five frames have run in all and the event was raised in just one of them, so an unchanged
    // sorting is not announced again.
    EXPECT_EQ(updates, 1);
}

TEST_F(AnimatorsTest, VelocityOffsetScrollsByTheDistanceTravelledAgainstStageTime)
{
    engine::GameObject* object = MakeObject();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    engine::Material shared("Belt");
    renderer->SetSharedMaterial(&shared);
    auto* offset = object->AddComponent<VelocityMaterialOffset>();
    offset->textureName = "_MainTex";
    offset->speedMultiplier = 2.0f;
    // A frame runs at the starting position first, so that the move after it is the whole distance
    // measured.
    Step();
    object->GetTransform()->SetPosition(engine::Vector3(0.5f, 0.0f, 0.0f));
    Step();
    const int mainTex = engine::Shader::PropertyToID("_MainTex");
    // A move of 0.5 times the multiplier 2 gives an offset of 1.0. The velocity is the distance
    // over the frame time without the multiplier: 0.5 × 60 = 30.
    EXPECT_NEAR(renderer->GetSharedMaterial()->GetTextureOffset(mainTex).x, 1.0f, 1e-4f);
    EXPECT_NEAR(offset->velocity, 30.0f, 1e-2f);
    // Scene-time mode scrolls backwards while stage time stands or runs forwards.
    offset->sceneTime = true;
    object->GetTransform()->SetPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    Step();
    // The same distance of 0.5 now takes 0.5 off, from 1.0 to 0.5, where in the other mode it
    // added 1.0.
    EXPECT_NEAR(renderer->GetSharedMaterial()->GetTextureOffset(mainTex).x, 0.5f, 1e-4f);
}

TEST_F(AnimatorsTest, SpritesSpinClockwiseAndUVsTurnAboutTheirPivot)
{
    engine::GameObject* object = MakeObject();
    object->AddComponent<RotateSprite>()->rotSpeed = 60.0f;
    Step(30);  // half a second
    // 60 degrees a second for half a second is 30 clockwise, and the angle is read back in the
    // range 0 to 360: 360 − 30 = 330.
    EXPECT_NEAR(object->GetTransform()->GetLocalEulerAngles().z, 330.0f, 0.01f);

    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    engine::Material shared("Dial");
    renderer->SetSharedMaterial(&shared);
    object->AddComponent<RotateUVs>();
    Step();
    const engine::Matrix4x4 rotation =
        renderer->GetSharedMaterial()->GetMatrix(engine::Shader::PropertyToID("_Rotation"));
    // The pivot stays where it is whatever the angle.
    const engine::Vector4 pivot = rotation * engine::Vector4(0.5f, 0.5f, 0.0f, 1.0f);
    EXPECT_NEAR(pivot.x, 0.5f, 1e-5f);
    EXPECT_NEAR(pivot.y, 0.5f, 1e-5f);
    // A point to the right of the pivot moves up when the turn is anticlockwise, so its y alone
    // tells the direction.
    const engine::Vector4 corner = rotation * engine::Vector4(1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_GT(corner.y, 0.5f) << "turned anticlockwise by game time";
    EXPECT_EQ(shared.GetMatrix(engine::Shader::PropertyToID("_Rotation")), engine::Matrix4x4(1.0f));
}

}  // namespace
}  // namespace holms
