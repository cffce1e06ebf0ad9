// CSV tables (data tables and the localisation spreadsheet).
#include <string>

#include "foundation/text/CSVDataTable.h"
#include "foundation/text/StringUtils.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::string_view text = holms::fuzz::AsText(data, size);
    // The same text is parsed with the flag off and then on, so one input covers both treatments
    // of empty rows.
    for (const bool breakOnEmptyRows : {false, true})
    {
        const holms::CSVDataTable table(text, breakOnEmptyRows);
        table.ToString();
    }
    // The whole input goes in as a single line, line breaks included.
    holms::StringUtils::ParseCSVLine(text);
    for (const auto& row : holms::StringUtils::ParseCSV(std::string(text)))
        (void)row;
    return 0;
}
