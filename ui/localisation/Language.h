#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "foundation/collections/SerializableDictionary.h"
#include "platform/GameLanguage.h"

namespace holms
{
/// The texts of one language of a table, by key.
class Language : public engine::DataAsset
{
public:
    using StringStringDictionary = SerializableDictionary<std::string, std::string>;

    template <class V>
    void Fields(V& v)
    {
        v("language", language);
        v("db", db);
    }

    /// The key's text; the empty string when the key is absent.
    std::string GetValue(const std::string& key) const;
    bool HasKey(const std::string& key) const { return db.ContainsKey(key); }
    std::string operator[](const std::string& key) const { return GetValue(key); }
    bool rightToLeft() const { return language == GameLanguage::Arabic; }

    GameLanguage language = GameLanguage::Unknown;
    StringStringDictionary db;
};

}  // namespace holms
