#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections/Enumerable.h"
#include "foundation/text/CSVDataTable.h"

namespace holms
{
/// What the game keeps of the tooling that brings the translators' spreadsheet into the language
/// tables: where the sheet is and which columns it spans. The download and import run in the editor
/// only.
class DownloadGoogleSpreadsheet
{
public:
    /// Where a table's sheet lives.
    struct SpreadSheetData
    {
        template <class V>
        void Fields(V& v)
        {
            v("key", key);
            v("gid", gid);
            v("startValue", startValue);
            v("startRange", startRange);
            v("endRange", endRange);
            v("breakOnEmptyRow", breakOnEmptyRow);
        }

        /// "A:K".
        std::string range() const { return startRange + ":" + endRange; }
        /// Splits at the first ':'; without one the whole text is the start and the end is empty.
        void range(const std::string& value);

        std::string key;
        std::string gid;
        std::string startValue;
        std::string startRange;
        std::string endRange;
        bool breakOnEmptyRow = true;
    };

    /// Takes a downloaded sheet.
    class ISpreadSheetDownloadTableListener
    {
    public:
        virtual ~ISpreadSheetDownloadTableListener() = default;
        virtual void ProcessCSV(const CSVDataTable& table) = 0;
    };

    /// The sheet's page address, with the key and the sheet id escaped.
    static std::string GetSpreadsheetAddress(const std::string& key, const std::string& gid);
    /// Asks for the sheet's page to be opened; the game has no browser, so it names the address in
    /// the log.
    static void OpenSpreadsheet(const std::string& key, const std::string& gid);
    /// Nothing in the game: the empty string.
    static std::string DownloadSpreadsheetAsCSV(const std::string& key, const std::string& sheetid,
                                                const std::string& range, const std::string& output);
    /// The column number of a column name, "A" 1 to "Z" 26, "AA" 27.
    static int64_t CalcStringValue(const std::string& column);
    /// The column names from `start` to `end`, both included, for ranges of 2 to 21 columns; an
    /// invalid range is an error and yields no names.
    static Enumerable<std::string> BuildRangeString(std::string start, std::string end);
};

}  // namespace holms
