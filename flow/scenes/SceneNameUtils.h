#pragma once

#include <string>
#include <string_view>

namespace holms
{
/// The text rules the catalogue applies to scene and asset names.
class SceneNameUtils
{
public:
    /// `text` with every `from` (not empty) replaced by `to`, left to right.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
    {
        if (from.empty())
            return std::string(text);
        std::string result;
        size_t start = 0;
        for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start))
        {
            result.append(text.substr(start, at - start)).append(to);
            start = at + from.size();
        }
        return result.append(text.substr(start));
    }

    static bool StartsWith(std::string_view text, std::string_view prefix)
    {
        return text.starts_with(prefix);
    }
};

}  // namespace holms
