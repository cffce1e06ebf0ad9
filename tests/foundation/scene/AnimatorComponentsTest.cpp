/*
 * Checks small components that feed an Animator or follow it: cycling and pushing integer values,
 * relaying triggers and bools by name, moving an object along with its looping animation, and
 * keeping a preview's start time. Set-up is followed by Step so that the components run; then the
 * animator's parameters and request list, or the component's own fields, are read back.
 */
#include "foundation/scene/AnimatorComponents.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stagetime/animation/EditorAnimationPreview.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace holms;

namespace
{
const int32_t kCount = Animator::StringToHash("Count");

class AnimatorComponentsTest : public EngineTest
{
protected:
    static Animator* MakeAnimator(GameObject* object)
    {
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {AnimatorControllerParameter::Make("Count", AnimatorParameterType::Int),
                                  AnimatorControllerParameter::Make("Open", AnimatorParameterType::Bool),
                                  AnimatorControllerParameter::Make("Go", AnimatorParameterType::Trigger)};
        controller->layers = {{"Base Layer", {{"Walk", 1.0f, true}}}};
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }

    /// The integer values the animator was sent, in order.
    static std::vector<int32_t> SentIntegers(const Animator* animator)
    {
        std::vector<int32_t> sent;
        for (const AnimatorRequest& request : animator->GetRequests())
            if (request.kind == AnimatorRequest::Kind::SetInteger)
                sent.push_back(request.intValue);
        return sent;
    }
};

TEST_F(AnimatorComponentsTest, IntCycleWrapsItsIndex)
{
    GameObject* object = GameObject::Create("cycle");
    Animator* animator = MakeAnimator(object);
    auto* cycle = object->AddComponent<AnimatorIntCycle>();
    cycle->animator = animator;
    cycle->intVariable = kCount;
    cycle->values = {10, 20, 30};
    cycle->_index = 5;
    Step();
    EXPECT_EQ(animator->GetInteger(kCount), 30);  // index 5 wrapped into three values
    cycle->_index = 2;
    // Raising index 2 gives 3, which wraps to 0 and sends the first value, 10.
    cycle->IncrementValue();
    EXPECT_EQ(cycle->index(), 0);
    EXPECT_EQ(animator->GetInteger(kCount), 10);

    auto* empty = object->AddComponent<AnimatorIntCycle>();
    // Its `values` stays empty, so there is no length to wrap by; the parameter keeps the 10 from
    // the first cycle.
    empty->animator = animator;
    Step();
    empty->IncrementValue();  // nothing to cycle: no failure, nothing sent
    EXPECT_EQ(animator->GetInteger(kCount), 10);
}

TEST_F(AnimatorComponentsTest, SetIntSendsOnlyChanges)
{
    GameObject* object = GameObject::Create("pusher");
    Animator* animator = MakeAnimator(object);
    auto* pusher = object->AddComponent<AnimatorSetInt>();
    pusher->animator = animator;
    pusher->intValue = kCount;
    Step(2);
    // Drops whatever was sent while starting up, so the list holds only the changes below.
    animator->ClearRequests();
    pusher->value = 3;
    // Two frames per value: a component that sent on every frame would give 3, 3, 0, 0.
    Step(2);
    pusher->value = 0;
    Step(2);
    EXPECT_EQ(SentIntegers(animator), (std::vector<int32_t>{3, 0}));
}

TEST_F(AnimatorComponentsTest, RelaysAndTheirFixer)
{
    GameObject* parent = GameObject::Create("parent");
    Animator* animator = MakeAnimator(parent);
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    auto* relay = child->AddComponent<AnimatorSendTrigger>();
    // The relay sits on a child and is given no animator here; during Step the fixer fills it in
    // with the Animator on the parent.
    child->AddComponent<FixAnimatorReveal>()->triggerToFix = relay;
    Step();
    ASSERT_EQ(relay->animator.Get(), animator);
    relay->SetBooleanTrue("Open");
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Open")));
    relay->SendTrigger("Go");
    EXPECT_EQ(animator->GetRequests().back().kind, AnimatorRequest::Kind::SetTrigger);
    relay->animator = nullptr;
    relay->SetBooleanFalse("Open");  // no animator: nothing
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Open")));
}

TEST_F(AnimatorComponentsTest, TreadmillPlacesFromTheWorldOriginAndTimesEachLoop)
{
    GameObject* object = GameObject::Create("treadmill");
    Animator* animator = MakeAnimator(object);
    auto* treadmill = object->AddComponent<AnimatorTreadmill>();
    treadmill->distanceToLoopOver = 2.0f;
    Step();
    // Play with a time of 2.9 puts the state 2.9 loops in, and at 2 units per loop z is 2.9 * 2 =
    // 5.8.
    animator->Play(Animator::StringToHash("Walk"), 0, 2.9f);
    Step();
    EXPECT_NEAR(object->GetTransform()->GetPosition().z, 5.8f, 1e-3f);
    const float before = treadmill->timer;
    EXPECT_GT(before, 0.0f);
    // At 3.5 a new loop has begun: z counts from the origin again, 0.5 * 2 = 1.0, the timer is
    // back at 0 and maxTime is at least the earlier reading.
    animator->Play(Animator::StringToHash("Walk"), 0, 3.5f);
    Step();
    EXPECT_NEAR(object->GetTransform()->GetPosition().z, 1.0f, 1e-3f);
    EXPECT_EQ(treadmill->timer, 0.0f);
    EXPECT_GE(treadmill->maxTime, before);
}

TEST_F(AnimatorComponentsTest, PreviewStartTimeIgnoresTinyChanges)
{
    GameObject* object = GameObject::Create("beacon");
    // UnscaledTime is set first so that the preview's change to Normal is visible.
    MakeAnimator(object)->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    auto* preview = object->AddComponent<EditorAnimationPreview>();
    preview->creationTime = 10.0f;
    Step();
    EXPECT_EQ(object->GetComponent<Animator>()->GetUpdateMode(), AnimatorUpdateMode::Normal);
    // A change of about 0.000005 is too small to count, so the start stays at 10, the creation
    // time.
    preview->SetStartTime(10.000005f);
    EXPECT_EQ(preview->GetStartTime(), 10.0f);
    preview->SetStartTime(12.0f);
    EXPECT_EQ(preview->GuestimateEndTime(), 20.25f);
}

}  // namespace
