#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "foundation/text/CSVDataTable.h"
#include "ui/localisation/DownloadGoogleSpreadsheet.h"
#include "ui/localisation/Language.h"

namespace holms
{
/// A localised table: one `Language` per language, the first of which is the reference language whose
/// keys are the table's keys. Every lookup reads the current language. The tables are built by the
/// editor import from the translators' spreadsheet; the running game only reads them.
class LanguageTable : public engine::DataAsset,
                      public DownloadGoogleSpreadsheet::ISpreadSheetDownloadTableListener
{
public:
    static constexpr std::string_view KEY_COLUMN_HEADING = "LocalisationKey";
    static constexpr std::string_view STYLE_COLOR_HEADING = "color";
    static constexpr std::string_view STYLE_BOLD_HEADING = "bold";
    static constexpr std::string_view STYLE_ITALIC_HEADING = "italic";

    template <class V>
    void Fields(V& v)
    {
        v("languages", languages);
        v("localisationFolder", localisationFolder);
        v("spreadsheet", spreadsheet);
        v("currLanguage", currLanguage);
    }

    /// The editor import of a downloaded sheet; nothing in the running game.
    void ProcessCSV(const CSVDataTable& /*table*/) override {}
    /// Makes the first entry of that language current; false (current unchanged) when there is none.
    virtual bool SetLang(GameLanguage lang);

    /// `Unknown` while no language is current.
    GameLanguage GetCurrentLanguage() const;
    /// The reference language's keys, in table order; none without languages.
    std::vector<std::string> GetKeys() const;
    /// Whether the reference language has the key.
    bool HasKey(const std::string& key) const;
    /// The key's text in the current language; the empty string when absent.
    std::string Get(const std::string& key) const;
    /// The table's entry for the language; when there is none, an error and the reference language
    /// (null for a table without languages).
    Language* GetLanguageDict(GameLanguage lang) const;

    std::vector<engine::Ref<Language>> languages;
    std::string localisationFolder;
    DownloadGoogleSpreadsheet::SpreadSheetData spreadsheet;
    engine::Ref<Language> currLanguage;

private:
    Language* Reference() const;
};

}  // namespace holms
