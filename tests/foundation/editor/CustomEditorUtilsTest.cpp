/*
 * Pins IsSet as a test that all bits of the second argument are present in the first, so swapping
 * the arguments changes the answer.
 */
#include "foundation/editor/CustomEditorUtils.h"

#include <gtest/gtest.h>

using namespace holms;

TEST(CustomEditorUtils, IsSetNeedsEveryBitOfTheFlag)
{
    EXPECT_TRUE(CustomEditorUtils::IsSet(PropertyFlags::DISABLED, PropertyFlags::DISABLED));
    EXPECT_FALSE(CustomEditorUtils::IsSet(PropertyFlags::NONE, PropertyFlags::DISABLED));
    EXPECT_TRUE(CustomEditorUtils::IsSet(PropertyFlags::NONE, PropertyFlags::NONE))
        << "a flag of 0 is always set";
    // Extra bits in the value do no harm, but a flag of two bits is not met by one of them.
    EXPECT_TRUE(CustomEditorUtils::IsSet(static_cast<PropertyFlags>(3), PropertyFlags::DISABLED));
    EXPECT_FALSE(CustomEditorUtils::IsSet(PropertyFlags::DISABLED, static_cast<PropertyFlags>(3)));

    EXPECT_TRUE(CustomEditorUtils::IsSet(LabelTypes::AmbiguousOnly, LabelTypes::All));
    EXPECT_FALSE(CustomEditorUtils::IsSet(LabelTypes::All, LabelTypes::AmbiguousOnly));
}
