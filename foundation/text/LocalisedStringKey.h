#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace holms
{
/// A key of the string table in the form content stores it. It holds only the key: the text is looked up
/// (`LocalisedString`) in the language in use each time it is turned into text, so data below the
/// localisation, such as a quality tier's name, can carry its key.
class LocalisedStringKey
{
public:
    LocalisedStringKey() = default;
    explicit LocalisedStringKey(std::string k) : key(std::move(k)) {}

    template <class V>
    void Fields(V& v)
    {
        v("key", key);
    }

    const std::string& Key() const { return key; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(key); }
    bool Equals(const LocalisedStringKey& other) const { return key == other.key; }
    friend bool operator==(const LocalisedStringKey& a, const LocalisedStringKey& b)
    {
        return a.key == b.key;
    }

    std::string key;
};

}  // namespace holms
