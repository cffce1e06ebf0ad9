/*
 * These tests cover two components that react to the graphics quality: one turns listed objects on
 * or off as the level changes, and the other writes override settings onto a mesh renderer.
 * Helpers build a manager whose tiers map one to one onto levels, and a switch with its object and
 * level lists. The switch begins to follow the quality when it starts, so a test steps a frame
 * first; later changes are checked straight after the setter, without another frame. The renderer
 * overrides differ: they are written on activation and again on an explicit call, and a quality
 * change leaves them alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "rendering/quality/EnableSceneObjectsOnGraphicsQuality.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "rendering/quality/MeshRendererQualitySwitching.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::test::LogCapture;
using namespace holms;

namespace
{
class QualitySwitchedComponentsTest : public EngineTest
{
protected:
    /// A manager whose tiers 0..5 name quality levels 0..5, with a default row for each; the unscored
    /// device gets tier 0.
    GraphicsQualityManager* MakeManager()
    {
        GameObject* object = GameObject::Create("GraphicsQualityManager");
        // The component is added while the object is inactive, so its rows are complete before the
        // activation below brings it to life.
        object->SetActive(false);
        auto* manager = object->AddComponent<GraphicsQualityManager>();
        manager->useSustainedPerformanceMode = false;
        for (int level = 0; level <= 5; ++level)
        {
            manager->mobileQualityLevels.emplace_back();
            AndroidQualitySetting tier;
            tier.quality = static_cast<MobileQuality>(level);
            // Ratings rise with the level, 0, 10, 20 up to 50, and each row is pushed in level
            // order, so a tier index can be read as its level throughout these tests.
            tier.deviceRating = 10.0f * static_cast<float>(level);
            manager->androidQualitySettings.push_back(tier);
        }
        object->SetActive(true);
        return manager;
    }

    // Builds the switch on an object that is active from the beginning. The lists are therefore
    // filled after the component is added, which works because they are not used until it starts
    // in the next frame; callers must finish this call before stepping.
    EnableSceneObjectsOnGraphicsQuality* MakeSwitch(std::vector<GameObject*> enable,
                                                    std::vector<GameObject*> disable,
                                                    std::vector<int32_t> levels)
    {
        auto* component =
            GameObject::Create("QualitySwitch")->AddComponent<EnableSceneObjectsOnGraphicsQuality>();
        for (GameObject* object : enable)
            component->objectsToEnable.emplace_back(object);
        for (GameObject* object : disable)
            component->objectsToDisable.emplace_back(object);
        component->onGraphicsQuality = std::move(levels);
        return component;
    }
};

TEST_F(QualitySwitchedComponentsTest, ObjectsFollowTheTierChosenInTheOptions)
{
    GraphicsQualityManager* manager = MakeManager();
    GameObject* fancy = GameObject::Create("FancyWater");
    GameObject* plain = GameObject::Create("PlainWater");
    // The null entries stand for objects that are absent from a list; the switch has to skip them
    // and still handle the others.
    MakeSwitch({fancy, nullptr}, {plain, nullptr}, {4, 5});
    Step();
    EXPECT_FALSE(fancy->GetActiveSelf()) << "tier 0 is level Low";
    EXPECT_TRUE(plain->GetActiveSelf());

    // Level 5 is in {4, 5}, so the enable list goes on and the disable list goes off. Level 3
    // below is not listed, which reverses both.
    manager->SetAndroidQualityIndex(5);
    EXPECT_TRUE(fancy->GetActiveSelf());
    EXPECT_FALSE(plain->GetActiveSelf());
    manager->SetAndroidQualityIndex(3);
    EXPECT_FALSE(fancy->GetActiveSelf()) << "at once, without a frame";
    EXPECT_TRUE(plain->GetActiveSelf());
    // The tier is still 3, an unlisted level, so the water can come on only if the explicitly
    // chosen level replaces the tier's level in the comparison.
    manager->SetGraphicsQuality(GraphicsQuality::PS4Pro4K);
    EXPECT_TRUE(fancy->GetActiveSelf()) << "the player's chosen level wins over the tier's";
}

TEST_F(QualitySwitchedComponentsTest, AnObjectInBothListsEndsAsTheDisableListSays)
{
    GraphicsQualityManager* manager = MakeManager();
    GameObject* both = GameObject::Create("Both");
    // At level 0, which is not listed, the enable list asks for off and the disable list for on;
    // at level 2 the requests swap. The object follows the disable list both times, so that list
    // has to be applied last.
    MakeSwitch({both}, {both}, {2});
    Step();
    EXPECT_TRUE(both->GetActiveSelf()) << "level 0 is not listed";
    manager->SetAndroidQualityIndex(2);
    EXPECT_FALSE(both->GetActiveSelf());
}

TEST_F(QualitySwitchedComponentsTest, ADestroyedSwitchNoLongerFollowsAndNoManagerLeavesObjectsAlone)
{
    GameObject* object = GameObject::Create("Lamp");
    // No manager exists yet when this switch starts. It must log a message and leave the lamp as
    // it was, although its level list would otherwise decide the state.
    EnableSceneObjectsOnGraphicsQuality* component = MakeSwitch({object}, {}, {3});
    LogCapture log;
    Step();
    EXPECT_TRUE(object->GetActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message,
                             "EnableSceneObjectsOnGraphicsQuality: there is no GraphicsQualityManager"))
        << log.Describe();

    // The manager appears after the switch has started, so following the quality cannot depend on
    // a manager being there at start.
    GraphicsQualityManager* manager = MakeManager();
    manager->SetAndroidQualityIndex(1);
    EXPECT_FALSE(object->GetActiveSelf()) << "the subscription was made at start";
    engine::Object::Destroy(component->GetGameObject());
    // Destruction is deferred, so a frame has to pass before the switch is really gone.
    Step();
    // Level 3 is the listed one: a switch that still listened would turn the lamp on here.
    manager->SetAndroidQualityIndex(3);
    EXPECT_FALSE(object->GetActiveSelf());
}

TEST_F(QualitySwitchedComponentsTest, RendererOverridesApplyOnlyWhereSwitchedOn)
{
    // One set of overrides with the renderer values expected afterwards. A value whose override is
    // off must keep what a new renderer has.
    struct Case
    {
        const char* name;
        MeshRendererQualitySwitching::Settings settings;
        bool receiveShadows;
        engine::ShadowCastingMode casting;
        engine::MotionVectorGenerationMode motion;
        engine::LightProbeUsage lightProbes;
        engine::ReflectionProbeUsage reflections;
    };
    MeshRendererQualitySwitching::Settings castingOnly;
    castingOnly.overrideShadowCasting = true;
    castingOnly.shadowCastingMode = engine::ShadowCastingMode::TwoSided;
    // These two values are set without their override flags, so they must not reach the renderer:
    // it keeps receiving shadows and blending probes.
    castingOnly.receiveShadows = false;
    castingOnly.lightProbeUsage = engine::LightProbeUsage::UseProxyVolume;
    // Received shadows and light probes are switched on without a value of their own, so the
    // expected false and Off come from the defaults of the settings.
    MeshRendererQualitySwitching::Settings all;
    all.overrideShadowRecieving = true;
    all.overrideShadowCasting = true;
    all.shadowCastingMode = engine::ShadowCastingMode::ShadowsOnly;
    all.overrideMotionVectors = true;
    all.motionVectorGenerationMode = engine::MotionVectorGenerationMode::ForceNoMotion;
    all.overrideLightProbes = true;
    all.overrideReflection = true;
    all.reflectionProbeUsage = engine::ReflectionProbeUsage::Simple;
    const Case cases[] = {
        {"no switches",
         {},
         true,
         engine::ShadowCastingMode::On,
         engine::MotionVectorGenerationMode::Object,
         engine::LightProbeUsage::BlendProbes,
         engine::ReflectionProbeUsage::BlendProbes},
        {"casting only", castingOnly, true, engine::ShadowCastingMode::TwoSided,
         engine::MotionVectorGenerationMode::Object, engine::LightProbeUsage::BlendProbes,
         engine::ReflectionProbeUsage::BlendProbes},
        {"all", all, false, engine::ShadowCastingMode::ShadowsOnly,
         engine::MotionVectorGenerationMode::ForceNoMotion, engine::LightProbeUsage::Off,
         engine::ReflectionProbeUsage::Simple},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Rock");
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        // Deactivated before the switching component is added, so that the settings are in place
        // when activation applies them. The checks follow at once, with no frame between.
        object->SetActive(false);
        auto* switching = object->AddComponent<MeshRendererQualitySwitching>();
        switching->androidSettings = c.settings;
        object->SetActive(true);
        EXPECT_EQ(switching->GetRenderer(), renderer) << "the object's own mesh renderer";
        EXPECT_EQ(renderer->receiveShadows, c.receiveShadows);
        EXPECT_EQ(renderer->shadowCastingMode, c.casting);
        EXPECT_EQ(renderer->motionVectorGenerationMode, c.motion);
        EXPECT_EQ(renderer->lightProbeUsage, c.lightProbes);
        EXPECT_EQ(renderer->reflectionProbeUsage, c.reflections);
    }
    // The rocks of the three cases are still alive, as the loop never clears the world, so the
    // registry holds one entry for each.
    EXPECT_EQ(MeshRendererQualitySwitching::All().size(), 3u);
    EXPECT_EQ(MeshRendererQualitySwitching::First(), MeshRendererQualitySwitching::All().front());
}

TEST_F(QualitySwitchedComponentsTest, ApplySettingsAppliesAgainAndAQualityChangeDoesNot)
{
    GraphicsQualityManager* manager = MakeManager();
    GameObject* object = GameObject::Create("Rock");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* switching = object->AddComponent<MeshRendererQualitySwitching>();
    // The object is already active, so the override is switched on after the component first
    // applied its settings. The Simple value set next therefore stays until something applies them
    // again.
    switching->androidSettings.overrideReflection = true;
    renderer->reflectionProbeUsage = engine::ReflectionProbeUsage::Simple;
    manager->SetAndroidQualityIndex(4);
    EXPECT_EQ(renderer->reflectionProbeUsage, engine::ReflectionProbeUsage::Simple);
    // Only this explicit call writes the override, whose default value is Off.
    switching->ApplySettings();
    EXPECT_EQ(renderer->reflectionProbeUsage, engine::ReflectionProbeUsage::Off);
    EXPECT_EQ(MeshRendererQualitySwitching::First(), switching);
}

}  // namespace
