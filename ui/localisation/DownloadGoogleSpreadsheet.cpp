/*
 * Builds a spreadsheet's page address and turns a column range such as "A:K" into its column
 * names. Ranges are checked by number, through `CalcStringValue`, but the names are produced by
 * stepping the text itself with `NextColumn`. Both follow the same order of letters, so the step
 * count and the names agree.
 */
#include "ui/localisation/DownloadGoogleSpreadsheet.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/text/TextUtils.h"

namespace holms
{
namespace
{
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const unsigned char c : text)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~')
        {
            out += static_cast<char>(c);
        }
        else
        {
            // Holds the percent sign, two hex digits and the terminator. The loop's `unsigned
            // char` keeps bytes above 127 to two digits; a space becomes "%20".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

// The name after `name` when column names count like numbers over the letters.
std::string NextColumn(std::string name)
{
    // Works from the last letter like a carry: "AZ" turns its Z into A and raises the first
    // letter, giving "BA". When every letter was Z the name grows, so "ZZ" becomes "AAA".
    for (size_t i = name.size(); i-- > 0;)
    {
        if (name[i] != 'Z')
        {
            ++name[i];
            return name;
        }
        name[i] = 'A';
    }
    return "A" + name;
}
}  // namespace

void DownloadGoogleSpreadsheet::SpreadSheetData::range(const std::string& value)
{
    const size_t colon = value.find(':');
    // Without a colon, `substr` gets `npos` as its length and takes the whole text.
    startRange = value.substr(0, colon);
    endRange = colon == std::string::npos ? std::string() : value.substr(colon + 1);
}

std::string DownloadGoogleSpreadsheet::GetSpreadsheetAddress(const std::string& key, const std::string& gid)
{
    return "https://docs.google.com/spreadsheet/ccc?key=" + Escaped(key) + "#gid=" + Escaped(gid);
}

void DownloadGoogleSpreadsheet::OpenSpreadsheet(const std::string& key, const std::string& gid)
{
    engine::LogMessage("Open spreadsheet: " + GetSpreadsheetAddress(key, gid));
}

std::string DownloadGoogleSpreadsheet::DownloadSpreadsheetAsCSV(const std::string& /*key*/,
                                                                const std::string& /*sheetid*/,
                                                                const std::string& /*range*/,
                                                                const std::string& /*output*/)
{
    return {};
}

int64_t DownloadGoogleSpreadsheet::CalcStringValue(const std::string& column)
{
    int64_t value = 0;
    for (const char c : column)
    {
        // Names are a few letters; the cap keeps nonsense from overflowing.
        if (value > (INT64_MAX - 26) / 26)
            return value;
        // Base 26 with digits 1 to 26 and no zero: "AB" is 1 * 26 + 2 = 28. This holds for
        // upper-case letters only, so `BuildRangeString` converts its names first.
        value = value * 26 + (c - 'A' + 1);
    }
    return value;
}

Enumerable<std::string> DownloadGoogleSpreadsheet::BuildRangeString(std::string start, std::string end)
{
    return Enumerable<std::string>::FromGenerator(
        [start = engine::ToUpperInvariant(start),
         end = engine::ToUpperInvariant(end)]() -> Generator<std::string>
        {
            // "A" to "K" is 11 - 1 = 10 steps and yields 11 names. A single column gives 0 steps
            // and is refused, as is a reversed range.
            const int64_t steps = CalcStringValue(end) - CalcStringValue(start);
            if (steps < 1 || steps > 20)
            {
                engine::LogError("Invalid Range String " + start + ":" + end);
                co_return;
            }
            std::string name = start;
            for (int64_t i = 0; i <= steps; ++i)
            {
                co_yield name;
                name = NextColumn(name);
            }
        });
}

}  // namespace holms
