/*
 * Tests of a component that turns the stage time into a 0 to 1 position within a start and end
 * time and hands it to a list of animations. The test moves the clock, calls Update and reads the
 * position from the animations themselves.
 */
#include "stagetime/animation/STManualAnimatorArray.h"

#include <gtest/gtest.h>

#include "stagetime/animation/ManualAnimation.h"
#include "tests/stagetime/AnimatedPropTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class STManualAnimatorArrayTest : public EngineTest
{
};

TEST_F(STManualAnimatorArrayTest, MapsTheWindowOntoEveryAnimation)
{
    auto* first = test::MakeAnimatedProp("Lid")->GetGameObject()->AddComponent<ManualAnimation>();
    auto* second = test::MakeAnimatedProp("Hinge")->GetGameObject()->AddComponent<ManualAnimation>();
    auto* array = engine::GameObject::Create("Chest")->AddComponent<STManualAnimatorArray>();
    // The empty entry sits between two real ones, so the second animation is reached only if the
    // gap is skipped rather than ending the loop.
    array->manualAnimation = {engine::Ref<ManualAnimation>(first), engine::Ref<ManualAnimation>(),
                              engine::Ref<ManualAnimation>(second)};
    array->startTime = 2.0f;
    array->endTime = 6.0f;

    struct Case
    {
        float time;
        float expected;
    };
    const Case cases[] = {{0.0f, 0.0f}, {3.0f, 0.25f}, {6.0f, 1.0f}, {9.0f, 1.0f}, {3.0f, 0.25f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        StageTimeManager::SetTime(TimeType::StageTime, c.time);
        array->Update();
        EXPECT_FLOAT_EQ(first->normalisedPlayTime, c.expected);
        EXPECT_FLOAT_EQ(second->normalisedPlayTime, c.expected);
    }

    // An empty window drives everything at 0; a reversed one runs backwards.
    array->endTime = 2.0f;
    array->Update();
    EXPECT_EQ(first->normalisedPlayTime, 0.0f);
    // The clock still stands at 3 from the last case: (3 - 4) / (2 - 4) = 0.5.
    array->startTime = 4.0f;
    array->endTime = 2.0f;
    array->Update();
    EXPECT_FLOAT_EQ(first->normalisedPlayTime, 0.5f);
}

}  // namespace
}  // namespace holms
