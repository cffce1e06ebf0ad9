/*
 * Checks the area a glob drifts in and the drift itself. The fixture places one zone; the first
 * test asks it about points directly, and the second starts a wander on a bare transform, then
 * applies it once per frame for 200 frames against that zone. The wander moves and scales the
 * transform it is handed, so the results are read from the glob.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "interaction/elementals/ElementalHoverZone.h"
#include "interaction/elementals/ElementalWander.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// A zone centred at (10, 0, 0) and twice the unit size on every axis.
class ElementalWanderTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        zone = engine::GameObject::Create("Hover")->AddComponent<ElementalHoverZone>();
        zone->GetTransform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        zone->GetTransform()->SetLocalScale(engine::Vector3(2.0f));
    }

    ElementalHoverZone* zone = nullptr;
};
}  // namespace

TEST_F(ElementalWanderTest, TheZoneMapsItsUnitSpaceAndContainsOnlyPointsInsideItsSphere)
{
    // Scale comes first, then the centre: (1, -1, 0) doubles to (2, -2, 0) and lands at (12, -2,
    // 0).
    EXPECT_EQ(zone->MapUnitSquareToArea(engine::Vector3(1.0f, -1.0f, 0.0f)),
              engine::Vector3(12.0f, -2.0f, 0.0f));
    struct Case
    {
        engine::Vector3 point;
        bool inside;
    };
    // The sphere has radius 2 and excludes its surface, so 12.0 is already outside. The last point
    // is within 2 on each axis, but its distance is sqrt(1.5² + 1.5²), about 2.12.
    const Case cases[] = {{{10.0f, 0.0f, 0.0f}, true},
                          {{11.9f, 0.0f, 0.0f}, true},
                          {{12.0f, 0.0f, 0.0f}, false},
                          {{11.5f, 1.5f, 0.0f}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.point.x);
        EXPECT_EQ(zone->Contains(c.point), c.inside);
    }
    // The points are random, so one draw would prove little.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(zone->Contains(zone->GetRandomPointInside()));
}

TEST_F(ElementalWanderTest, WithFlatCurvesTheNoiseIsWalkedAtTheRateAndTheScaleStaysInTheZonesRange)
{
    Start();
    zone->elementalScaleInArea = FloatRange(0.5f, 1.5f);
    engine::Transform* glob = engine::GameObject::Create("Glob")->GetTransform();
    ElementalWander wander;
    wander.rate = 2.0f;
    wander.InitialiseAtPosition(*glob, engine::Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(glob->GetLocalScale(), engine::Vector3(0.0f));
    float walked = 0.0f;
    for (int i = 0; i < 200; ++i)
    {
        Step(1, 0.125);
        const float dt = StageTimeManager::GetDeltaTime(wander.timeType);
        // With a zero delta both timers would stand still and the comparison below would pass
        // without testing anything.
        ASSERT_GT(dt, 0.0f);
        wander.ApplyWander(*glob, *zone);
        walked += 2.0f * dt;
        ASSERT_NEAR(wander.pTimer, walked, 1e-3f);
        // Just the upper end is checked per frame, because the scale starts at zero, below the
        // range's lower end of 0.5.
        ASSERT_LE(glob->GetLocalScale().x, 1.5f + 1e-4f);
    }
    EXPECT_GT(glob->GetLocalScale().x, 0.0f);
    // The glob follows a target within the zone's box, so it stays near it.
    const engine::Vector3 local = zone->GetTransform()->InverseTransformPoint(glob->GetPosition());
    // Measured in the zone's unit space, where 1.5 means 3 world units from the centre.
    EXPECT_LE(std::abs(local.x), 1.5f);
    EXPECT_LE(std::abs(local.y), 1.5f);
    EXPECT_LE(std::abs(local.z), 1.5f);
}

}  // namespace holms
