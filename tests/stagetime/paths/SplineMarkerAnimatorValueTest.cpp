/*
 * Checks that a component writes the strongest marker weight among its controllers into a float
 * parameter of an animator. The weight is 1 at the marker, is lower off its centre and is 0 for a
 * controller far away or on another spline. A step passes the current value on, so a moved
 * controller shows up in the animator after the next step.
 */
#include "stagetime/paths/SplineMarkerAnimatorValue.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
class SplineMarkerAnimatorValueTest : public test::SplineTestWorld
{
};

TEST_F(SplineMarkerAnimatorValueTest, WritesTheBestStrengthOfItsControllers)
{
    engine::Spline* line = MakeLine("Line", 20.0f);
    engine::Spline* other = MakeLine("Other", 20.0f, engine::Vector3(0, 0, 3));
    SplineMarker* marker = MakeOnSpline<SplineMarker>("Marker", line, 10.0f);

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Glow";
    controller->parameters.push_back(
        engine::AnimatorControllerParameter::Make("Strength", engine::AnimatorParameterType::Float));
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    engine::Animator* animator = lamp->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* value = lamp->AddComponent<SplineMarkerAnimatorValue>();
    value->splineMarker.Reset(marker);
    value->animator.Reset(animator);
    // The parameter is addressed by hash, so this string must match the parameter name given
    // above.
    value->floatAnimationValue = engine::Animator::StringToHash("Strength");

    StageTimeObjectController* near = MakeController("Near", line, 10.55f);
    StageTimeObjectController* far = MakeController("Far", line, 15.0f);
    StageTimeObjectController* elsewhere = MakeController("Elsewhere", other, 10.0f);
    // None of these counts: one is 5 m away, one reference is empty, and the last matches the
    // marker's offset of 10 m but on another spline.
    value->controllers = {far, engine::Ref<StageTimeObjectController>(), elsewhere};
    EXPECT_EQ(value->GetBestWeight(), 0.0f);
    value->controllers.emplace_back(near);
    EXPECT_NEAR(value->GetBestWeight(), 0.7f, 0.1f);

    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat(value->floatAnimationValue), value->GetBestWeight());
    near->splineObject()->SetSplineOffset(10.0f);
    Step();
    EXPECT_EQ(animator->GetFloat(value->floatAnimationValue), 1.0f);

    value->splineMarker.Reset();
    EXPECT_EQ(value->GetBestWeight(), 0.0f);
}

}  // namespace
}  // namespace holms
