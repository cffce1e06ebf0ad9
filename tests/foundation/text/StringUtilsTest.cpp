/*
 * Exercises the text helpers, in several tests by looping over tables of input and expected
 * output. Helpers that yield a sequence of lines, CSV rows or delimited stretches are walked with
 * range-for, and the results are copied into vectors so that a whole walk can be compared at once.
 */
#include "foundation/text/StringUtils.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using Mode = StringUtils::ModifyCase;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : StringUtils::IterateLines(text))
        lines.push_back(line);
    return lines;
}

std::vector<std::vector<std::string>> Rows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : StringUtils::ParseCSV(text))
        rows.push_back(row);
    return rows;
}

using Fields = std::vector<std::string>;

TEST(StringUtils, ModifyChangesCaseAndLineFeedsButNeverCarriageReturns)
{
    // Only \n becomes a space, so \r\n turns into \r followed by a space. The value 9 names no
    // mode and leaves the text as it is.
    struct Case
    {
        Mode mode;
        std::string expected;
    } cases[] = {
        {Mode::Original, "Ab\r\nC"},
        {Mode::LowerCase, "ab\r\nc"},
        {Mode::UpperCase, "AB\r\nC"},
        {Mode::Original_ReplaceNewLinesWithSpaces, "Ab\r C"},
        {Mode::LowerCase_ReplaceNewLinesWithSpaces, "ab\r c"},
        {Mode::UpperCase_ReplaceNewLinesWithSpaces, "AB\r C"},
        {static_cast<Mode>(9), "Ab\r\nC"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(StringUtils::Modify(c.mode, "Ab\r\nC"), c.expected);
    }
    EXPECT_EQ(StringUtils::Modify(Mode::LowerCase_ReplaceNewLinesWithSpaces, "A\nB"), "a b");
}

TEST(StringUtils, ReplaceNewLinesKeepsTheCasePart)
{
    EXPECT_EQ(StringUtils::ReplaceNewLines(Mode::UpperCase_ReplaceNewLinesWithSpaces, false),
              Mode::UpperCase);
    EXPECT_EQ(StringUtils::ReplaceNewLines(Mode::Original, true), Mode::Original_ReplaceNewLinesWithSpaces);
    EXPECT_EQ(StringUtils::ReplaceNewLines(Mode::LowerCase, true), Mode::LowerCase_ReplaceNewLinesWithSpaces);
    EXPECT_EQ(StringUtils::ReplaceNewLines(Mode::LowerCase_ReplaceNewLinesWithSpaces, true),
              Mode::LowerCase_ReplaceNewLinesWithSpaces);
    // The value -4 names no mode: its case part falls back to Original, while the line feed part
    // still follows the argument.
    EXPECT_EQ(StringUtils::ReplaceNewLines(static_cast<Mode>(-4), true),
              Mode::Original_ReplaceNewLinesWithSpaces);
}

TEST(StringUtils, AddCommasGroupsDigitsAndKeepsTheSign)
{
    EXPECT_EQ(StringUtils::AddCommasToNumber(1234567), "1,234,567");
    EXPECT_EQ(StringUtils::AddCommasToNumber(0), "0");
    EXPECT_EQ(StringUtils::AddCommasToNumber(-1000), "-1,000");
    EXPECT_EQ(StringUtils::AddCommasToNumber(999), "999");
}

TEST(StringUtils, SanitiseDuplicatesNumbersLaterCopiesByIndex)
{
    // The suffix is the element's index in the list, not a count of copies, so the second A of {A,
    // B, A} becomes A (2). In the third row index 1 takes the name A (1), which makes the original
    // A (1) at index 2 a duplicate that gets (2) added.
    struct Case
    {
        std::vector<std::string> in, out;
    } cases[] = {
        {{"A", "A", "A"}, {"A", "A (1)", "A (2)"}},
        {{"A", "B", "A"}, {"A", "B", "A (2)"}},
        {{"A", "A", "A (1)"}, {"A", "A (1)", "A (1) (2)"}},
        {{}, {}},
    };
    for (Case& c : cases)
    {
        std::vector<std::string>& result = StringUtils::SanitiseDuplicateStrings(c.in);
        // The list is edited in place, and the returned reference is the caller's own list.
        EXPECT_EQ(&result, &c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(StringUtils, VersionNumberWeighsPartsByPosition)
{
    // Parts weigh 1000000000, 1000000, 1000 and 1 from the left, so 1.2.3 is 1000000000 + 2000000
    // + 3000. A part that is empty or not a number adds 0 but still uses up its position, as in
    // 1.x.3.
    struct Case
    {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"1", 1000000000},
        {"0.0.1", 1000},
        {"1.2.3", 1002003000},
        {"2.10", 2010000000},
        {"1.x.3", 1000003000},
        {"1..2", 1000002000},
        {" 1 . +2 ", 1002000000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::GetVersionNumberFromString(c.text), c.expected);
    }
    engine::test::LogCapture log;
    // The fourth part has weight 1 and gives the 4. The fifth adds nothing and causes the single
    // log entry.
    EXPECT_EQ(StringUtils::GetVersionNumberFromString("0.0.0.4.5"), 4);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(StringUtils, PostfixNumberWithNth)
{
    struct Case
    {
        int32_t n;
        const char* expected;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},
                 {12, "12th"}, {13, "13th"}, {21, "21st"},   {101, "101st"}, {111, "111st"},
                 {-1, "-1th"}, {0, "0"},     {-22, "-22th"}, {112, "112nd"}};
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::PostfixNumberWithNth(c.n), c.expected) << c.n;
}

TEST(StringUtils, EnumerateStretchesSearchesAfterEachClosing)
{
    std::vector<std::string> found;
    // The search takes the first < and the first > after it, then goes on behind that >. So <d<e>
    // swallows an inner opening, the > after f is passed over, and the unclosed <h yields nothing.
    for (const std::string& s : StringUtils::EnumerateStringsWithPreAndPostChars("a<b>c<d<e>f>g<h", '<', '>'))
        found.push_back(s);
    EXPECT_EQ(found, (std::vector<std::string>{"<b>", "<d<e>"}));

    found.clear();
    const auto sequence = StringUtils::EnumerateStringsWithPreAndPostStrings("[[x]] [[y]]", "[[", "]]");
    for (int walk = 0; walk < 2; ++walk)  // a sequence can be walked again from the start
        for (const std::string& s : sequence)
            found.push_back(s);
    EXPECT_EQ(found, (std::vector<std::string>{"[[x]]", "[[y]]", "[[x]]", "[[y]]"}));
}

TEST(StringUtils, StripRichTextTags)
{
    EXPECT_EQ(StringUtils::StripRichTextTags("<color=#ff0000>Red</color>"), "Red");
    EXPECT_EQ(StringUtils::StripRichTextTags("<b>a</b> and <b>b</b>"), "a and b");
    EXPECT_EQ(StringUtils::StripRichTextTags("a < b"), "a < b");
    // Whatever stands between a < and a later > is removed, tag or not, so the 3 goes and the two
    // outer spaces remain.
    EXPECT_EQ(StringUtils::StripRichTextTags("x < 3 > y"), "x  y");
}

TEST(StringUtils, IterateLinesEndsLinesAtEveryTerminator)
{
    // The pair \r\n counts as one terminator, and a terminator at the very end adds no empty line
    // after it.
    EXPECT_EQ(Lines("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Lines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Lines(""), std::vector<std::string>{});
    EXPECT_EQ(Lines("\n"), std::vector<std::string>{""});
}

TEST(StringUtils, ParseCSVReadsEmptyQuotedAndBareFields)
{
    // A comma at the end adds no empty field, unlike one at the start or two in a row. A quoted
    // field ends at its closing quote, and text between that quote and the comma becomes a field
    // of its own, so "ab"cd gives ab and cd. An opening quote without a partner is kept as plain
    // text, and the comma after it still separates.
    struct Case
    {
        const char* line;
        Fields fields;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\"", {"\""}},
        {"a\"b,c", {"a\"b", "c"}},
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"\"x\"\"", {"x", "\""}},
        {"\"open,end", {"\"open", "end"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(StringUtils::ParseCSVLine(c.line), c.fields);
    }
    // An empty line yields a row without fields; it is not skipped.
    EXPECT_EQ(Rows("a,b\n\nc"), (std::vector<Fields>{{"a", "b"}, {}, {"c"}}));
}

}  // namespace
}  // namespace holms
