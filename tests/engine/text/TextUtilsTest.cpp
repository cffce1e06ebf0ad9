/*
 * Checks text helpers that treat only ASCII letters and white space specially, by comparing
 * results for short literals.
 */
#include "engine/text/TextUtils.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
TEST(TextUtils, CasingChangesAsciiLettersOnly)
{
    EXPECT_EQ(ToLowerInvariant("AbC xYz-09"), "abc xyz-09");
    EXPECT_EQ(ToUpperInvariant("AbC xYz-09"), "ABC XYZ-09");
    // Multi-byte characters pass through untouched, whatever their case.
    EXPECT_EQ(ToUpperInvariant("\xC3\xA9t\xC3\xA9"), "\xC3\xA9T\xC3\xA9");
    EXPECT_EQ(ToLowerInvariant("I"), "i");  // no Turkish dotless i
}

TEST(TextUtils, EqualsIgnoreCase)
{
    EXPECT_TRUE(EqualsIgnoreCase("TRUE", "true"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    // A matching prefix is not enough; the lengths must agree too.
    EXPECT_FALSE(EqualsIgnoreCase("true", "truee"));
    EXPECT_FALSE(EqualsIgnoreCase("a", "b"));
}

TEST(TextUtils, TrimRemovesAsciiWhiteSpaceAtBothEnds)
{
    // The blank between a and b stays, because trimming stops at the first other character from
    // each end.
    EXPECT_EQ(Trim(" \t\r\n a b \v\f"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("x"), "x");
}

}  // namespace
}  // namespace engine
