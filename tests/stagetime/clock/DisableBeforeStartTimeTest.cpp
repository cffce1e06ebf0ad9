/*
 * Tests a component that hides another object while a source's clock stands before its start time
 * and shows it from then on. The fixture creates the time manager, a source that starts at 2, the
 * object to hide and the component that links them. StepAt sets stage time and runs a frame, in
 * which the component reacts. Other tests cover switching it off, missing or unsuitable
 * references, and registration by name.
 */
#include "app/GameTypes.h"
#include "stagetime/clock/DisableBeforeStartTime.h"

#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

class DisableBeforeStartTimeTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        prop = engine::GameObject::Create("Bloom")->AddComponent<StartTimeProp>();
        prop->startTime = 2.0f;
        hidden = engine::GameObject::Create("Petals");
        disabler = engine::GameObject::Create("Disabler")->AddComponent<DisableBeforeStartTime>();
        disabler->setStartTime = prop;
        disabler->sceneObjectToDisable = hidden;
    }

    /// One frame at that stage time.
    void StepAt(float stageTime)
    {
        // The time is set before the frame, since the component reads the clock while the frame
        // runs.
        StageTimeManager::SetTime(TimeType::StageTime, stageTime);
        Step();
    }

    StartTimeProp* prop = nullptr;
    engine::GameObject* hidden = nullptr;
    DisableBeforeStartTime* disabler = nullptr;
};

TEST_F(DisableBeforeStartTimeTest, ShowsTheObjectFromTheStartTimeOn)
{
    struct Case
    {
        float stageTime;
        bool shown;
    };
    // Forwards past the start, exactly onto it, and back below it.
    const Case cases[] = {{0.0f, false}, {1.9f, false},  {2.0f, true},
                          {5.0f, true},  {1.99f, false}, {2.0f, true}};
    // The cases share one scene and run in order, so each starts from the state the last one left:
    // 1.99 has to hide again what 5.0 had shown.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stageTime);
        StepAt(c.stageTime);
        EXPECT_EQ(hidden->GetActiveSelf(), c.shown);
    }

    // The component's clock decides, not stage time.
    prop->timeType = TimeType::AltTime_Glitch;
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 0.5f);
    // Stage time 10 is past the start of 2 but glitch time 0.5 is not. The object was shown by the
    // last case, so hiding it is a real change.
    StepAt(10.0f);
    EXPECT_FALSE(hidden->GetActiveSelf());
}

TEST_F(DisableBeforeStartTimeTest, SwitchedOffItLeavesTheObjectShown)
{
    StepAt(0.0f);
    // Asserted, because the rest of the test proves nothing unless the object was hidden first.
    ASSERT_FALSE(hidden->GetActiveSelf());
    disabler->SetEnabled(false);
    // Switching off shows the object at once, with no frame in between. Otherwise it could stay
    // hidden with nothing left to show it.
    EXPECT_TRUE(hidden->GetActiveSelf());
    StepAt(0.5f);
    EXPECT_TRUE(hidden->GetActiveSelf());

    disabler->SetEnabled(true);
    StepAt(0.5f);
    EXPECT_FALSE(hidden->GetActiveSelf());
}

TEST_F(DisableBeforeStartTimeTest, DoesNothingUntilBothReferencesAreSet)
{
    // Each reference is removed in turn at stage time 0, where a complete pair would hide the
    // object.
    disabler->setStartTime = nullptr;
    StepAt(0.0f);
    EXPECT_TRUE(hidden->GetActiveSelf());

    disabler->setStartTime = prop;
    disabler->sceneObjectToDisable = nullptr;
    StepAt(0.0f);
    EXPECT_TRUE(hidden->GetActiveSelf());
}

TEST_F(DisableBeforeStartTimeTest, ReportsAStartTimeSourceOfAnotherKindOnce)
{
    LogCapture log;
    disabler->setStartTime = engine::GameObject::Create("Rock")->AddComponent<PlainProp>();
    StepAt(0.0f);
    // The second frame meets the same unsuitable source and must not log it again.
    StepAt(0.0f);
    EXPECT_TRUE(hidden->GetActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Disabler: setStartTime Rock does not implement IConfigurableStartTime"))
        << log.Describe();
}

TEST_F(DisableBeforeStartTimeTest, RefusesToHideTheObjectThatHoldsIt)
{
    // Hiding its own parent would switch the disabler off for good.
    LogCapture log;
    // The disabler now sits below the object it is meant to hide, and time 0 would call for hiding
    // it.
    disabler->GetTransform()->SetParent(hidden->GetTransform());
    StepAt(0.0f);
    StepAt(0.0f);
    EXPECT_TRUE(hidden->GetActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Disabler: cannot hide Petals, which holds this component"))
        << log.Describe();
}

TEST_F(DisableBeforeStartTimeTest, IsARegisteredComponent)
{
    // The registry is filled by this call, so it has to come before the lookup by name.
    holms::app::RegisterGameTypes();
    EXPECT_NE(engine::TypeRegistry::FindComponent("DisableBeforeStartTime"), nullptr);
}

}  // namespace
}  // namespace holms
