/*
 * Drives the rewind filter and the time shimmer from a controlled stage clock and checks the
 * numbers they hand to rendering. For the filter, a scripted controller answers how far stage time
 * moves in each frame. Step then runs frames, and the effect turns that speed into a value between
 * -1 and 0 whose size is read through four curves into the filter on the main camera. The shimmer
 * test sets the clock itself and calls Update directly, so its expected values follow exactly from
 * the reading.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/effects/RadialTimeShimmerEffect.h"
#include "tests/stagetime/SceneTestSupport.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using stagetimetest::Advance;
using stagetimetest::ScriptedController;
using stagetimetest::StageTimeTestLevel;

constexpr float kForwardInputSpeed = 1.5f;  // the global settings' default
constexpr float kFrame = 1.0f / 60.0f;

class VHSEffectOnRewindTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Starting at 100 s leaves ample room to rewind: the longest run here goes back 61 frames
        // of 0.05 s, about 3 s.
        level = std::make_unique<StageTimeTestLevel>(false, 100.0f);
        stagetimetest::MakeMainCamera(level->scene);
        effect = engine::GameObject::Create("Rewind", level->scene)->AddComponent<VHSEffectOnRewind>();
        // The four curves end at different values, so a curve wired to the wrong filter field
        // shows up. At half way they give 0.5, 2, 5 and 10; the second starts at 1, not 0.
        effect->blendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        effect->cryptageCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
        effect->parasiteCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
        effect->parasite2Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 20.0f);
        // Shared with the manager, so a test can change the answer between steps.
        scripted = std::make_shared<ScriptedController>();
        Step();
        level->manager->SetDefaultTimeController(scripted);
    }

    std::unique_ptr<StageTimeTestLevel> level;
    VHSEffectOnRewind* effect = nullptr;
    std::shared_ptr<ScriptedController> scripted;
};

TEST_F(VHSEffectOnRewindTest, AFullRewindBuildsTheFilterUpOverASecondAndForwardsTakesItAway)
{
    VHSRewindFilter* filter = effect->rewindEffect();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetGameObject(), engine::Camera::GetMain()->GetGameObject());

    // Twice the forward input speed backwards still counts as a full rewind.
    scripted->answer = Advance(-2.0f * kForwardInputSpeed * kFrame);
    // 30 frames are half a second, which at one per second reaches -0.5.
    Step(30);
    EXPECT_NEAR(effect->currentValue, -0.5f, 1e-4f);
    EXPECT_TRUE(filter->GetEnabled());
    EXPECT_NEAR(filter->Blend, 0.5f, 1e-4f);
    EXPECT_NEAR(filter->Cryptage, 2.0f, 1e-3f);
    EXPECT_NEAR(filter->Parasite, 5.0f, 1e-3f);
    EXPECT_NEAR(filter->Parasite2, 10.0f, 1e-3f);
    // One frame more than the 60 needed, so rounding cannot leave the value short of -1; the exact
    // comparison also shows that it stops there.
    Step(31);
    EXPECT_FLOAT_EQ(effect->currentValue, -1.0f);
    EXPECT_FLOAT_EQ(filter->Blend, 1.0f);

    // Playing forwards counts as no rewind: back to 0 at one per second, and the filter goes off.
    scripted->answer = Advance(kForwardInputSpeed * kFrame);
    Step(30);
    EXPECT_NEAR(effect->currentValue, -0.5f, 1e-4f);
    Step(31);
    EXPECT_FLOAT_EQ(effect->currentValue, 0.0f);
    EXPECT_FALSE(filter->GetEnabled());
    EXPECT_FLOAT_EQ(filter->Blend, 0.0f);
}

TEST_F(VHSEffectOnRewindTest, AHalfSpeedRewindSettlesHalfWay)
{
    scripted->answer = Advance(-0.5f * kForwardInputSpeed * kFrame);
    // Two seconds is four times what reaching -0.5 takes, so this checks that the value stays
    // there and does not just pass through.
    Step(120);
    // Stage time near 100 s carries its delta to about 1e-4 of a frame's rewind.
    EXPECT_NEAR(effect->currentValue, -0.5f, 1e-3f);
    EXPECT_NEAR(effect->rewindEffect()->Blend, 0.5f, 1e-3f);
}

TEST_F(VHSEffectOnRewindTest, WithoutAMainCameraThereIsNoFilterAndNothingBreaks)
{
    // The tag must go before the new effect is created, since the fixture's own effect already has
    // its filter by now.
    engine::Camera::GetMain()->GetGameObject()->SetTag("Untagged");
    auto* lone = engine::GameObject::Create("Lone", level->scene)->AddComponent<VHSEffectOnRewind>();
    scripted->answer = Advance(-kFrame);
    Step(5);
    EXPECT_EQ(lone->rewindEffect(), nullptr);
    // The value still follows the rewind when there is no filter to feed.
    EXPECT_LT(lone->currentValue, 0.0f);
}

class RadialTimeShimmerEffectTest : public EngineTest
{
};

TEST_F(RadialTimeShimmerEffectTest, ZoomAndSpinAreLinearInTheClockEitherWay)
{
    StageTimeTestLevel level(false);
    engine::GameObject* object = engine::GameObject::Create("Shimmer", level.scene);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* shimmer = object->AddComponent<RadialTimeShimmerEffect>();
    engine::Material source("Shimmer");
    shimmer->mat.Reset(&source);
    shimmer->stageTimeFlowSensitivity = 2.0f;
    shimmer->zoomAmount = 0.5f;
    shimmer->spinAmount = -3.0f;
    Step();
    engine::Material* own = shimmer->GetShaderMaterial();
    ASSERT_NE(own, nullptr);
    // The effect draws with a material of its own, which the renderer must be using too.
    EXPECT_NE(own, &source);
    EXPECT_EQ(renderer->GetSharedMaterial(), own);

    const int zoom = engine::Shader::PropertyToID("_ZoomAmount");
    const int spin = engine::Shader::PropertyToID("_SpinAmount");
    // Readings go up, down and below zero, so a result that accumulated over updates would fail.
    // At 4 the zoom is 4 * 2 * 0.5 = 4 and the spin 4 * 2 * -3 = -24; at -2 they are -2 and 12.
    for (const float clock : {0.0f, 4.0f, 1.5f, -2.0f})
    {
        SCOPED_TRACE(clock);
        StageTimeManager::SetTime(TimeType::StageTime, clock);
        shimmer->Update();
        EXPECT_FLOAT_EQ(shimmer->stageTime, clock);
        EXPECT_FLOAT_EQ(own->GetFloat(zoom), clock * 2.0f * 0.5f);
        EXPECT_FLOAT_EQ(own->GetFloat(spin), clock * 2.0f * -3.0f);
    }
    // The writes went to the effect's own material and left the source untouched.
    EXPECT_FALSE(source.HasProperty(zoom));
}

}  // namespace
}  // namespace holms
