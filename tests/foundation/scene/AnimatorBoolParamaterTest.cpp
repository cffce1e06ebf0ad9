/*
 * Checks a stored bool that passes its changes on to an Animator parameter. SetValue compares with
 * the stored value and sends a request only on a change; GetValue and the conversion to bool give
 * the value back. The animator is optional, and a disabled one is still written to.
 */
#include "foundation/scene/AnimatorBoolParamater.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace holms;

namespace
{
const int32_t kOpen = Animator::StringToHash("Open");

class AnimatorBoolParamaterTest : public EngineTest
{
protected:
    static Animator* MakeAnimator()
    {
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {AnimatorControllerParameter::Make("Open", AnimatorParameterType::Bool)};
        Animator* animator = GameObject::Create("Door")->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }
};
}  // namespace

TEST_F(AnimatorBoolParamaterTest, WritesTheAnimatorOnlyWhenTheValueChanges)
{
    Animator* animator = MakeAnimator();
    AnimatorBoolParamater open;
    open.paramater = kOpen;
    open.animator = animator;

    open.SetValue(false);
    EXPECT_TRUE(animator->GetRequests().empty()) << "equal to the stored value";

    open.SetValue(true);
    // The repeat equals the stored value, so the two calls leave a single request.
    open.SetValue(true);
    EXPECT_TRUE(open.GetValue());
    EXPECT_TRUE(open);
    EXPECT_TRUE(animator->GetBool(kOpen));
    EXPECT_EQ(animator->GetRequests().size(), 1u);

    open.SetValue(false);
    EXPECT_FALSE(open);
    EXPECT_FALSE(animator->GetBool(kOpen));
    EXPECT_EQ(animator->GetRequests().size(), 2u);
}

TEST_F(AnimatorBoolParamaterTest, WritesADisabledAnimatorAndStoresWithoutOne)
{
    Animator* animator = MakeAnimator();
    animator->SetEnabled(false);
    AnimatorBoolParamater open;
    open.paramater = kOpen;
    open.animator = animator;

    open.SetValue(true);
    EXPECT_TRUE(animator->GetBool(kOpen)) << "no guard";

    // With no animator set, the value is still stored, so the object works as a plain bool.
    AnimatorBoolParamater loose;
    loose.SetValue(true);
    EXPECT_TRUE(loose.GetValue());

    Object::Destroy(animator);
    Step();
    // Capturing begins after the destruction, so that step cannot add to the count.
    engine::test::LogCapture log;
    open.SetValue(false);
    EXPECT_FALSE(open.GetValue());
    EXPECT_EQ(log.Count(), 0) << "a destroyed animator is missing";
}
