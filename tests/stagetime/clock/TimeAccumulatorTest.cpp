/*
 * Drives a stage clock through fixed positions and compares the running total that a
 * TimeAccumulator keeps for one time range. The clock is set by hand and one Step lets the
 * accumulator see the change, so each table row depends on the position left by the row before it.
 * The total grows by the size of the movement, while OnChanged reports the movement with its sign.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/TimeAccumulator.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class TimeAccumulatorTest : public EngineTest
{
};

TEST_F(TimeAccumulatorTest, CountsMovementInsideTheRangeFromItsEdgesEitherWay)
{
    stagetimetest::StageTimeTestLevel level(false);
    auto* accumulator = engine::GameObject::Create("Count", level.scene)->AddComponent<TimeAccumulator>();
    accumulator->timeRange = FloatRange(2.0f, 5.0f);
    std::vector<std::pair<float, float>> changes;
    engine::Subscription subscription = accumulator->OnChanged.Subscribe(
        [&](float total, float delta) { changes.emplace_back(total, delta); });
    Step();

    // The total adds the size of a movement, so going back counts too: from the remembered 5 to
    // 4.5 the delta is -0.5, yet the total rises from 2.0 to 2.5. The repeated 4.5 shows that a
    // still clock raises no event.
    struct Case
    {
        float clock;
        bool counted;
        float delta;
        float total;
    };
    // Entering from 1 counts from the edge at 2; leaving to 6 counts nothing but remembers 5.
    const Case cases[] = {
        {1.0f, false, 0.0f, 0.0f}, {3.0f, true, 1.0f, 1.0f},  {4.0f, true, 1.0f, 2.0f},
        {6.0f, false, 0.0f, 2.0f}, {4.5f, true, -0.5f, 2.5f}, {4.5f, false, 0.0f, 2.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clock);
        changes.clear();
        StageTimeManager::SetTime(TimeType::StageTime, c.clock);
        Step();
        EXPECT_FLOAT_EQ(accumulator->accumulated, c.total);
        ASSERT_EQ(changes.size(), c.counted ? 1u : 0u);
        if (c.counted)
        {
            EXPECT_FLOAT_EQ(changes[0].first, c.total);
            EXPECT_FLOAT_EQ(changes[0].second, c.delta);
        }
    }

    // With calculating off, the move from 4.5 to 3 inside the range is ignored; counted, it would
    // have brought the total to 4.0.
    accumulator->calculating = false;
    StageTimeManager::SetTime(TimeType::StageTime, 3.0f);
    Step();
    EXPECT_FLOAT_EQ(accumulator->accumulated, 2.5f);
}

TEST_F(TimeAccumulatorTest, MovingTheStartKeepsTheRangesWidth)
{
    stagetimetest::StageTimeTestLevel level(false);
    auto* accumulator = engine::GameObject::Create("Count", level.scene)->AddComponent<TimeAccumulator>();
    accumulator->timeRange = FloatRange(2.0f, 5.0f);
    IConfigurableStartTime& configurable = *accumulator;
    // The range 2 to 5 is 3 wide, so a start of 10 has to carry the end along to 13.
    configurable.SetStartTime(10.0f);
    EXPECT_FLOAT_EQ(accumulator->timeRange.from, 10.0f);
    EXPECT_FLOAT_EQ(accumulator->timeRange.to, 13.0f);
    EXPECT_FLOAT_EQ(configurable.GetStartTime(), 10.0f);
    configurable.SetTimeScale(TimeType::AltTime_Glitch);
    EXPECT_EQ(accumulator->timeType, TimeType::AltTime_Glitch);
    EXPECT_FALSE(accumulator->IsInRange());
}

}  // namespace
}  // namespace holms
