#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace holms
{
/// A key of the string table. It holds only the key: the text is looked up in the language in use each
/// time it is turned into text, so a language switch needs nothing rebuilt.
class LocalisedString
{
public:
    LocalisedString() = default;
    explicit LocalisedString(std::string k) : key(std::move(k)) {}

    template <class V>
    void Fields(V& v)
    {
        v("key", key);
    }

    const std::string& Key() const { return key; }
    /// The key's text in the language in use; empty for no key or a key the language lacks.
    std::string ToString() const;
    operator std::string() const { return ToString(); }
    /// A non-empty key that the table's reference language has.
    bool IsValid() const;
    std::size_t GetHashCode() const { return std::hash<std::string>{}(key); }
    bool Equals(const LocalisedString& other) const { return key == other.key; }
    friend bool operator==(const LocalisedString& a, const LocalisedString& b) { return a.key == b.key; }

    std::string key;
};

}  // namespace holms
