#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/editor/EditorAttributes.h"

namespace holms
{
/// Marks a localised-key field whose keys must start with one of the search keys (the editor's key
/// picker offers only those).
struct LocalisationStartsWithAttribute : PropertyAttribute
{
    static constexpr std::string_view EMPTY_STRING = "EMPTY_STRING";

    explicit LocalisationStartsWithAttribute(std::vector<std::string> keys) : searchKeys(std::move(keys)) {}
    LocalisationStartsWithAttribute(bool showInfobox, std::vector<std::string> keys)
        : searchKeys(std::move(keys)), showHint(showInfobox)
    {
    }

    /// No search keys, the empty marker, or a key starting with one of the search keys.
    bool IsMatch(std::string_view key) const
    {
        if (searchKeys.empty() || key == EMPTY_STRING)
            return true;
        for (const std::string& search : searchKeys)
        {
            if (key.starts_with(search))
                return true;
        }
        return false;
    }

    std::vector<std::string> searchKeys;
    bool showHint = true;
};

}  // namespace holms
