#include "stagetime/clock/DeltaQueue.h"

#include <gtest/gtest.h>

namespace holms
{
namespace
{
TEST(DeltaQueue, CountsRepeatsAndDropsTheOldestBeyondItsCapacity)
{
    DeltaQueue queue(2);
    for (const float value : {1.0f, 1.0f, 2.0f, 3.0f})
        queue.Add(value, 0.0f);
    ASSERT_EQ(queue.list.size(), 2u);
    EXPECT_EQ(queue.list[0].value, 2.0f);
    EXPECT_EQ(queue.list[0].count, 1);
    EXPECT_EQ(queue.list[1].value, 3.0f);
    EXPECT_EQ(queue.list[1].count, 1);

    // Within the tolerance, ends included, a value repeats the last entry.
    queue.Add(3.5f, 0.5f);
    EXPECT_EQ(queue.list.size(), 2u);
    EXPECT_EQ(queue.list[1].count, 2);
    queue.Add(3.6f, 0.5f);
    EXPECT_EQ(queue.list[1].value, 3.6f);

    // A queue with no room still records the latest value.
    DeltaQueue none(0);
    none.Add(1.0f, 0.0f);
    none.Add(2.0f, 0.0f);
    ASSERT_EQ(none.list.size(), 1u);
    EXPECT_EQ(none.list[0].value, 2.0f);
}

}  // namespace
}  // namespace holms
