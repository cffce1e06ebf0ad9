#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"
#include "foundation/collections/Enumerable.h"

namespace holms
{
/// Text helpers for displayed texts, names and tables. Every operation returns new text except
/// `SanitiseDuplicateStrings`, which rewrites the list it is given.
class StringUtils
{
public:
    /// A case change with an optional replacement of line feeds by spaces.
    enum class ModifyCase : int32_t
    {
        Original = 0,
        LowerCase = 1,
        UpperCase = 2,
        Original_ReplaceNewLinesWithSpaces = 3,
        LowerCase_ReplaceNewLinesWithSpaces = 4,
        UpperCase_ReplaceNewLinesWithSpaces = 5,
    };

    /// The mode with the same case part and line feeds replaced or not as `replace` says. A value
    /// outside the enumeration counts as `Original`.
    static ModifyCase ReplaceNewLines(ModifyCase mode, bool replace);

    /// The text with its case changed and, for the replacing modes, each line feed turned into a space
    /// after the case change. Carriage returns stay. A mode outside the enumeration changes nothing.
    static std::string Modify(ModifyCase mode, std::string_view text);

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args)
    {
        return engine::Format(format, args...);
    }

    /// 1234567 gives "1,234,567".
    static std::string AddCommasToNumber(int32_t number);

    /// Makes entries unique in place: an entry equal to an earlier one becomes "{text} ({index})".
    static std::vector<std::string>& SanitiseDuplicateStrings(std::vector<std::string>& entries);
    static std::vector<std::string>& SanitiseStringListForEnginePopup(std::vector<std::string>& entries);

    /// "a.b.c.d" weighted 10^9, 10^6, 10^3 and 1; parts that are not integers add nothing but keep
    /// their place. Parts past the fourth are an error and add nothing.
    static int32_t GetVersionNumberFromString(std::string_view text);

    /// Every stretch from `pre` to the next `post`, both included, searched afresh after each stretch.
    static Enumerable<std::string> EnumerateStringsWithPreAndPostChars(std::string text, char pre, char post);
    static Enumerable<std::string> EnumerateStringsWithPreAndPostStrings(std::string text, std::string pre,
                                                                         std::string post);

    /// The text without every stretch from "<" to the next ">".
    static std::string StripRichTextTags(std::string_view text);

    /// 1 gives "1st", 12 "12th", 22 "22nd"; only 11 to 13 themselves take "th" by the teens rule.
    static std::string PostfixNumberWithNth(int32_t n);

    /// The lines of a text, ended by LF, CR or CR LF; a terminator at the very end adds no empty line.
    static Enumerable<std::string> IterateLines(std::string text);

    /// For each line, its comma-separated fields ("" quotes a quote; a quoted field may hold commas).
    static Enumerable<std::vector<std::string>> ParseCSV(std::string text);

    /// The fields of one line as `ParseCSV` reads them.
    static std::vector<std::string> ParseCSVLine(std::string_view line);
};

}  // namespace holms
