// Localisation tables: the input is the English string table of a content folder that otherwise holds
// the shipped localisation set-up; the game looks up its keys and formats its times with it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "fuzz/FuzzSupport.h"
#include "ui/localisation/Language.h"
#include "ui/localisation/Localisation.h"

namespace
{
// The table paths are relative to resources/ and leave out the suffix: "Localisation/Strings" is
// the file resources/Localisation/Strings.asset.json written below.
constexpr const char* kLocalisation = R"({"type": "Localisation", "fields": {
    "enabledLanguages": ["English", "French"], "defaultLanguage": "English",
    "languages": "Localisation/Strings", "languageNouns": "Localisation/Nouns",
    "icons": [{"languageCode": "en", "localName": "English", "language": "English"}]}})";
constexpr const char* kStrings = R"({"type": "LanguageTable", "fields": {
    "languages": ["Localisation/Strings_English"], "localisationFolder": "Localisation",
    "currLanguage": "Localisation/Strings_English"}})";
// The nouns list the same Strings_English file as the strings, so one input feeds both kinds of
// lookup.
constexpr const char* kNouns = R"({"type": "LanguageTable", "fields": {
    "languages": ["Localisation/Strings_English"], "localisationFolder": "Localisation",
    "currLanguage": "Localisation/Strings_English"}})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    const std::filesystem::path folder = content / "resources" / "Localisation";
    holms::fuzz::WriteFile(content / "resources" / "Localisation.asset.json", kLocalisation);
    holms::fuzz::WriteFile(folder / "Strings.asset.json", kStrings);
    holms::fuzz::WriteFile(folder / "Nouns.asset.json", kNouns);
    // All four files must be in place before CheckAndStartWorld, which reads the folder.
    holms::fuzz::WriteFile(folder / "Strings_English.asset.json", holms::fuzz::AsText(data, size));
    holms::fuzz::CheckAndStartWorld(content);
    if (holms::Localisation* localisation = holms::Localisation::instance())
    {
        // French is enabled but neither table lists a file for it, so the first switch tries a
        // language without one. English comes last and is the language requested before the
        // lookups below.
        for (const holms::GameLanguage language : {holms::GameLanguage::French, holms::GameLanguage::English})
            holms::Localisation::SetLanguage(language);
        // Loaded directly only to list its keys; if the load gives null, the key lookups are
        // skipped and the time formatting still runs.
        if (auto* table = engine::Resources::Load<holms::Language>("Localisation/Strings_English"))
        {
            for (const std::string& key : table->db.Keys())
            {
                holms::Localisation::GetString(key);
                holms::Localisation::GetNounString(key);
            }
        }
        // Values at the edges of the units: 59 is the last second before a minute, 3599 is 59:59,
        // 86399 is 23:59:59, and 90061 is one day, one hour, one minute and one second. Zero and a
        // negative span are included.
        for (const double seconds : {0.0, 59.0, 3599.0, 86399.0, 90061.0, -5.0})
        {
            const engine::TimeSpan time = engine::TimeSpan::FromSeconds(seconds);
            holms::Localisation::GetFormattedTime(time);
            holms::Localisation::GetFormattedTimeOnlyXLeft(time);
            holms::Localisation::GetFormattedTimeHoursMinutesSeconds(time);
        }
        localisation->GetNextEnabledLanguage(holms::GameLanguage::English);
    }
    engine::Engine::Reset();
    return 0;
}
