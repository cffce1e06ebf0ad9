/*
 * Checks how FieldErrors limits what it keeps and how FieldContext builds the path put before a
 * message. FieldPathScope adds a name or an index for as long as it lives, so the nesting of
 * scopes gives the path.
 */
#include "engine/content/FieldErrors.h"

#include <gtest/gtest.h>

#include "engine/content/FieldContext.h"

namespace
{
TEST(FieldErrors, KeepsTheFirstErrorsAndCountsTheRest)
{
    engine::FieldErrors errors;
    engine::FieldContext context(errors);
    for (std::size_t i = 0; i < engine::FieldErrors::kMaxKept + 5; ++i)
    {
        engine::FieldPathScope scope(context, i);
        context.Error("bad");
    }
    EXPECT_EQ(errors.Count(), engine::FieldErrors::kMaxKept + 5);
    EXPECT_EQ(errors.Kept().size(), engine::FieldErrors::kMaxKept);
    const std::string text = errors.ToString();
    EXPECT_EQ(text.substr(0, 15), "[0]: bad\n[1]: b");
    // The last kept entry is [99], so the limit is 100; the five beyond it are only counted.
    EXPECT_TRUE(text.ends_with("[99]: bad\n... and 5 more errors")) << text;
}

TEST(FieldErrors, PathsJoinNamesAndIndices)
{
    engine::FieldErrors errors;
    engine::FieldContext context(errors);
    context.Error("at the record");
    {
        engine::FieldPathScope settings(context, "settings");
        engine::FieldPathScope curve(context, "curve");
        // The std::size_t makes this an index, written in brackets without a dot.
        engine::FieldPathScope item(context, std::size_t{2});
        engine::FieldPathScope time(context, "time");
        context.Error("deep");
        EXPECT_EQ(context.Path(), "settings.curve[2].time");
    }
    // The scopes have ended, so the path is empty again.
    EXPECT_EQ(context.Path(), "");
    EXPECT_EQ(errors.ToString(), "at the record\nsettings.curve[2].time: deep");
}

}  // namespace
