/*
 * Selects a table's current language and answers lookups. Texts come from the entry that `SetLang`
 * stored, while the key list and key checks use the first entry. A key can therefore be reported
 * present and still give empty text when the current language lacks it. Until a language is
 * current, `Get` returns empty text for every key.
 */
#include "ui/localisation/LanguageTable.h"

#include "engine/content/EnumNames.h"
#include "engine/log/Log.h"

namespace holms
{
bool LanguageTable::SetLang(GameLanguage lang)
{
    for (const engine::Ref<Language>& entry : languages)
    {
        // Empty references in the list are skipped, and of two entries for one language the first
        // wins.
        if (entry && entry->language == lang)
        {
            currLanguage = entry;
            return true;
        }
    }
    return false;
}

GameLanguage LanguageTable::GetCurrentLanguage() const
{
    const Language* current = currLanguage.Get();
    return current ? current->language : GameLanguage::Unknown;
}

Language* LanguageTable::Reference() const
{
    // The first reference may itself be empty, so callers check for null even when the list has
    // entries.
    return languages.empty() ? nullptr : languages.front().Get();
}

std::vector<std::string> LanguageTable::GetKeys() const
{
    std::vector<std::string> keys;
    if (const Language* reference = Reference())
    {
        for (const std::string& key : reference->db.Keys())
            keys.push_back(key);
    }
    return keys;
}

bool LanguageTable::HasKey(const std::string& key) const
{
    const Language* reference = Reference();
    return reference && reference->HasKey(key);
}

std::string LanguageTable::Get(const std::string& key) const
{
    const Language* current = currLanguage.Get();
    return current ? current->GetValue(key) : std::string();
}

Language* LanguageTable::GetLanguageDict(GameLanguage lang) const
{
    for (const engine::Ref<Language>& entry : languages)
    {
        if (entry && entry->language == lang)
            return entry.Get();
    }
    engine::LogError("Cant find language (" + std::string(engine::EnumToName(lang)) + ")");
    return Reference();
}

}  // namespace holms
