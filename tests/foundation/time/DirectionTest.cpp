/*
 * Checks the sign of a direction: Forwards gives 1, while Backwards and a value outside the enum
 * give -1.
 */
#include "foundation/time/Direction.h"

#include <gtest/gtest.h>

using namespace holms;

TEST(DirectionUtils, MultiplierValueIsOneOnlyForForwards)
{
    EXPECT_EQ(DirectionUtils::MultiplierValue(Direction::Forwards), 1.0f);
    EXPECT_EQ(DirectionUtils::MultiplierValue(Direction::Backwards), -1.0f);
    EXPECT_EQ(DirectionUtils::MultiplierValue(static_cast<Direction>(7)), -1.0f) << "any other value";
}
