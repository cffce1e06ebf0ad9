/*
 * Tests of three components that place an object from the stage time: a rotation that loops, a
 * slide between two points and travel along a spline. They share an interface with a clock type
 * and an update call, which one helper drives. Since the pose comes from the absolute time, the
 * cases go forwards and back and expect the same result at the same moment. The slide also shows
 * how the shared time window is moved.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "stagetime/animation/StageTimeSplineMovement.h"
#include "stagetime/animation/StageTimeTranslate.h"
#include "tests/stagetime/RotationTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::test::ExpectNear;
using test::ExpectTurnedBy;

class StageTimeMovementTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    }

    template <class T>
    static T* Make(const char* name)
    {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    static void UpdateAt(IStageTimeMovement& movement, float time)
    {
        // The time goes to the movement's own clock, so one on another clock type is driven the
        // same way. The update is called even on a component that is switched off, which must then
        // ignore it.
        StageTimeManager::SetTime(movement.timeType, time);
        movement.PlayMode_Update();
    }
};

TEST_F(StageTimeMovementTest, MovingTheStartMovesTheWholeWindow)
{
    auto* slide = Make<StageTimeTranslate>("Door");
    slide->timeRange = FloatRange(2.0f, 5.0f);
    // The window's length of 3 is kept, so an end of 5 becomes 13.
    slide->SetStartTime(10.0f);
    EXPECT_EQ(slide->timeRange.from, 10.0f);
    EXPECT_EQ(slide->timeRange.to, 13.0f);
    EXPECT_EQ(slide->GetStartTime(), 10.0f);
}

TEST_F(StageTimeMovementTest, RotatorTurnsThroughItsCurveOncePerLoop)
{
    auto* rotator = Make<StageTimeRotator>("Wheel");
    rotator->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 360.0f);
    rotator->spinAxis = engine::Vector3(1.0f, 0.0f, 0.0f);

    // No loop length: always the curve's start.
    UpdateAt(*rotator, 7.0f);
    ExpectTurnedBy(rotator->GetTransform()->GetLocalRotation(), 0.0f, rotator->spinAxis);

    rotator->loopDuration = 4.0f;
    struct Case
    {
        float time;
        float degrees;
    };
    // Forwards and back over the same moments; before zero the lap position is negative, which this curve
    // reads as its start.
    const Case cases[] = {{5.0f, 90.0f},  {6.0f, 180.0f}, {9.0f, 90.0f},
                          {6.0f, 180.0f}, {5.0f, 90.0f},  {-1.0f, 0.0f}};
    // The lap position is the fraction of time over loop length: 5 / 4 = 1.25 leaves 0.25, a
    // quarter of 360 degrees. A lap later, 9 / 4 = 2.25 gives the same 90.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        UpdateAt(*rotator, c.time);
        ExpectTurnedBy(rotator->GetTransform()->GetLocalRotation(), c.degrees, rotator->spinAxis);
    }

    // The angle is applied directly, without the clock or the curve.
    rotator->SetAngle(30.0f);
    ExpectTurnedBy(rotator->GetTransform()->GetLocalRotation(), 30.0f, rotator->spinAxis);
}

TEST_F(StageTimeMovementTest, TranslateSlidesThroughItsWindowAndHoldsItsEnds)
{
    auto* slide = Make<StageTimeTranslate>("Door");
    slide->timeRange = FloatRange(2.0f, 6.0f);
    slide->from = engine::Vector3(0.0f, 0.0f, 0.0f);
    slide->to = engine::Vector3(4.0f, 0.0f, -8.0f);
    struct Case
    {
        float time;
        float ratio;
    };
    const Case cases[] = {{0.0f, 0.0f}, {3.0f, 0.25f}, {5.0f, 0.75f}, {20.0f, 1.0f}, {3.0f, 0.25f}};
    // At 3 the ratio is (3 - 2) / (6 - 2) = 0.25, so x is 1 and z is -2. Times outside the window
    // hold the nearer end.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        UpdateAt(*slide, c.time);
        const engine::Vector3 position = slide->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(position.x, 4.0f * c.ratio, 1e-5f);
        EXPECT_NEAR(position.z, -8.0f * c.ratio, 1e-5f);
    }

    // A curve that overshoots is held within from..to.
    slide->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    // The ratio at 5 is 0.75, which this curve doubles to 1.5. Unclamped, x would be 6.
    UpdateAt(*slide, 5.0f);
    EXPECT_NEAR(slide->GetTransform()->GetLocalPosition().x, 4.0f, 1e-5f);

    // Switched off, it stays where it was.
    slide->SetEnabled(false);
    // Time 2 is the start of the window, so an update that still ran would bring x back to 0.
    UpdateAt(*slide, 2.0f);
    EXPECT_NEAR(slide->GetTransform()->GetLocalPosition().x, 4.0f, 1e-5f);
}

TEST_F(StageTimeMovementTest, SplineMovementTravelsTheSplineAndBeyondItsWindow)
{
    auto* path = Make<engine::Spline>("Rail");
    path->CreateNode("A", engine::Vector3(0.0f, 0.0f, 0.0f));
    path->CreateNode("B", engine::Vector3(10.0f, 0.0f, 0.0f));
    auto* movement = Make<StageTimeSplineMovement>("Cart");
    movement->timeRange = FloatRange(0.0f, 10.0f);
    movement->timeType = TimeType::AltTime_Glitch;

    // No spline: nothing moves.
    movement->GetTransform()->SetPosition(engine::Vector3(0.0f, 5.0f, 0.0f));
    UpdateAt(*movement, 5.0f);
    EXPECT_EQ(movement->GetTransform()->GetPosition().y, 5.0f);

    movement->spline = engine::Ref<engine::Spline>(path);
    for (const float time : {2.5f, 7.5f, 2.5f})
    {
        SCOPED_TRACE(time);
        UpdateAt(*movement, time);
        // The window is 10 s long, so 2.5 s is parameter 0.25. The expected point comes from the
        // spline itself, so the test assumes nothing about how parameters are spaced along it.
        const engine::Vector3 expected = path->GetPointAtParam(time / 10.0f);
        const engine::Vector3 position = movement->GetTransform()->GetPosition();
        ExpectNear(position, expected, 1e-4f);
    }
}

}  // namespace
}  // namespace holms
