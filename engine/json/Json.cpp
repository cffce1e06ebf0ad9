#include "engine/json/Json.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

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

// The members of one object being read, by key: a table of positions into the object's members, so that
// a member is added without comparing its key with every earlier one (nlohmann's own reader does, which
// takes about a minute over an object of 200,000 members). Small objects are searched directly.
class MemberIndex
{
public:
    // The member of `key`: the one already there, or a new null member added at the end.
    Json& Member(Json::object_t& members, Json::string_t&& key)
    {
        if (members.size() < kDirectSearchLimit)
        {
            for (auto& member : members)
            {
                if (member.first == key)
                    return member.second;
            }
            return Add(members, std::move(key));
        }
        if (slots.empty())
            Rebuild(members, kDirectSearchLimit * 4);
        std::size_t slot = SlotOf(key);
        for (; slots[slot] != 0; slot = (slot + 1) & (slots.size() - 1))
        {
            // (ordered_map's operator[] takes keys: the position goes through an iterator.)
            auto& member = *std::next(members.begin(), static_cast<std::ptrdiff_t>(slots[slot] - 1));
            if (member.first == key)
                return member.second;
        }
        slots[slot] = members.size() + 1;
        Json& added = Add(members, std::move(key));
        // Kept at most half full, so that a search ends soon at an empty slot.
        if (members.size() * 2 > slots.size())
            Rebuild(members, slots.size() * 2);
        return added;
    }

private:
    static constexpr std::size_t kDirectSearchLimit = 16;

    static Json& Add(Json::object_t& members, Json::string_t&& key)
    {
        // Straight onto the end: `Member` has found no member of this key.
        members.emplace_back(std::move(key), nullptr);
        return members.back().second;
    }

    std::size_t SlotOf(std::string_view key) const
    {
        return std::hash<std::string_view>{}(key) & (slots.size() - 1);
    }

    // `size` is a power of two.
    void Rebuild(const Json::object_t& members, std::size_t size)
    {
        slots.assign(size, 0);
        std::size_t position = 0;
        for (const auto& member : members)
        {
            std::size_t slot = SlotOf(member.first);
            while (slots[slot] != 0)
                slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = ++position;
        }
    }

    // Positions + 1 of members; 0 is an empty slot.
    std::vector<std::size_t> slots;
};

// Builds the document from the parser's events as nlohmann's own reader does (a later member of a key
// already in its object replaces the earlier one's value, in the earlier one's place), but finds an
// object's members through a `MemberIndex` while the object is read.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(Json& root) : root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t)
    {
        open.push_back(Open{Place(Json::value_t::object), {}});
        return true;
    }
    bool key(Json::string_t& key)
    {
        Open& object = open.back();
        member = &object.index.Member(*object.value->get_ptr<Json::object_t*>(), std::move(key));
        return true;
    }
    bool end_object()
    {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        open.push_back(Open{Place(Json::value_t::array), {}});
        return true;
    }
    bool end_array()
    {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& exception)
    {
        error = exception.what();
        return false;
    }

    std::string error;

private:
    // A container being read. Its place stays put while it is open: nothing is added to the containers
    // around it until it closes.
    struct Open
    {
        Json* value = nullptr;
        MemberIndex index;
    };

    template <class Value>
    bool Put(Value&& value)
    {
        Place(std::forward<Value>(value));
        return true;
    }

    // The value placed where the parser is: the root, the next element of an array, or the value of the
    // member whose key came last.
    template <class Value>
    Json* Place(Value&& value)
    {
        if (open.empty())
        {
            root = Json(std::forward<Value>(value));
            return &root;
        }
        Json& container = *open.back().value;
        if (container.is_array())
        {
            auto& elements = *container.get_ptr<Json::array_t*>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        *member = Json(std::forward<Value>(value));
        return member;
    }

    Json& root;
    std::vector<Open> open;
    Json* member = nullptr;
};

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
    if (text.size() > kMaxJsonTextBytes)
    {
        if (error)
            *error = fmt::format("the text is {} bytes long, more than a document may be ({} MiB)",
                                 text.size(), kMaxJsonTextBytes >> 20);
        return false;
    }
    // The library's reader takes a NUL byte for the end of the text, so "[1]\0xyz" would read as "[1]":
    // a file padded with zeros, or cut short after a failed write, would pass for whole. JSON holds no
    // NUL outside a string, nor inside one (control characters are escaped there).
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    {
        if (error)
        {
            const std::string_view before = text.substr(0, nul);
            const std::size_t lineStart = before.rfind('\n');
            const std::size_t line =
                static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
            const std::size_t column = lineStart == std::string_view::npos ? nul + 1 : nul - lineStart;
            *error = fmt::format("a NUL byte at line {}, column {}: JSON text holds none", line, column);
        }
        return false;
    }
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
        Json parsed;
        DocumentBuilder builder(parsed);
        if (!Json::sax_parse(text.begin(), text.end(), &builder))
        {
            if (error)
                *error = PlainParseError(builder.error);
            return false;
        }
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
