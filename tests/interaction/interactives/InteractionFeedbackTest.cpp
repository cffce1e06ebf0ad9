/*
 * Drives the animator, post-process and particle components that react to interactive objects and
 * reads back what they wrote: animator parameters, a shader value and an emission rate. The
 * fixture puts a lever in a zone at 10 m of Odile's path; jumping the stage time moves her in or
 * out, while direct calls to the lever or the input manager start uses and presses. The tests wire
 * up references before the level starts and step frames after it. Timers and pulses are measured
 * in frames of 1/8 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "input/InputManager.h"
#include "interaction/effects/InteractionDistortEffect.h"
#include "interaction/effects/SweetSpotParticles.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveObjectAnimation.h"
#include "tests/interaction/interactives/InteractionTestRig.h"

namespace holms
{
namespace
{
using test::TestInteractiveObject;

/// An engine animator bound to a controller with the named parameters (bools, floats and triggers).
engine::Animator* MakeAnimator(engine::GameObject* object, const std::vector<std::string>& bools,
                               const std::vector<std::string>& floats,
                               const std::vector<std::string>& triggers)
{
    auto* animator = object->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string& name : bools)
        controller->parameters.push_back(
            engine::AnimatorControllerParameter::Make(name, engine::AnimatorParameterType::Bool));
    for (const std::string& name : floats)
        controller->parameters.push_back(
            engine::AnimatorControllerParameter::Make(name, engine::AnimatorParameterType::Float));
    for (const std::string& name : triggers)
        controller->parameters.push_back(
            engine::AnimatorControllerParameter::Make(name, engine::AnimatorParameterType::Trigger));
    controller->layers = {{"Base", {{"Idle", 1.0f, true, 1}}, 1.0f}};
    animator->SetController(controller);
    return animator;
}

int TriggersSet(const engine::Animator* animator, int32_t id)
{
    int count = 0;
    for (const engine::AnimatorRequest& request : animator->GetRequests())
        count += request.kind == engine::AnimatorRequest::Kind::SetTrigger && request.id == id;
    return count;
}

int32_t Id(const char* name)
{
    return engine::Animator::StringToHash(name);
}

class InteractionFeedbackTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        lever = MakeObject("Lever");
        zone = MakeZone("LeverZone", lever, 10.0f);
        marker = zone->zone.Get();
    }

    // The stage time at which Odile is at `x`: she starts 2 m along the path and walks at 2 m/s,
    // so 10 m is reached at (10 - 2) / 2 = 4 s.
    static float TimeAt(float x) { return (x - 2.0f) / kPropSpeed; }

    TestInteractiveObject* lever = nullptr;
    SplineMarker* marker = nullptr;
    InteractionZone* zone = nullptr;
};
}  // namespace

TEST_F(InteractionFeedbackTest, TheObjectsAnimatorFollowsItsOfferItsUseAndWhoIsNear)
{
    engine::Animator* animator =
        MakeAnimator(lever->GetGameObject(), {"Interactive", "Pressed", "Near", "OtherNear"},
                     {"Weight", "OtherWeight"}, {"Used", "Moment"});
    auto* animation = lever->GetGameObject()->AddComponent<InteractiveObjectAnimation>();
    animation->animator.Reset(animator);
    animation->boolIsInteractive = Id("Interactive");
    animation->boolIsPressed = Id("Pressed");
    animation->triggerOnActivated = Id("Used");
    // Two frames of 1/8 s, both exact in binary, so the delay runs out on a frame and not just
    // after it.
    animation->onActivatedDelay = 0.25f;
    animation->triggerOnInteract = Id("Moment");
    animation->boolCharacterIsNear = Id("Near");
    animation->floatProximityWeight = Id("Weight");
    animation->boolUninteractiveCharacterIsNear = Id("OtherNear");
    animation->floatUninteractiveProximityWeight = Id("OtherWeight");
    StartLevel();
    // The test never sets `interactable`; the component has found the interactive object beside it
    // by the time the level has started.
    EXPECT_EQ(animation->interactable.Get(), lever);
    EXPECT_FALSE(animator->GetBool(Id("Interactive")));

    JumpTo(TimeAt(10.0f));
    EXPECT_TRUE(animator->GetBool(Id("Interactive")));
    EXPECT_TRUE(animator->GetBool(Id("Near")));
    // The float runs from 1 with nobody near to 4 at full weight, 1 + 3 * weight: weight 1 gives
    // 4, and the weight of 0.5 used below gives 2.5.
    EXPECT_FLOAT_EQ(animator->GetFloat(Id("Weight")), 4.0f);
    EXPECT_FALSE(animator->GetBool(Id("OtherNear")));
    EXPECT_FLOAT_EQ(animator->GetFloat(Id("OtherWeight")), 1.0f);

    // A controller halfway in that may not use it: the other bool and float, the own float at rest.
    lever->ControllerEnteredNearby(odile.controller, 0.5f, false);
    // The direct call bypasses the zone. The pair of parameters Odile leaves has to be reset, or
    // the animator would show her in both roles.
    EXPECT_FALSE(animator->GetBool(Id("Near")));
    EXPECT_FLOAT_EQ(animator->GetFloat(Id("Weight")), 1.0f);
    EXPECT_TRUE(animator->GetBool(Id("OtherNear")));
    EXPECT_FLOAT_EQ(animator->GetFloat(Id("OtherWeight")), 2.5f);

    // Used: pressed at once, the use trigger two frames of 1/8 s later; the moment's trigger (no delay)
    // with the fallback's moment.
    Step(1, kFrame);
    ASSERT_TRUE(lever->Interact(odile.controller));
    EXPECT_TRUE(animator->GetBool(Id("Pressed")));
    EXPECT_EQ(TriggersSet(animator, Id("Used")), 0);
    Step(1, kFrame);
    // The lever has no clip, so the moment comes from the fallback within the first frame, while
    // the use trigger has waited 0.125 s of its 0.25 s.
    EXPECT_EQ(TriggersSet(animator, Id("Moment")), 1);
    EXPECT_EQ(TriggersSet(animator, Id("Used")), 0);
    Step(1, kFrame);
    EXPECT_EQ(TriggersSet(animator, Id("Used")), 1);
    EXPECT_FALSE(animator->GetBool(Id("Pressed")));
}

TEST_F(InteractionFeedbackTest, TheDistortionPulsesOnInteractionAnimationsAndUnhandledPresses)
{
    // With a clip for Odile the use plays a character animation, which is what sets off the
    // `beginInteract` pulse.
    lever->interactionAnimations = {{CharacterIdentifier::Odile, kReach}};
    auto* camera = engine::GameObject::Create("Camera");
    engine::Material distort("Distort");
    auto* effect = engine::GameObject::Create("Distortion")->AddComponent<InteractionDistortEffect>();
    effect->targetCam.Reset(camera);
    effect->distortMat.Reset(&distort);
    // A pulse blends from this base towards its own `fade` by its curve: base + (fade - base) *
    // curve. The unhandled pulse thus raises the value above 0.5 and the begin pulse lowers it.
    effect->fadeBase = 0.5f;
    effect->unhandledInteraction.duration = 0.5f;
    effect->unhandledInteraction.fade = 1.0f;
    effect->unhandledInteraction.blendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    effect->beginInteract.duration = 0.0f;
    effect->beginInteract.fade = 0.0f;
    effect->beginInteract.blendCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.75f);
    StartWithFrames();

    auto* postEffect = camera->GetComponent<PostProcessingEffect>();
    ASSERT_NE(postEffect, nullptr);
    EXPECT_TRUE(postEffect->effectOn);
    engine::Material* material = effect->GetShaderMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(postEffect->shaderMat.Get(), material);
    EXPECT_NE(material, &distort);
    const int fade = engine::Shader::PropertyToID("_Fade");
    // At rest at the end of the unhandled pulse.
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 1.0f);

    InputManager::SendGlobalActionEvent(InputManager::Interaction::INTERACT);
    Step(1, kFrame);
    // One frame is 0.125 / 0.5 = 0.25 of the pulse, and the linear curve gives 0.25 there, so the
    // value is 0.625. The next frame is halfway, at 0.75.
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 0.5f + 0.5f * 0.25f);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 0.5f + 0.5f * 0.5f);

    // A pulse of no duration jumps to its curve's end at once.
    ASSERT_TRUE(lever->Interact(odile.controller));
    Step(1, kFrame);
    // The begin pulse replaces the unhandled one, which is not finished yet: the value is 0.125,
    // where the old pulse would have given 0.875.
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 0.5f - 0.5f * 0.75f);
}

TEST_F(InteractionFeedbackTest, SweetSpotParticlesEmitByTheNearestCharactersStrength)
{
    auto* particles = engine::GameObject::Create("Sparkles")->AddComponent<engine::ParticleSystem>();
    auto* sweet = engine::GameObject::Create("SweetSpot")->AddComponent<SweetSpotParticles>();
    sweet->system.Reset(particles);
    sweet->sweetSpot.Reset(marker);
    StartLevel();
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 0.0f);
    JumpTo(TimeAt(10.0f));
    Step(1, kDt);
    // 100 is the component's own rate at full strength, as the test sets none.
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 100.0f);
    sweet->changeEmissionRate = false;
    JumpTo(TimeAt(20.0f));
    Step(1, kDt);
    // Odile is out of reach at 20 m, yet the rate stays: with the switch off the component leaves
    // it alone and does not reset it.
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 100.0f);
    sweet->changeEmissionRate = true;
    Step(1, kDt);
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 0.0f);
}

}  // namespace holms
