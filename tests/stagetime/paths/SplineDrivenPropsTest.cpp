/*
 * Exercises small components that tie scene objects to positions on a spline: switching targets by
 * zone or marker, pinning objects and reporting crossing times. The shared fixture has a 20 m
 * line, a zone at 10 m and a controller that starts at 2 m. The switching tests move the
 * controller by writing its spline position and then step the world, since the components react
 * during a step.
 */
#include "stagetime/paths/SplineDrivenProps.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
using engine::GameObject;
using engine::Vector3;

class SplineDrivenPropsTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 20.0f);
        zone = GameObject::Create("Zone")->AddComponent<SplineMarker>();
        zone->SetSplinePosition(SplinePosition(line, 10.0f));
        controller = MakeController("Walker", line, 2.0f);
    }

    void MoveTo(float offset) { controller->splineObject()->SetSplinePosition(SplinePosition(line, offset)); }

    static SimpleActivatedSceneObject* Receiver(const std::string& name)
    {
        return GameObject::Create(name)->AddComponent<SimpleActivatedSceneObject>();
    }

    engine::Spline* line = nullptr;
    SplineMarker* zone = nullptr;
    StageTimeObjectController* controller = nullptr;
};

TEST_F(SplineDrivenPropsTest, ActivationAreaReportsOnlyChanges)
{
    SimpleActivatedSceneObject* target = Receiver("Door");
    int changes = 0;
    target->OnActivated.Add(target, [&] { ++changes; });
    target->OnDeactivated.Add(target, [&] { ++changes; });
    auto* area = GameObject::Create("Area")->AddComponent<SplineObjectActivationArea>();
    area->zone = zone;
    area->controller = controller;
    area->go.SetTarget(target);
    area->action = SplineObjectActivationArea::Action::DisableInside;
    Step(2);
    EXPECT_TRUE(target->isActivated()) << "outside from the start: the target keeps its own state";
    MoveTo(10.0f);
    Step(3);
    EXPECT_FALSE(target->isActivated());
    MoveTo(18.0f);
    Step();
    EXPECT_TRUE(target->isActivated());
    // Three steps inside produce one change and leaving produces the second, so staying inside
    // adds nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(SplineDrivenPropsTest, ProximityWithoutControllersSetsEveryTargetEachFrame)
{
    SimpleActivatedSceneObject* onWhenPresent = Receiver("A");
    SimpleActivatedSceneObject* offWhenPresent = Receiver("B");
    // Each receiver starts opposite to what an empty zone demands: A is on and B is off. The first
    // step therefore has to write both, and it does so with no controller listed.
    offWhenPresent->_isActivated = false;
    auto* proximity = GameObject::Create("Proximity")->AddComponent<SplineProximityActivator>();
    proximity->zone = zone;
    proximity->activations.push_back({ActivatedSceneObject(onWhenPresent), true});
    proximity->activations.push_back({ActivatedSceneObject(offWhenPresent), false});
    Step();
    EXPECT_FALSE(onWhenPresent->isActivated());
    EXPECT_TRUE(offWhenPresent->isActivated());
    proximity->controllers.emplace_back(controller);
    MoveTo(10.0f);
    Step();
    EXPECT_TRUE(onWhenPresent->isActivated());
    EXPECT_FALSE(offWhenPresent->isActivated());
}

TEST_F(SplineDrivenPropsTest, SceneObjectActivatorTestsTheControllerAgainstTheMarker)
{
    GameObject* target = GameObject::Create("Lamp");
    auto* activator = GameObject::Create("Activator")->AddComponent<SplinePositionSceneObjectActivator>();
    activator->marker = zone;
    activator->controller = controller;
    activator->activateTarget = target;
    activator->test = SplinePositionSceneObjectActivator::Test::BeforeMarker;
    Step();
    EXPECT_TRUE(target->GetActiveSelf());
    MoveTo(10.0f);  // exactly at the marker: not yet passed
    Step();
    EXPECT_TRUE(target->GetActiveSelf());
    MoveTo(10.01f);
    Step();
    EXPECT_FALSE(target->GetActiveSelf());
    // 10.01 m is past the marker's centre yet within its zone, so the same position fails one test
    // and passes the other.
    activator->test = SplinePositionSceneObjectActivator::Test::InsideMarker;
    Step();
    EXPECT_TRUE(target->GetActiveSelf());
}

TEST_F(SplineDrivenPropsTest, PinnedObjectsAndCrossingTimes)
{
    line->Recompute();
    auto* pin = GameObject::Create("Pin")->AddComponent<SetSplinePosition>();
    pin->spline = line;
    // A quarter of the 20 m line is 5 m along x; the offset then lifts the object by 1 m.
    pin->normalisedPosOnSpline = 0.25f;
    pin->offsetFromSpline = Vector3(0, 1, 0);
    Step();
    EXPECT_NEAR(pin->GetTransform()->GetPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(pin->GetTransform()->GetPosition().y, 1.0f, 1e-4f);

    auto* tracker = GameObject::Create("Tracker")->AddComponent<SplinePositionTracker>();
    // The rotation is set beforehand to show that placing the tracker at half the length, 10 m,
    // changes its position and leaves its turn about y alone.
    tracker->GetTransform()->SetEulerAngles(Vector3(0, 45, 0));
    tracker->SetPositionOnSpline(line, 0.5f);
    EXPECT_NEAR(tracker->GetTransform()->GetPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(tracker->GetTransform()->GetEulerAngles().y, 45.0f, 1e-3f);

    // With no spline or marker assigned by the test, the crossing time is 0.
    const auto* activator = GameObject::Create("Timing")->AddComponent<SplinePositionActivator>();
    EXPECT_EQ(activator->GetTimeOfCrossing(), 0.0f);
    EXPECT_EQ(activator->GetTimeType(), TimeType::StageTime);

    // The component finds the spline on its own object; the test assigns nothing to it.
    QZSplineData* data = line->GetGameObject()->AddComponent<QZSplineData>();
    EXPECT_EQ(data->Spline(), line);
}

}  // namespace
}  // namespace holms
