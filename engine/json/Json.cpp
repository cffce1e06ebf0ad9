#include "engine/json/Json.h"

#include <fmt/format.h>

namespace engine
{
namespace
{
// Finds how deep arrays and objects nest, skipping string contents. Stops early once past the limit.
// Malformed text is left for the parser to describe.
std::size_t NestingDepth(std::string_view text, std::size_t limit)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > deepest)
            {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            --depth;
        }
    }
    return deepest;
}

// nlohmann's texts start with "[json.exception.parse_error.101] parse error at ...": keep the part a
// reader can use.
std::string PlainParseError(std::string_view what)
{
    if (!what.empty() && what.front() == '[')
    {
        const std::size_t close = what.find("] ");
        if (close != std::string_view::npos)
            what.remove_prefix(close + 2);
    }
    return std::string(what);
}
}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string* error)
{
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth)
    {
        if (error)
            *error = fmt::format("nesting deeper than {} levels", kMaxJsonDepth);
        return false;
    }
    try
    {
        Json parsed = Json::parse(text.begin(), text.end());
        out = std::move(parsed);
        return true;
    }
    catch (const std::exception& exception)
    {
        if (error)
            *error = PlainParseError(exception.what());
        return false;
    }
}

std::string DumpJson(const Json& value, bool pretty)
{
    try
    {
        return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
    }
    catch (const std::exception&)
    {
        // Only allocation can fail here; an empty document is the least harmful answer.
        return {};
    }
}

std::string_view JsonKindName(const Json& value)
{
    switch (value.type())
    {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            break;
    }
    return "nothing";
}

}  // namespace engine
