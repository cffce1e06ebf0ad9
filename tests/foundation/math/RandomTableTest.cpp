/*
 * Pins the contents of a fixed table of 1024 random floats: the first four entries, the span of
 * the values, and that each is a multiple of 0.0001 within float rounding.
 */
#include "foundation/math/RandomTable.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{
using holms::RandomTable;

TEST(RandomTable, HoldsFixedFourDecimalValues)
{
    EXPECT_FLOAT_EQ(RandomTable::Values[0], 0.4639f);
    EXPECT_FLOAT_EQ(RandomTable::Values[1], 0.34f);
    EXPECT_FLOAT_EQ(RandomTable::Values[2], 0.223f);
    EXPECT_FLOAT_EQ(RandomTable::Values[3], 0.4684f);
    for (float value : RandomTable::Values)
    {
        ASSERT_GE(value, 0.0012f);
        ASSERT_LE(value, 0.9987f);
        ASSERT_NEAR(value * 10000.0f, std::round(value * 10000.0f), 1e-2f);
    }
    EXPECT_EQ(RandomTable::Values.size(), 1024u);
}

}  // namespace
