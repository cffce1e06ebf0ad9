/*
 * Checks how the outline manager turns its groups into one glow on the camera, and how groups
 * enter and leave its lists. The manager puts the glow renderer on the main camera, so a step has
 * to run before a test can look for it. On later steps it animates the groups and sets the glow's
 * spread and enabled state from them, the resolution data and the effects mask. Groups leave by
 * removal, by fading out or when their flash has played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/CameraMain.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/Shader.h"
#include "interaction/interactives/InteractiveOutlineManager.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/quality/ResolutionScale.h"
#include "tests/support/EngineTest.h"

using engine::AnimationCurve;
using engine::GameObject;
using holms::InteractiveOutlineManager;
using holms::ObjectOutliner;
using holms::OutlineGroup;
using holms::OutlineSettings;
using holms::ResolutionScale;

namespace
{
class InteractiveOutlineManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        GameObject* object = GameObject::Create("Outlines");
        object->SetActive(false);
        manager = object->AddComponent<InteractiveOutlineManager>();
        manager->outlineSettings = &settings;
        object->SetActive(true);
        outliner = GameObject::Create("Lever")->AddComponent<ObjectOutliner>();
        // The glow renderer appears on the camera only once the manager has run, so it is fetched
        // after this step.
        Step();
        glow = cameraObject->GetComponent<engine::HighlightingRenderer>();
    }

    // Each group made here shares the same settings and the same outliner, so groups in one test
    // differ only in their own state.
    std::shared_ptr<OutlineGroup> AddGroup()
    {
        auto group = std::make_shared<OutlineGroup>(&settings, std::vector<ObjectOutliner*>{outliner});
        manager->AddOutlineGroup(group);
        return group;
    }

    OutlineSettings settings;
    InteractiveOutlineManager* manager = nullptr;
    ObjectOutliner* outliner = nullptr;
    engine::HighlightingRenderer* glow = nullptr;
};

TEST_F(InteractiveOutlineManagerTest, StrongestOutlineSetsTheGlowSpreadByDownsampleFactor)
{
    ASSERT_NE(glow, nullptr) << "added to the main camera";
    // No easing and a constant fill curve keep the values steady, so the expected numbers do not
    // depend on which frame is checked. The 0.7 of the curve comes back as the global _CutAlpha.
    settings.lerpTime = 0.0f;
    settings.fillLoop = AnimationCurve::Constant(0.0f, 1.0f, 0.7f);
    AddGroup();
    auto faint = AddGroup();
    // The hidden group is added last, so taking the last group's value, or an average, would miss
    // the expected spread.
    faint->Hide();
    struct Case
    {
        int downsample;
        float spread;
        bool enabled;
    };
    // Value 1, highlight multiplier 1.5, spread 2, minimum spread 2.
    const Case cases[] = {
        {1, 12.0f, true}, {2, 6.0f, true}, {4, 3.0f, true}, {8, 0.0f, false}, {0, 0.0f, false}};
    // For factors 1, 2 and 4 the spread is 12 divided by the factor: 12, 6 and 3. For 8 the same
    // division would give 1.5, below the minimum of 2, and the row expects 0 with the glow off. A
    // factor of 0 expects the same.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.downsample);
        // A copy of the defaults, so changes made for one case do not carry over into the next.
        ResolutionScale::ResolutionScaleData data = ResolutionScale::DefaultData;
        data.hDownsample = c.downsample;
        data.highlightMultiplier = 1.5f;
        ResolutionScale::SetActiveData(data);
        Step(90);
        EXPECT_EQ(glow->downsampleFactor, c.downsample);
        EXPECT_EQ(glow->blurDirections, static_cast<int>(holms::BlurDirections::All));
        EXPECT_NEAR(glow->blurSpread, c.spread, 1e-4f);
        EXPECT_NEAR(glow->blurMinSpread, c.spread, 1e-4f);
        EXPECT_EQ(glow->GetEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_CutAlpha"), 0.7f);
    }
}

TEST_F(InteractiveOutlineManagerTest, HighlightingMaskKeepsTheGlowOffWhileGroupsAnimate)
{
    auto group = AddGroup();
    holms::PostProcessingEffect::SetEffectsEnabledMask(holms::PostProcessingEnum::STACK_POSTFX_STENCIL);
    Step(30);
    EXPECT_GT(group->outlineValue, 0.5f);
    EXPECT_GT(outliner->outlineColor.a, 0.0f);
    // The mask holds back only the glow: the group's value and the outliner's colour have risen as
    // usual, so the glow can return one step after the mask allows it.
    EXPECT_FALSE(glow->GetEnabled());
    holms::PostProcessingEffect::SetEffectsEnabledMask(holms::PostProcessingEnum::MAX_COUNT);
    Step();
    EXPECT_TRUE(glow->GetEnabled());
    manager->RemoveOutlineGroup(group);
    Step(60);
    EXPECT_FALSE(glow->GetEnabled()) << "nothing outlined";
}

TEST_F(InteractiveOutlineManagerTest, FadedGroupsLeaveOnceFinishedAndInactiveOnesClearAtOnce)
{
    auto group = AddGroup();
    Step(30);
    // The group moves from the active list to the fade list within the call and is switched off
    // there. It stays until its fade is over, somewhere between 30 and 40 steps later, and by then
    // the outliner's colour is cleared.
    manager->FadeOutAndRemoveOutlineGroup(group);
    EXPECT_TRUE(manager->GetActiveGroups().empty());
    ASSERT_EQ(manager->GetFadeGroups().size(), 1u);
    EXPECT_FALSE(group->IsOn());
    Step(30);
    EXPECT_EQ(manager->GetFadeGroups().size(), 1u);
    Step(10);
    EXPECT_TRUE(manager->GetFadeGroups().empty());
    EXPECT_EQ(outliner->outlineColor, engine::Color(0, 0, 0, 0));

    // This group was never added to the manager, so there is nothing to fade: it is finished
    // within the call and does not enter the fade list.
    auto stranger = std::make_shared<OutlineGroup>(&settings, std::vector<ObjectOutliner*>{outliner});
    manager->FadeOutAndRemoveOutlineGroup(stranger);
    EXPECT_TRUE(stranger->IsFinished());
    EXPECT_TRUE(manager->GetFadeGroups().empty());
}

TEST_F(InteractiveOutlineManagerTest, FlashPopsOnceThenRemovesTheGroup)
{
    auto flash = manager->FlashObjects(nullptr, {outliner});
    EXPECT_TRUE(flash->showPop);
    EXPECT_EQ(manager->GetActiveGroups().size(), 1u);
    // The pop lasts one second, so the group is still active after 30 steps and gone after 65.
    Step(30);
    EXPECT_EQ(manager->GetActiveGroups().size(), 1u);
    Step(35);
    EXPECT_TRUE(manager->GetActiveGroups().empty()) << "the one-second pop has played";

    OutlineSettings instant;
    // An empty curve has no length, so the group is removed inside FlashObjects, before any step.
    // The returned pointer still keeps the group itself alive for the check below.
    instant.activate = AnimationCurve();
    auto blink = manager->FlashObjects(&instant, {outliner});
    EXPECT_TRUE(manager->GetActiveGroups().empty()) << "a pop without length is removed at once";
    EXPECT_FALSE(blink->IsOn());
}

// A fixture of its own, because InteractiveOutlineManagerTest already sets up a tagged camera and
// a manager, while this test needs to choose both.
class OutlineGlowCameraTest : public EngineTest
{
};

TEST_F(OutlineGlowCameraTest, TheGlowGoesOnTheRegisteredMainCameraComponentsObject)
{
    // The engine's main camera is the tagged one; the game's main camera component sits on another.
    GameObject* tagged = GameObject::Create("Main Camera");
    tagged->SetTag(engine::Camera::kMainCameraTag);
    tagged->AddComponent<engine::Camera>();
    GameObject* rig = GameObject::Create("Rig Camera");
    rig->AddComponent<engine::Camera>();
    rig->AddComponent<holms::CameraMain>();
    GameObject* outlines = GameObject::Create("Outlines");
    outlines->AddComponent<InteractiveOutlineManager>();
    Step();
    EXPECT_NE(rig->GetComponent<engine::HighlightingRenderer>(), nullptr);
    EXPECT_EQ(tagged->GetComponent<engine::HighlightingRenderer>(), nullptr);

    // Once that component is gone, a new manager falls back to the engine's main camera.
    engine::Object::Destroy(rig);
    // The first manager goes as well, so a glow found on the tagged camera afterwards comes from
    // the second one.
    engine::Object::Destroy(outlines);
    Step();
    GameObject::Create("Outlines 2")->AddComponent<InteractiveOutlineManager>();
    Step();
    EXPECT_NE(tagged->GetComponent<engine::HighlightingRenderer>(), nullptr);
}

}  // namespace
