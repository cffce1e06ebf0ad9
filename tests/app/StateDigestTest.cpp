#include "app/StateDigest.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/lighting/SplineLightingControls.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "stagetime/effects/RadialTimeShimmerEffect.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using stagetimetest::StageTimeTestLevel;

bool Has(const app::StateDigest& digest, const std::string& line)
{
    for (const std::string& each : digest.lines)
    {
        if (each == line)
            return true;
    }
    return false;
}

bool Mentions(const app::StateDigest& digest, const std::string& part)
{
    for (const std::string& each : digest.lines)
    {
        if (each.find(part) != std::string::npos)
            return true;
    }
    return false;
}

class StateDigestMaterials : public EngineTest
{
};

// Materials whose values follow the stage time are in the digest a scrub must reproduce, by object,
// component and property; those moved by how the clock moved only in the full digest.
TEST_F(StateDigestMaterials, EachMaterialIsInTheScopeItsValuesFollow)
{
    StageTimeTestLevel level(false);
    engine::Material source("Shimmer");
    const auto shimmerOn = [&](const char* name, TimeType clock)
    {
        engine::GameObject* object = engine::GameObject::Create(name, level.scene);
        object->AddComponent<engine::MeshRenderer>();
        auto* shimmer = object->AddComponent<RadialTimeShimmerEffect>();
        shimmer->mat.Reset(&source);
        shimmer->zoomAmount = 0.5f;
        shimmer->timeScale = clock;
        return shimmer;
    };
    RadialTimeShimmerEffect* staged = shimmerOn("Shimmer", TimeType::StageTime);
    RadialTimeShimmerEffect* real = shimmerOn("RealShimmer", TimeType::RealTime);

    // Vines show their eased look through their renderer's property block.
    engine::GameObject* vinesObject = engine::GameObject::Create("Vines", level.scene);
    auto* vineRenderer = vinesObject->AddComponent<engine::MeshRenderer>();
    auto* vines = vinesObject->AddComponent<LightPhobicVines>();
    vines->vineRenderer.Reset(vineRenderer);
    vines->visibleStrength = 0.25f;
    engine::MaterialPropertyBlock look;
    look.SetFloat(engine::Shader::PropertyToID("_Recede"), 0.25f);
    vineRenderer->SetPropertyBlock(look);

    // The lighting blended along a spline, as a place between two points left it.
    SceneLightingSettings blended;
    engine::Material sky("Sky");
    sky.SetFloat(engine::Shader::PropertyToID("_Exposure"), 0.123456789f);
    blended.skybox.Reset(&sky);
    auto* lighting =
        engine::GameObject::Create("Lighting", level.scene)->AddComponent<SplineLightingControls>();
    lighting->sceneLightingSettings.Reset(&blended);

    // The colour grade's lean towards the way the clock runs (not run here: only read).
    auto* grade = engine::GameObject::Create("Grade", level.scene)->AddComponent<ColorGradeStageTimeDelta>();
    grade->timeDelta = 0.5f;

    Step();
    StageTimeManager::SetTime(TimeType::StageTime, 12.5f);
    staged->Update();
    real->Update();

    const app::StateDigest followed = app::StateDigest::Take(app::DigestScope::FollowsStageTime);
    EXPECT_TRUE(Has(followed, "Level:Shimmer RadialTimeShimmerEffect.material.shader = Shimmer"))
        << followed.Dump();
    EXPECT_TRUE(Has(followed, "Level:Shimmer RadialTimeShimmerEffect.material._ZoomAmount = 6.25"))
        << followed.Dump();
    EXPECT_TRUE(Has(followed, "Level:Shimmer RadialTimeShimmerEffect.material._SpinAmount = 12.5"))
        << followed.Dump();
    // Written as places are: the blend is left alone while the place moves by less than 1e-5.
    EXPECT_TRUE(Has(followed, "Level:Lighting SplineLightingControls.skybox._Exposure = 0.1235"))
        << followed.Dump();
    EXPECT_FALSE(Mentions(followed, "RealShimmer")) << followed.Dump();
    EXPECT_FALSE(Mentions(followed, "LightPhobicVines")) << followed.Dump();
    EXPECT_FALSE(Mentions(followed, "ColorGradeStageTimeDelta")) << followed.Dump();

    const app::StateDigest everything = app::StateDigest::Take();
    for (const std::string& line : followed.lines)
        EXPECT_TRUE(Has(everything, line)) << line;
    EXPECT_TRUE(Mentions(everything, "Level:RealShimmer RadialTimeShimmerEffect.material._ZoomAmount = "))
        << everything.Dump();
    EXPECT_TRUE(Has(everything, "Level:Vines LightPhobicVines.visibleStrength = 0.25")) << everything.Dump();
    EXPECT_TRUE(Has(everything, "Level:Vines LightPhobicVines.properties._Recede = 0.25"))
        << everything.Dump();
    EXPECT_TRUE(Has(everything, "Level:Grade ColorGradeStageTimeDelta.timeDelta = 0.5")) << everything.Dump();

    // A shimmer's values follow the clock, however it got there.
    StageTimeManager::SetTime(TimeType::StageTime, -3.0f);
    staged->Update();
    StageTimeManager::SetTime(TimeType::StageTime, 12.5f);
    staged->Update();
    EXPECT_EQ(app::StateDigest::Take(app::DigestScope::FollowsStageTime).Hash(), followed.Hash());
    // The blend is the test's, not the component's to destroy.
    lighting->sceneLightingSettings.Reset();
}

class StateDigestAnimators : public EngineTest
{
};

// An animator the game steps shows where the stage clock stands; one that steps itself each frame shows
// only how long the level has run, so it is in the full digest alone.
TEST_F(StateDigestAnimators, AnAnimatorThatStepsItselfIsLeftOutOfWhatFollowsTheStageTime)
{
    StageTimeTestLevel level(false);
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    engine::AnimatorControllerState state;
    state.name = "Loop";
    state.loop = true;
    layer.states.push_back(state);
    controller->layers.push_back(layer);
    const auto animatorOn = [&](const char* name, bool stepsItself)
    {
        auto* animator = engine::GameObject::Create(name, level.scene)->AddComponent<engine::Animator>();
        animator->SetPlaysEachFrame(stepsItself);
        animator->SetController(controller);
        return animator;
    };
    animatorOn("Stepped", false);
    animatorOn("Playing", true);
    Step(3);

    const app::StateDigest followed = app::StateDigest::Take(app::DigestScope::FollowsStageTime);
    EXPECT_TRUE(Mentions(followed, "Level:Stepped Animator.layer0 = ")) << followed.Dump();
    EXPECT_FALSE(Mentions(followed, "Level:Playing Animator")) << followed.Dump();
    const app::StateDigest everything = app::StateDigest::Take();
    EXPECT_TRUE(Mentions(everything, "Level:Stepped Animator.layer0 = ")) << everything.Dump();
    EXPECT_TRUE(Mentions(everything, "Level:Playing Animator.layer0 = ")) << everything.Dump();
}

}  // namespace
}  // namespace holms
