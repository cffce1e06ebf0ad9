#include "engine/text/TextUtils.h"

namespace engine
{
std::string ToLowerInvariant(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = ToLowerInvariant(c);
    return result;
}

std::string ToUpperInvariant(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = ToUpperInvariant(c);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (ToLowerInvariant(a[i]) != ToLowerInvariant(b[i]))
            return false;
    }
    return true;
}

std::string_view Trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

}  // namespace engine
