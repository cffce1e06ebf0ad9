#include "stagetime/holds/EnableBehaviourBetweenTimes.h"

#include <gtest/gtest.h>

#include "stagetime/holds/StageTimeHold.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
class Lamp : public engine::Behaviour
{
};

// A cart walks a 30 m path at 2 m/s and arrives at a hold at 10 m at 5.25 s; the lamp is lit for
// 2 s from the arrival.
class EnableBehaviourBetweenTimesTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        engine::Spline* path = MakeLine("Path", 30.0f);
        hold = AddMarker<StageTimeHold>("Hold", path, 10.0f);
        hold->actionData = {StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f),
                            StageTimeHold::ActionData(0, 2.0f, RotationData::Type::RelativeToSpline, 0.0f)};
        cart = AddProp("Cart", path, 0.0f);
        Start();
        lamp = engine::GameObject::Create("Lamp")->AddComponent<Lamp>();
        window = engine::GameObject::Create("Window")->AddComponent<EnableBehaviourBetweenTimes>();
        window->componentToEnable.Reset(lamp);
        window->duration = 2.0f;
    }

    StageTimeHold* hold = nullptr;
    StageTimeObjectController* cart = nullptr;
    Lamp* lamp = nullptr;
    EnableBehaviourBetweenTimes* window = nullptr;
};

TEST_F(EnableBehaviourBetweenTimesTest, EnablesTheComponentWithinTheWindowBothEndsIncluded)
{
    window->startTime.controller.Reset(cart);
    window->startTime.hold.Reset(hold);
    window->startTime.actionIndex = 1;
    const float start = window->startTime.CalculateStageTime();
    ASSERT_NEAR(start, 5.25f, 1e-4f);

    // Forwards through the window and back again; the clock is set directly so the ends are exact.
    struct Case
    {
        float time;
        bool enabled;
    };
    const Case cases[] = {{0.0f, false},        {start, true},         {start + 1.0f, true},
                          {start + 2.0f, true}, {start + 2.5f, false}, {start + 1.0f, true},
                          {start - 0.1f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        StageTimeManager::SetTime(TimeType::StageTime, c.time);
        window->Update();
        EXPECT_EQ(lamp->GetEnabled(), c.enabled);
    }
}

TEST_F(EnableBehaviourBetweenTimesTest, LeavesTheComponentAloneWithoutASyncPoint)
{
    StageTimeManager::SetTime(TimeType::StageTime, 0.0f);
    window->Update();
    EXPECT_TRUE(lamp->GetEnabled());

    // A sync point whose time cannot be known yet does not open the window round its -1.
    window->startTime.hold.Reset(hold);
    window->duration = 5.0f;
    lamp->SetEnabled(true);
    StageTimeHold* lonely = AddMarker<StageTimeHold>("Lonely", MakeLine("Far", 5.0f), 1.0f);
    window->startTime.hold.Reset(lonely);
    ASSERT_EQ(window->startTime.CalculateStageTime(), -1.0f);
    window->Update();
    EXPECT_FALSE(lamp->GetEnabled());
}

}  // namespace
}  // namespace holms
