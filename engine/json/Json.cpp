#include "engine/json/Json.h"

#include <fmt/format.h>

namespace engine
{
namespace
{
// What a walk over the text finds, skipping string contents. Malformed text is left for the parser to
// describe.
struct TextShape
{
    std::size_t deepest = 0;
    std::size_t containers = 0;
    std::size_t separators = 0;
    std::size_t strings = 0;
};

// Stops early once the nesting is past the limit.
TextShape ShapeOf(std::string_view text, std::size_t depthLimit)
{
    TextShape shape;
    std::size_t depth = 0;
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
            ++shape.strings;
        }
        else if (c == '[' || c == '{')
        {
            ++shape.containers;
            if (++depth > shape.deepest)
            {
                shape.deepest = depth;
                if (shape.deepest > depthLimit)
                    return shape;
            }
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            --depth;
        }
        else if (c == ',' || c == ':')
        {
            ++shape.separators;
        }
    }
    return shape;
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

// The sizes behind the estimate. Every value is a 16-byte slot in its container, which may have grown
// to twice what it holds; an object's member is a slot beside its key (a 32-byte string), so 96 bytes
// of room each. Every container and string is a heap block of its own (24 and 32 bytes, with the
// allocator's 16), and a string's text may be on the heap as well: within the text's own length.
constexpr std::size_t kBytesPerElement = 96;
constexpr std::size_t kBytesPerBlock = 64;

std::size_t Estimate(const TextShape& shape, std::size_t textSize)
{
    // Every element but the first of a container follows a separator (a member's value follows its
    // colon, the next member a comma), and the first ones are at most one per container.
    const std::size_t elements = shape.separators + shape.containers + 1;
    return elements * kBytesPerElement + (shape.containers + shape.strings) * kBytesPerBlock + textSize;
}
}  // namespace

std::size_t EstimateJsonDocumentBytes(std::string_view text)
{
    return Estimate(ShapeOf(text, static_cast<std::size_t>(-1)), text.size());
}

bool ParseJson(std::string_view text, Json& out, std::string* error, std::size_t maxDocumentBytes)
{
    const TextShape shape = ShapeOf(text, kMaxJsonDepth);
    if (shape.deepest > kMaxJsonDepth)
    {
        if (error)
            *error = fmt::format("nesting deeper than {} levels", kMaxJsonDepth);
        return false;
    }
    if (const std::size_t bytes = Estimate(shape, text.size()); bytes > maxDocumentBytes)
    {
        if (error)
            *error = fmt::format(
                "its {} values would take about {} MiB once read, more than a document may "
                "take ({} MiB)",
                shape.separators + shape.containers + 1, bytes >> 20, maxDocumentBytes >> 20);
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
