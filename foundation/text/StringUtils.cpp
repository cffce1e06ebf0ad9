/*
 * Text helpers for case changes, list labels, version numbers, rich-text tags, ordinals and CSV.
 * The scanners that find delimited pieces, lines and CSV rows are generators: they do their work
 * as the caller iterates, and each closure owns its text. Tag stripping builds on the delimiter
 * scanner, and CSV parsing on the line splitter, which feeds one line at a time to the field
 * parser. No state is shared between calls.
 */
#include "foundation/text/StringUtils.h"

#include <array>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextUtils.h"

namespace holms
{
namespace
{
// Modes 0 to 5 pack two choices: the remainder by 3 is the case change, and 3 or more also
// replaces new lines. Mode 5 gives 2, upper case. Values outside the range count as 0.
int CasePart(StringUtils::ModifyCase mode)
{
    const int value = static_cast<int>(mode);
    return value >= 0 && value <= 5 ? value % 3 : 0;
}

// Deletes every occurrence of `what` in one pass. Text that comes together through a deletion is
// not searched again: removing "<b>" from "<<b>b>" leaves "<b>".
void ReplaceAll(std::string& text, std::string_view what)
{
    // An empty needle matches everywhere without moving `from` on, so the loop would never end.
    if (what.empty())
        return;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from))
    {
        result.append(text, from, at - from);
        from = at + what.size();
    }
    result.append(text, from, std::string::npos);
    text = std::move(result);
}

bool ReadInt32(std::string_view part, int32_t& value)
{
    part = engine::Trim(part);
    // `from_chars` accepts a minus sign but no plus sign.
    if (!part.empty() && part.front() == '+')
        part.remove_prefix(1);
    if (part.empty())
        return false;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be used up, so "3b" fails, as does a number outside the 32-bit range.
    return error == std::errc() && end == part.data() + part.size();
}

}  // namespace

// Drops any new-line choice already in `mode` before adding the requested one, so repeated calls
// are harmless: 4 with true stays 4, and with false becomes 1.
StringUtils::ModifyCase StringUtils::ReplaceNewLines(ModifyCase mode, bool replace)
{
    return static_cast<ModifyCase>(CasePart(mode) + (replace ? 3 : 0));
}

std::string StringUtils::Modify(ModifyCase mode, std::string_view text)
{
    const int value = static_cast<int>(mode);
    if (value < 0 || value > 5)
        return std::string(text);
    std::string result;
    switch (value % 3)
    {
        case 1:
            result = engine::ToLowerInvariant(text);
            break;
        case 2:
            result = engine::ToUpperInvariant(text);
            break;
        default:
            result = std::string(text);
            break;
    }
    // Only line feeds become spaces; a carriage return before one stays in the text.
    if (value >= 3)
        for (char& c : result)
            if (c == '\n')
                c = ' ';
    return result;
}

std::string StringUtils::AddCommasToNumber(int32_t number)
{
    return engine::Format("{0:#,0}", number);
}

// Edits the caller's list in place and returns the same list. The first of several equal entries
// keeps its text; later ones get their 0-based index, not a running count: "a", "b", "a" becomes
// "a", "b", "a (2)".
std::vector<std::string>& StringUtils::SanitiseDuplicateStrings(std::vector<std::string>& entries)
{
    for (size_t i = 1; i < entries.size(); ++i)
    {
        const std::string s = entries[i];
        for (size_t j = 0; j < i; ++j)
        {
            if (entries[j] == s)
            {
                entries[i] = engine::Format("{0} ({1})", s, static_cast<int64_t>(i));
                break;
            }
        }
    }
    return entries;
}

std::vector<std::string>& StringUtils::SanitiseStringListForEnginePopup(std::vector<std::string>& entries)
{
    return SanitiseDuplicateStrings(entries);
}

int32_t StringUtils::GetVersionNumberFromString(std::string_view text)
{
    static constexpr std::array<int64_t, 4> weights{1000000000, 1000000, 1000, 1};
    if (text.empty())
        return 0;
    // Kept in 64 bits because the top weight alone exceeds the 32-bit range from 3 upwards: "3"
    // sums to 3000000000 and is returned as -1294967296.
    int64_t sum = 0;
    size_t index = 0;
    size_t from = 0;
    while (true)
    {
        const size_t dot = text.find('.', from);
        const std::string_view part =
            text.substr(from, dot == std::string_view::npos ? text.npos : dot - from);
        int32_t value = 0;
        // An unreadable part adds nothing but still uses up its position: "1.x.3" gives
        // 1000003000.
        if (ReadInt32(part, value))
        {
            if (index < weights.size())
                sum += weights[index] * value;
            else
                engine::LogError(engine::Format(
                    "StringUtils.GetVersionNumberFromString: part {0} of \"{1}\" has no weight; at most four "
                    "parts count",
                    static_cast<int64_t>(index), text));
        }
        if (dot == std::string_view::npos)
            break;
        from = dot + 1;
        ++index;
    }
    // The sum wraps like the 32-bit arithmetic version numbers have always been read with: a first part
    // of 3 or more leaves the signed range.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sum)));
}

Enumerable<std::string> StringUtils::EnumerateStringsWithPreAndPostChars(std::string text, char pre,
                                                                         char post)
{
    return EnumerateStringsWithPreAndPostStrings(std::move(text), std::string(1, pre), std::string(1, post));
}

Enumerable<std::string> StringUtils::EnumerateStringsWithPreAndPostStrings(std::string text, std::string pre,
                                                                           std::string post)
{
    // The strings are moved into the closure, so the scan does not refer to the caller's storage.
    return Enumerable<std::string>::FromGenerator(
        [text = std::move(text), pre = std::move(pre), post = std::move(post)]() -> Generator<std::string>
        {
            size_t from = 0;
            // With an empty delimiter the sequence is empty.
            while (!pre.empty() && !post.empty())
            {
                const size_t start = text.find(pre, from);
                if (start == std::string::npos)
                    co_return;
                // Starting one past `start` lets equal delimiters work, since the opening
                // character cannot also serve as the closing one.
                const size_t end = text.find(post, start + 1);
                if (end == std::string::npos)
                    co_return;
                // The delimiters are part of the piece: in "a<b>c" start is 1 and end is 3, giving
                // the three characters "<b>".
                co_yield text.substr(start, end + post.size() - start);
                from = end + post.size();
            }
        });
}

std::string StringUtils::StripRichTextTags(std::string_view text)
{
    // Tags are found in a separate copy of the original while `result` shrinks, so deletions do
    // not disturb the scan. A tag that occurs twice is gone after its first deletion, and the
    // second finds nothing. A "<" with no ">" after it stays.
    std::string result(text);
    for (const std::string& tag : EnumerateStringsWithPreAndPostChars(std::string(text), '<', '>'))
        ReplaceAll(result, tag);
    return result;
}

std::string StringUtils::PostfixNumberWithNth(int32_t n)
{
    std::string text = engine::Format("{0}", n);
    if (n == 0)
        return text;
    if (n >= 11 && n <= 13)
        return text + "th";
    // The last digit decides, so 22 gives "22nd".
    switch (n % 10)
    {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
    }
}

Enumerable<std::string> StringUtils::IterateLines(std::string text)
{
    return Enumerable<std::string>::FromGenerator(
        [text = std::move(text)]() -> Generator<std::string>
        {
            size_t from = 0;
            // A break at the very end adds no empty last line, but breaks in a row do yield empty
            // ones: "a\n\nb" gives "a", "" and "b".
            while (from < text.size())
            {
                const size_t end = text.find_first_of("\r\n", from);
                if (end == std::string::npos)
                {
                    co_yield text.substr(from);
                    co_return;
                }
                co_yield text.substr(from, end - from);
                from = end + 1;
                // Treats "\r\n" as one break; otherwise each such ending would add an empty line.
                if (text[end] == '\r' && from < text.size() && text[from] == '\n')
                    ++from;
            }
        });
}

std::vector<std::string> StringUtils::ParseCSVLine(std::string_view line)
{
    std::vector<std::string> fields;
    size_t at = 0;
    // Each pass reads one field and the comma after it. "a,,b" gives three fields, an empty line
    // gives none, and "a," gives only "a", since nothing is left after the comma.
    while (at < line.size())
    {
        std::string field;
        if (line[at] == ',')
        {
            // An empty field: only its comma is consumed below.
        }
        else
        {
            bool quoted = false;
            if (line[at] == '"')
            {
                // Quoted only when a closing quote follows at least one character or quote pair. The
                // pairs are read greedily; when no closing quote ends them, the last pair that has
                // something before it gives its first quote back as the closing one.
                size_t scan = at + 1;
                size_t lastPair = std::string_view::npos;
                while (scan < line.size())
                {
                    if (line[scan] != '"')
                        ++scan;
                    else if (scan + 1 < line.size() && line[scan + 1] == '"')
                    {
                        // A pair directly after the opening quote is not remembered, as closing
                        // there would leave the field empty.
                        if (scan > at + 1)
                            lastPair = scan;
                        scan += 2;
                    }
                    else
                        break;
                }
                size_t closing = scan < line.size() && scan > at + 1 ? scan : lastPair;
                if (closing != std::string_view::npos)
                {
                    // Takes the text between the quotes with its pairs still doubled. For "a""b",c
                    // the closing quote is at 5, so the field is a""b and reading resumes at the
                    // comma.
                    field = std::string(line.substr(at + 1, closing - at - 1));
                    at = closing + 1;
                    quoted = true;
                }
            }
            if (!quoted)
            {
                const size_t comma = line.find(',', at);
                const size_t end = comma == std::string_view::npos ? line.size() : comma;
                field = std::string(line.substr(at, end - at));
                at = end;
            }
        }
        // Without a comma right after a closing quote, the remaining text starts a new field:
        // "a"b,c gives a, b and c.
        if (at < line.size() && line[at] == ',')
            ++at;
        // Halves doubled quotes, in unquoted fields too. The search resumes after the quote that
        // was kept, so four in a row become two and not one.
        size_t pair = field.find("\"\"");
        while (pair != std::string::npos)
        {
            field.erase(pair, 1);
            pair = field.find("\"\"", pair + 1);
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

Enumerable<std::vector<std::string>> StringUtils::ParseCSV(std::string text)
{
    return Enumerable<std::vector<std::string>>::FromGenerator(
        [text = std::move(text)]() -> Generator<std::vector<std::string>>
        {
            // Lines are split before quotes are looked at, so a line break ends the row even
            // inside quotes. A blank line yields a row with no fields.
            for (const std::string& line : IterateLines(text))
                co_yield ParseCSVLine(line);
        });
}

}  // namespace holms
