/*
 * Constructs editor attributes directly and checks the values they derive: converted numbers,
 * index limits, name matches, messages and flags. No editor window or scene is involved, since the
 * attributes answer from their constructor arguments alone.
 */
#include "foundation/editor/EditorAttributes.h"

#include <gtest/gtest.h>

using namespace holms;

namespace
{
TEST(EditorAttributes, FloatFunctionsConvertBothWays)
{
    const FloatFunctionAttribute percent(FloatFunctionAttribute::FloatFunction::PERCENT);
    EXPECT_FLOAT_EQ(percent.ToDisplayValue(0.25f), 25.0f);
    EXPECT_FLOAT_EQ(percent.FromDisplayValue(25.0f), 0.25f);
    // The tooltip takes the displayed number and works back to the stored one: 25 / 100 = 0.25.
    EXPECT_EQ(percent.Tooltip(25.0f), "Applys PERCENT to '25' - stored value: 0.25");
    const FloatFunctionAttribute square(FloatFunctionAttribute::FloatFunction::SQUARE);
    // The stored value is the square of the displayed one, so showing 9 takes the root, 3, and
    // storing 3 squares it again.
    EXPECT_FLOAT_EQ(square.ToDisplayValue(9.0f), 3.0f);
    EXPECT_FLOAT_EQ(square.FromDisplayValue(3.0f), 9.0f);
    EXPECT_FLOAT_EQ(
        FloatFunctionAttribute(FloatFunctionAttribute::FloatFunction::INVERSE).ToDisplayValue(4.0f), 0.25f);
    // A function value outside the named ones passes the number through unchanged.
    EXPECT_FLOAT_EQ(
        FloatFunctionAttribute(static_cast<FloatFunctionAttribute::FloatFunction>(9)).ToDisplayValue(4.0f),
        4.0f);
}

TEST(EditorAttributes, BoundsNamesAndMessages)
{
    // A line count of 0 is raised to 1.
    EXPECT_EQ(FoldoutLabelAttribute(0).numLines, 1);
    // Both limits are inclusive: indexes 2 to 5 are shown, 0, 1, 6 and 7 are skipped. Without
    // limits even index 100 is shown.
    const EnumBackedArrayAttribute array(typeid(int), 2, 5);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(array.ShouldSkipPropertyIndex(i), i < 2 || i > 5) << i;
    EXPECT_FALSE(EnumBackedArrayAttribute(typeid(int)).ShouldSkipPropertyIndex(100));

    const DefaultChildNamedAttribute starts("Door", DefaultChildNamedAttribute::MatchType::STARTSWITH);
    // Name matching ignores case in each of the match types tried here.
    EXPECT_TRUE(starts.MatchesName("doorFrame"));
    EXPECT_FALSE(starts.MatchesName("BackDoor"));
    EXPECT_TRUE(DefaultChildNamedAttribute("door").MatchesName("BackDoorFrame"));
    EXPECT_TRUE(
        DefaultChildNamedAttribute("DOOR", DefaultChildNamedAttribute::MatchType::EXACT).MatchesName("door"));
    EXPECT_TRUE(DefaultChildNamedAttribute("Frame", DefaultChildNamedAttribute::MatchType::ENDSWITH)
                    .MatchesName("doorframe"));

    using Type = EnumInfoboxAttribute::MessageType;
    // The trailing list is read in threes: value, text, type. 3, "three", 3 gives the third
    // message, while 4, "four" lacks a type and gives none.
    const EnumInfoboxAttribute infobox(1, "one", Type::Info, 2, "two", Type::Warning,
                                       {{3, ""}, {0, "three"}, {3, ""}, {4, ""}, {0, "four"}});
    ASSERT_EQ(infobox.messages.size(), 3u);
    ASSERT_NE(infobox.GetMessage(3), nullptr);
    EXPECT_EQ(infobox.GetMessage(3)->ToString(), "[3]Error : three");
    EXPECT_EQ(infobox.GetMessage(4), nullptr);

    EXPECT_EQ(CompactInEditorAttribute("row", LabelTypes::All, {"a", "b"}).labelWidth, 120.0f);
    EXPECT_FALSE(CompactInEditorAttribute("row", {"a"}).showLabels());
    EXPECT_TRUE(CompactInEditorAttribute("row", PropertyFlags::DISABLED, {"a"}).disabled());
    EXPECT_TRUE(DisabledPropertyAttribute("on", false).Inverse());
    EXPECT_TRUE(DisabledEnumPropertyAttribute("mode", 2, DisabledFlags::INVERSE_AND_HIDE).Hide());
    EXPECT_TRUE(DefaultAssetPathAttribute("path", DefaultAssetPathAttribute::Flags::DISABLED).IsDisabled());
}

}  // namespace
