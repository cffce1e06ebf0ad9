/*
 * Tests a reference that reaches a component's start time and clock through an interface and tells
 * whether that clock has reached the start time. The fixture creates the stage time manager and a
 * prop that starts at 2, then points the reference at the prop. Empty, unsuitable and destroyed
 * targets read as nothing, and an unsuitable one is also logged.
 */
#include "stagetime/clock/ConfigurableStartTimeSceneObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/clock/StartTimeTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::test::LogCapture;
using test::PlainProp;
using test::StartTimeProp;

class ConfigurableStartTimeSceneObjectTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        prop = engine::GameObject::Create("Particles")->AddComponent<StartTimeProp>();
        prop->startTime = 2.0f;
        reference.activatedObject = prop;
    }

    StartTimeProp* prop = nullptr;
    ConfigurableStartTimeSceneObject reference;
};

TEST_F(ConfigurableStartTimeSceneObjectTest, ReadsAndWritesThroughTheComponent)
{
    EXPECT_EQ(reference.activated(), prop);
    EXPECT_FLOAT_EQ(reference.GetStartTime(), 2.0f);
    EXPECT_EQ(reference.GetTimeScale(), TimeType::StageTime);

    reference.SetStartTime(4.5f);
    reference.SetTimeScale(TimeType::AltTime_Glitch);
    // The values land in the prop itself.
    EXPECT_FLOAT_EQ(prop->startTime, 4.5f);
    EXPECT_EQ(prop->timeType, TimeType::AltTime_Glitch);
}

TEST_F(ConfigurableStartTimeSceneObjectTest, IsAfterTimeFromTheStartTimeOnInBothDirections)
{
    struct Case
    {
        float stageTime;
        bool after;
    };
    // The bound is inclusive: 1.999 is before the start and 2.0 is after it. The step from 7 back
    // to 1.5 shows that the answer depends on the current time alone and does not latch.
    const Case cases[] = {{0.0f, false}, {1.999f, false}, {2.0f, true}, {7.0f, true}, {1.5f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stageTime);
        StageTimeManager::SetTime(TimeType::StageTime, c.stageTime);
        EXPECT_EQ(reference.IsAfterTime(), c.after);
    }

    // It reads the component's own clock.
    StageTimeManager::SetTime(TimeType::StageTime, 10.0f);
    // Stage time 10 is past the start, 4.5 or 2 alike, while glitch time 1 is before it, so the
    // result tells which clock was read.
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 1.0f);
    reference.SetTimeScale(TimeType::AltTime_Glitch);
    EXPECT_FALSE(reference.IsAfterTime());
}

TEST_F(ConfigurableStartTimeSceneObjectTest, WithoutAConfigurableComponentItReadsAsNothing)
{
    LogCapture log;
    ConfigurableStartTimeSceneObject empty;
    StageTimeManager::SetTime(TimeType::StageTime, 5.0f);
    EXPECT_EQ(empty.activated(), nullptr);
    // An empty reference reports a start time of 0, and stage time is 5. The answer is still
    // false, so a missing component is not treated as one that starts at 0.
    EXPECT_FALSE(empty.IsAfterTime());
    EXPECT_FLOAT_EQ(empty.GetStartTime(), 0.0f);
    EXPECT_EQ(empty.GetTimeScale(), TimeType::NONE);
    // A write without a target is dropped without a log entry.
    empty.SetStartTime(3.0f);
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    // A component of another kind is reported once, however often it is read.
    ConfigurableStartTimeSceneObject wrong;
    wrong.activatedObject = engine::GameObject::Create("Rock")->AddComponent<PlainProp>();
    EXPECT_EQ(wrong.activated(), nullptr);
    EXPECT_FALSE(wrong.IsAfterTime());
    wrong.SetStartTime(1.0f);
    // Three calls above had to resolve the component, yet one error is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Rock does not implement IConfigurableStartTime"))
        << log.Describe();

    // A destroyed component counts as none.
    engine::Object::DestroyImmediate(prop->GetGameObject());
    EXPECT_EQ(reference.activated(), nullptr);
    // Stage time is still 5, past the prop's start of 2, so the false comes from the destroyed
    // component.
    EXPECT_FALSE(reference.IsAfterTime());
}

}  // namespace
}  // namespace holms
