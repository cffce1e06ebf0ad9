/*
 * Checks the screen effects on a main camera, from the bit mask that switches them to the
 * materials they blit with. Most tests build the camera, add an effect, step a frame and then look
 * at the last blit record or at the values in the effect's material. The effect mask is static, so
 * it can be set before a camera exists and is applied to the camera's components later. Objects
 * whose materials or profiles must be known at start are kept inactive until those fields are
 * filled.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "flow/constellation/ApplyPostProcessingEffect.h"
#include "rendering/effects/DesaturationDepthMaskEffect.h"
#include "rendering/effects/DesaturationEffectController.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/effects/PostProcessingUtils.h"
#include "rendering/effects/VHSRewindFilter.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/support/EngineTest.h"

using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::Shader;
using holms::PostProcessingEffect;
using holms::PostProcessingEnum;
using holms::PostProcessingUtils;

namespace
{
// Installs the render pipeline around each test, so that a step also renders and leaves blit
// records. Teardown goes in the reverse order of setup, with the pipeline removed while the engine
// is still up.
class ScreenEffectsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RenderPipeline::Install();
    }
    void TearDown() override
    {
        engine::RenderPipeline::Uninstall();
        EngineTest::TearDown();
    }

    // Each test calls this itself, because some must do something before the camera exists. It
    // keeps the camera in the fixture and returns the object for adding components.
    GameObject* MakeCamera()
    {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag(Camera::kMainCameraTag);
        camera = object->AddComponent<Camera>();
        return object;
    }

    Camera* camera = nullptr;
};

TEST(PostProcessingUtils, TestsAndSwitchesBits)
{
    struct Case
    {
        int value;
        int check;
        bool set;
    };
    // All bits of the check must be present. 13 is 1101 and contains 5 (0101) but not 2 (0010); 8
    // shares a bit with 9 but lacks the lowest one. A check of 0 asks for nothing, so it passes.
    const Case cases[] = {{13, 5, true}, {13, 2, false}, {15, 15, true}, {0, 0, true}, {8, 9, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " has " << c.check);
        EXPECT_EQ(PostProcessingUtils::IsSet(static_cast<PostProcessingEnum>(c.value),
                                             static_cast<PostProcessingEnum>(c.check)),
                  c.set);
    }
    // Passing false clears the given bits and leaves the others, and passing true adds them.
    EXPECT_EQ(PostProcessingUtils::Set(PostProcessingEnum::STACK_POSTFX_HIGHLIGHT, PostProcessingEnum::POSTFX,
                                       false),
              PostProcessingEnum::STACK_HIGHLIGHT);
    EXPECT_EQ(PostProcessingUtils::Set(PostProcessingEnum::HIGHLIGHTING, PostProcessingEnum::STENCIL, true),
              PostProcessingEnum::STENCIL_HIGHLGHT);
}

TEST_F(ScreenEffectsTest, MaskSwitchesEveryEffectFamilyOnTheCamera)
{
    GameObject* object = MakeCamera();
    auto* glow = object->AddComponent<engine::HighlightingRenderer>();
    auto* stencil = object->AddComponent<holms::StencilSystem::StencilSystemRenderer>();
    auto* stack = object->AddComponent<engine::PostProcessLayer>();
    auto* effect = object->AddComponent<PostProcessingEffect>();
    // The components start in this frame, with whatever mask is current, before the cases change
    // it.
    Step();

    struct Case
    {
        PostProcessingEnum mask;
        bool glow, stencil, stack, effect;
    };
    // The two mixed rows are exact opposites, so an effect family tied to the wrong bit fails in
    // at least one of them.
    const Case cases[] = {
        {PostProcessingEnum::NONE, false, false, false, false},
        {PostProcessingEnum::MAX_COUNT, true, true, true, true},
        {PostProcessingEnum::STACK_HIGHLIGHT, true, false, true, false},
        {PostProcessingEnum::POSTFX_STENCIL, false, true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mask));
        // The mask takes effect inside this call; no step comes before the checks.
        PostProcessingEffect::SetEffectsEnabledMask(c.mask);
        EXPECT_EQ(glow->GetEnabled(), c.glow);
        EXPECT_EQ(stencil->GetEnabled(), c.stencil);
        EXPECT_EQ(stack->GetEnabled(), c.stack);
        EXPECT_EQ(effect->GetEnabled(), c.effect);
        EXPECT_EQ(PostProcessingEffect::HighlightingEnabled(), c.glow);
    }
}

TEST_F(ScreenEffectsTest, EffectStartsWithTheCurrentMask)
{
    PostProcessingEffect::SetEffectsEnabledMask(PostProcessingEnum::HIGHLIGHTING);
    GameObject* object = MakeCamera();
    auto* stack = object->AddComponent<engine::PostProcessLayer>();
    auto* effect = object->AddComponent<PostProcessingEffect>();
    // Adding the effect does not apply the mask yet. The first step does, and turns off the effect
    // component itself as well.
    EXPECT_TRUE(stack->GetEnabled());
    Step();
    EXPECT_FALSE(stack->GetEnabled());
    EXPECT_FALSE(effect->GetEnabled());
}

TEST_F(ScreenEffectsTest, ImageStageCopiesUnlessOnWithATemplateWhoseChangesFollow)
{
    GameObject* object = MakeCamera();
    auto* effect = object->AddComponent<PostProcessingEffect>();
    const int tint = Shader::PropertyToID("_Tint");
    // This is the template. The effect renders with its own copy, which is why its material must
    // differ from this one.
    Material shared("Hidden/Distort");
    shared.SetFloat(tint, 0.25f);

    Step();
    ASSERT_FALSE(engine::Graphics::GetBlitRecords().empty());
    // A blit without a material is a plain copy, so the image still gets through when there is
    // nothing to apply.
    EXPECT_EQ(engine::Graphics::GetBlitRecords().back().material, nullptr) << "no template";

    effect->shaderMat = &shared;
    Step();
    ASSERT_NE(effect->GetMaterial(), nullptr);
    EXPECT_NE(effect->GetMaterial(), &shared);
    EXPECT_EQ(engine::Graphics::GetBlitRecords().back().material, nullptr) << "effect off";

    effect->effectOn = true;
    // The copy already exists, so reading 0.75 from it shows that later changes to the template
    // are carried over.
    shared.SetFloat(tint, 0.75f);
    Step();
    EXPECT_EQ(engine::Graphics::GetBlitRecords().back().material, effect->GetMaterial());
    EXPECT_FLOAT_EQ(effect->GetMaterial()->GetFloat(tint), 0.75f);
    // The last blit must end in the camera's output, or the effect would not reach the screen.
    EXPECT_EQ(engine::Graphics::GetBlitRecords().back().destination,
              engine::RenderPipeline::GetCameraOutput(*camera));
}

TEST_F(ScreenEffectsTest, GlitchDesaturationBlendsInAndOutOverOneSecond)
{
    GameObject* object = MakeCamera();
    Material distort("Hidden/Distort");
    GameObject* controllerObject = GameObject::Create("Desaturation");
    // The materials, curve and colours must be set before the controller wakes, which happens on
    // SetActive(true) below.
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<holms::DesaturationEffectController>();
    controller->distortMat = &distort;
    // The keys (0, 0) and (1, 1) with slopes of 1 make a straight line, so the blend equals the
    // time passed and is easy to predict.
    controller->invertBlendCurve =
        engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    // Red and blue share no channel, so any shimmer mixed into the main colour would show.
    controller->mainColour = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    controller->shimmerColour = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    controllerObject->SetActive(true);
    Step();

    auto* effect = object->GetComponent<PostProcessingEffect>();
    ASSERT_NE(effect, nullptr) << "added to the main camera";
    Material* shared = controller->GetShaderMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(effect->shaderMat.Get(), shared);
    const int invert = Shader::PropertyToID("_DesaturationInvert");
    const int colour = Shader::PropertyToID("_DesaturationColour");

    holms::AltTimeManager::OnEnabledGlitchTime.Raise();
    // Thirty frames are half of the one-second blend, which makes a frame 1/60 of a second.
    Step(30);
    EXPECT_NEAR(controller->invertBlend, 0.5f, 1e-4f);
    EXPECT_EQ(shared->GetColor(colour), controller->mainColour) << "no shimmer during glitch time";
    // That makes 61 frames in total. The extra one keeps rounding from leaving the blend just
    // under 1, where it then stops.
    Step(31);
    EXPECT_FLOAT_EQ(controller->invertBlend, 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat(invert), 1.0f);

    // The end time is a variable so that the test can check it afterwards: the handler must leave
    // it unchanged.
    float endTime = 4.0f;
    holms::AltTimeManager::OnDisabledGlitchTime.Raise(2.0f, endTime);
    EXPECT_FLOAT_EQ(endTime, 4.0f);
    // After 59 frames a little of the fade is left, and two more carry it past the full second to
    // exactly 0.
    Step(59);
    EXPECT_GT(controller->invertBlend, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(controller->invertBlend, 0.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat(invert), 0.0f);
}

TEST_F(ScreenEffectsTest, DepthDesaturationRunsOnlyWhileFaded)
{
    GameObject* object = MakeCamera();
    Material mask("Hidden/DepthDesaturation");
    // Deactivating the camera object delays the effect's start until its material is assigned.
    object->SetActive(false);
    auto* effect = object->AddComponent<holms::DesaturationDepthMaskEffect>();
    effect->desaturationMat = &mask;
    object->SetActive(true);
    // The material is ready straight after activation, before any frame.
    ASSERT_NE(effect->GetShaderMaterial(), nullptr);

    Step();
    EXPECT_FALSE(effect->effectOn);
    EXPECT_EQ(engine::Graphics::GetBlitRecords().back().material, nullptr);

    // The test sets only the fade. The effect switches effectOn itself during the next step.
    effect->fade = 0.4f;
    effect->invert = 1.0f;
    Step();
    EXPECT_TRUE(effect->effectOn);
    EXPECT_EQ(engine::Graphics::GetBlitRecords().back().material, effect->GetShaderMaterial());
    EXPECT_FLOAT_EQ(effect->GetShaderMaterial()->GetFloat(Shader::PropertyToID("_EffectOpacity")), 0.4f);
    EXPECT_FLOAT_EQ(effect->GetShaderMaterial()->GetFloat(Shader::PropertyToID("_MaskInvert")), 1.0f);
}

TEST_F(ScreenEffectsTest, TapeRewindFeedsItsMaterialAndDropsItWhenDisabled)
{
    GameObject* object = MakeCamera();
    engine::Screen::SetResolution(640, 360);
    auto* filter = object->AddComponent<holms::VHSRewindFilter>();
    filter->timeType = holms::TimeType::RealTime;
    filter->Blend = 0.5f;
    Step(2);
    Material* material = filter->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat(Shader::PropertyToID("_BlendAmount")), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat(Shader::PropertyToID("_Value2")), 9.0f);
    EXPECT_EQ(material->GetVector(Shader::PropertyToID("_ScreenResolution")),
              engine::Vector4(640, 360, 0, 0));
    EXPECT_LT(filter->TimeX, 100.0f);
    // Disabling drops the material, so the pointer taken above must not be used after this line.
    filter->SetEnabled(false);
    EXPECT_EQ(filter->GetMaterial(), nullptr);
}

TEST_F(ScreenEffectsTest, ProfileIsTheDefaultOutsideSnapshotLevels)
{
    GameObject* object = MakeCamera();
    auto* stack = object->AddComponent<engine::PostProcessLayer>();
    engine::PostProcessProfile plain("Default");
    engine::PostProcessProfile snapshot("Snapshot");
    GameObject* applier = GameObject::Create("Profile");
    applier->SetActive(false);
    auto* apply = applier->AddComponent<holms::ApplyPostProcessingEffect>();
    apply->defaultProfile = &plain;
    apply->snapshotProfile = &snapshot;
    applier->SetActive(true);
    Step();
    // The test does not assign cameraControl; the component finds the layer on the main camera by
    // itself.
    EXPECT_EQ(apply->cameraControl.Get(), stack);
    EXPECT_EQ(stack->profile.Get(), &plain);
    // The snapshot profile replaces the default within the call, without waiting for a frame.
    apply->ApplySnapshotFilter();
    EXPECT_EQ(stack->profile.Get(), &snapshot);
}

}  // namespace
