#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/credits/CreditsSection.h"

namespace holms
{
/// The credits' sections in order, each with the heading of its spreadsheet table. The layout is built
/// in the editor; the game only shows it.
class CreditsLayout : public engine::Behaviour
{
public:
    struct SectionData
    {
        template <class V>
        void Fields(V& v)
        {
            v("section", section);
            v("tableHeading", tableHeading);
        }

        engine::Ref<CreditsSection> section;
        std::string tableHeading;
    };

    /// The editor's rebuild from the spreadsheet; nothing in the game.
    void ProcessCSV() {}

    template <class V>
    void Fields(V& v)
    {
        v("sections", sections);
        v("tables", tables);
        v("spreadsheetData", spreadsheetData);
    }

    std::vector<SectionData> sections;
    /// Names of the spreadsheet's tables.
    std::vector<std::string> tables;
    /// Editor source: the spreadsheet the layout is built from.
    std::string spreadsheetData;
};

}  // namespace holms
