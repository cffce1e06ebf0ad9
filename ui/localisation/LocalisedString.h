#pragma once

#include <string>

#include "foundation/text/LocalisedStringKey.h"

namespace holms
{
/// A key of the string table. It holds only the key: the text is looked up in the language in use each
/// time it is turned into text, so a language switch needs nothing rebuilt.
class LocalisedString : public LocalisedStringKey
{
public:
    using LocalisedStringKey::LocalisedStringKey;
    LocalisedString() = default;
    /// The same key, now with its text at hand.
    LocalisedString(const LocalisedStringKey& stored) : LocalisedStringKey(stored) {}

    /// The key's text in the language in use; empty for no key or a key the language lacks.
    std::string ToString() const;
    operator std::string() const { return ToString(); }
    /// A non-empty key that the table's reference language has.
    bool IsValid() const;
};

}  // namespace holms
