#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/text/CSVDataTable.h"

namespace holms
{
/// An editor tool: turns the achievements spreadsheet into the Mac store's achievements listing. It
/// does nothing in the game.
class AchievementsManagerMacDownloader : public engine::Behaviour
{
public:
    /// One achievement, read from two rows of the spreadsheet.
    struct Record
    {
        std::string id;
        bool hidden = false;
        int32_t points = 0;
        std::string fileName;
        /// MD5 of the image.
        std::string checksum;
        std::string size;
        /// Per language of `langs`, in that order.
        std::vector<std::string> titles;
        std::vector<std::string> descriptions;
    };

    /// Editor processing: nothing in the game.
    void ProcessCSV() {}

    /// Every pair of rows r, r + 1 from the first: the id, the hidden flag, the image name and size and
    /// each language's title on row r; the points, the checksum and each description on row r + 1.
    std::vector<Record> ReadRecords(const CSVDataTable::DataTable& table) const;
    /// The listing: an `achievements` element at sixteen spaces, four more a level, one line each, texts
    /// and attribute values escaped for XML.
    std::string WriteXML(const std::vector<Record>& records) const;

    template <class V>
    void Fields(V& v)
    {
        v("spreadsheetData", spreadsheetData);
        v("TableHeader", TableHeader);
        v("ID", ID);
        v("Icon", Icon);
        v("Hidden", Hidden);
        v("SIZE", SIZE);
        v("langs", langs);
    }

    engine::Ref<engine::TextAsset> spreadsheetData;
    // Column names.
    std::string TableHeader = "TableStart";
    std::string ID = "ID";
    std::string Icon = "Icon";
    std::string Hidden = "Hidden";
    std::string SIZE = "SIZE";
    std::vector<std::string> langs{"en-US", "de-DE", "es-ES", "fr-FR", "it",    "zh-Hans", "zh-hant",
                                   "ja",    "ko",    "pt-PT", "ru",    "nl-NL", "es-MX"};
};

}  // namespace holms
