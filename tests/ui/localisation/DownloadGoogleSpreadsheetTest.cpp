/*
 * Checks the spreadsheet column arithmetic, the address building and two small localisation
 * helpers by calling them directly. Column names are turned into numbers, and a range walks from
 * one to the next, so the range tests rest on the same counting as the first test. None of it
 * needs a running engine; LogCapture is used where a refused range must also be reported.
 */
#include "ui/localisation/DownloadGoogleSpreadsheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "ui/localisation/LocalisationStartsWithAttribute.h"
#include "ui/localisation/iOSLocalisationStrings.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::DownloadGoogleSpreadsheet;

namespace
{
// Walks the whole sequence into a vector, so that it can be compared in one go. The refused ranges
// are walked too, before their log is read.
std::vector<std::string> Names(const holms::Enumerable<std::string>& names)
{
    std::vector<std::string> out;
    for (const std::string& name : names)
        out.push_back(name);
    return out;
}

TEST(DownloadGoogleSpreadsheet, ColumnNamesCountInBase26)
{
    // There is no digit for zero: A is 1 and Z is 26. AZ is therefore 1 * 26 + 26 = 52 and BA is 2
    // * 26 + 1 = 53, its direct successor.
    const std::pair<const char*, int64_t> cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 53}};
    for (const auto& [name, value] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(DownloadGoogleSpreadsheet::CalcStringValue(name), value);
    }
}

TEST(DownloadGoogleSpreadsheet, RangesCarryLikeCounters)
{
    using List = std::vector<std::string>;
    // Lower-case ends are accepted and the names come out in upper case.
    EXPECT_EQ(Names(DownloadGoogleSpreadsheet::BuildRangeString("a", "d")), (List{"A", "B", "C", "D"}));
    EXPECT_EQ(Names(DownloadGoogleSpreadsheet::BuildRangeString("Y", "AB")), (List{"Y", "Z", "AA", "AB"}));
    EXPECT_EQ(Names(DownloadGoogleSpreadsheet::BuildRangeString("AZ", "BA")), (List{"AZ", "BA"}));
    // The carry can add a letter: ZZ is 26 * 26 + 26 = 702 and AAA is 676 + 26 + 1 = 703, so
    // nothing lies between them.
    EXPECT_EQ(Names(DownloadGoogleSpreadsheet::BuildRangeString("ZZ", "AAA")), (List{"ZZ", "AAA"}));
    EXPECT_EQ(Names(DownloadGoogleSpreadsheet::BuildRangeString("A", "U")).size(), 21u)
        << "the longest range";

    // Three ways to be refused: equal ends, ends in reverse order, and A to V, which has 22
    // columns where 21 is the most allowed. Each gives an empty sequence and an error.
    for (const auto& [start, end] : {std::pair{"A", "A"}, std::pair{"D", "A"}, std::pair{"A", "V"}})
    {
        SCOPED_TRACE(std::string(start) + ":" + end);
        LogCapture log;
        EXPECT_TRUE(Names(DownloadGoogleSpreadsheet::BuildRangeString(start, end)).empty());
        EXPECT_TRUE(
            log.ContainsPart(LogLevel::Error, std::string("Invalid Range String ") + start + ":" + end))
            << log.Describe();
    }
}

TEST(DownloadGoogleSpreadsheet, SheetDataAndAddress)
{
    DownloadGoogleSpreadsheet::SpreadSheetData data;
    // The setter splits the text at the colon into both ends, and the getter joins them again.
    data.range("B:K");
    EXPECT_EQ(data.startRange, "B");
    EXPECT_EQ(data.endRange, "K");
    EXPECT_EQ(data.range(), "B:K");
    EXPECT_TRUE(data.breakOnEmptyRow);
    // Both arguments are percent-escaped: the space, the & and the # in the values become %20, %26
    // and %23. Unescaped, they would be read as separators of the address itself.
    EXPECT_EQ(DownloadGoogleSpreadsheet::GetSpreadsheetAddress("ab c&d", "0#1"),
              "https://docs.google.com/spreadsheet/ccc?key=ab%20c%26d#gid=0%231");
    EXPECT_EQ(DownloadGoogleSpreadsheet::DownloadSpreadsheetAsCSV("k", "0", "A:B", "out"), "");
}

TEST(iOSLocalisationStrings, KeysExportUnderTheirRemappedNames)
{
    holms::iOSLocalisationStrings strings;
    // Two entries share one key to show that the first match wins. A key without an entry is
    // exported under its own name.
    strings.remappings.push_back({holms::LocalisedString("APP_NAME"), "CFBundleDisplayName"});
    strings.remappings.push_back({holms::LocalisedString("APP_NAME"), "second"});
    EXPECT_EQ(strings.GetKey(holms::LocalisedString("APP_NAME")), "CFBundleDisplayName");
    EXPECT_EQ(strings.GetKey(holms::LocalisedString("OTHER")), "OTHER");
    EXPECT_EQ(strings.stringFileName, "GameStrings.strings");
}

TEST(LocalisationStartsWithAttribute, MatchesByPrefix)
{
    const holms::LocalisationStartsWithAttribute menu({"MENU_", "UI_"});
    EXPECT_TRUE(menu.IsMatch("MENU_PLAY"));
    EXPECT_TRUE(menu.IsMatch("UI_BACK"));
    // EMPTY_STRING starts with neither prefix but matches all the same, so it is an exception to
    // the prefix rule.
    EXPECT_TRUE(menu.IsMatch("EMPTY_STRING"));
    EXPECT_FALSE(menu.IsMatch("TIME_ONLY_SECS"));
    EXPECT_TRUE(menu.showHint);
    // An empty prefix list restricts nothing, so any key matches. The first argument sets
    // showHint, which is true when only prefixes are given.
    EXPECT_TRUE(holms::LocalisationStartsWithAttribute(false, {}).IsMatch("ANY"));
    EXPECT_FALSE(holms::LocalisationStartsWithAttribute(false, {}).showHint);
}

}  // namespace
