/*
 * Checks a small table that keeps its keys and values in two parallel lists, paired by index. A
 * lookup by key takes the first match, while a lookup by position is clamped to the ends. A key
 * that is not in the table gives an empty value silently, but one whose value is missing is logged
 * as an error.
 */
#include "foundation/collections/EnumList.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "tests/support/LogCapture.h"

namespace
{
// A scoped enum does not convert to int, so Get(Platform) and Get(int) cannot be confused.
enum class Platform
{
    Android = 0,
    IOS = 1,
    Desktop = 2,
};

using Table = holms::EnumList<Platform, std::string>;

Table MakeTable()
{
    Table table;
    // IOS is listed twice, so that a test can see which of the two entries wins.
    table.enumList = {Platform::IOS, Platform::Android, Platform::IOS};
    table.valueList = {"ios", "android", "second ios"};
    return table;
}

TEST(EnumList, GetByKeyTakesTheFirstMatch)
{
    const Table table = MakeTable();
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Get(Platform::IOS), "ios");
    EXPECT_EQ(table.Get(Platform::Android), "android");
    engine::test::LogCapture log;
    EXPECT_EQ(table.Get(Platform::Desktop), "");
    EXPECT_EQ(log.Count(), 0);
}

TEST(EnumList, GetByIndexIsClamped)
{
    const Table table = MakeTable();
    // With three entries the valid indices are 0 to 2: -3 becomes 0 and 9 becomes 2.
    EXPECT_EQ(table.Get(-3), "ios");
    EXPECT_EQ(table.Get(1), "android");
    EXPECT_EQ(table.Get(9), "second ios");
    EXPECT_EQ(table.GetKey(9), Platform::IOS);
    EXPECT_EQ(table.GetKey(1), Platform::Android);
}

TEST(EnumList, AKeyWithoutAValueIsAnError)
{
    Table table;
    // Desktop sits at index 1 while the value list ends at index 0.
    table.enumList = {Platform::Android, Platform::Desktop};
    table.valueList = {"android"};
    engine::test::LogCapture log;
    EXPECT_EQ(table.Get(Platform::Desktop), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "EnumList: the key at index 1 has no value (there are 1 values)"))
        << log.Describe();
}

TEST(EnumList, StoresBothLists)
{
    Table table = MakeTable();
    Table loaded;
    ASSERT_TRUE(engine::FromJsonOverwrite(engine::ToJson(table), loaded));
    EXPECT_EQ(loaded.enumList, table.enumList);
    EXPECT_EQ(loaded.valueList, table.valueList);
}

}  // namespace
