/*
 * Checks that IsSet holds only when every requested bit is in the level's flags, and that the two
 * shadow queries read the NoShadows bit in opposite senses.
 */
#include "flow/levels/OptimisationSettingsUtils.h"

#include <gtest/gtest.h>

using holms::OptimisationSettingsUtils;
using Flags = holms::PlatformSettings::OptimisationSettings;

TEST(OptimisationSettingsUtils, FlagsAreSetWhenAllTheirBitsAre)
{
    const Flags level = Flags::NoShadows | Flags::Max30FPS;
    EXPECT_TRUE(OptimisationSettingsUtils::IsSet(level, Flags::NoShadows));
    EXPECT_TRUE(OptimisationSettingsUtils::IsSet(level, Flags::NoShadows | Flags::Max30FPS));
    // NoShadows is present but ReducedReflections is not, so a partial match fails.
    EXPECT_FALSE(OptimisationSettingsUtils::IsSet(level, Flags::NoShadows | Flags::ReducedReflections));
    EXPECT_TRUE(OptimisationSettingsUtils::IsSet(level, Flags::NONE)) << "no bits are always set";
    EXPECT_TRUE(OptimisationSettingsUtils::ShadowsDisabled(level));
    EXPECT_TRUE(OptimisationSettingsUtils::ShadowsEnabled(Flags::Max30FPS));
}
