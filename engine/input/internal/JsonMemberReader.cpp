/*
 * Pulls typed members out of a parsed JSON object and turns each mismatch into a path and message
 * in the `errors` collector, so one pass can gather many faults. `ParseObject` comes first and
 * yields the root. The typed readers then look a member up through `Find`, check its kind and
 * write `out` only once the value has passed. `Member` and `Index` extend the path on the way
 * down.
 */
#include "engine/input/internal/JsonMemberReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace engine::internal
{
bool JsonMemberReader::ParseObject(std::string_view text, Json& root, FieldErrors& errors)
{
    std::string parseError;
    if (!ParseJson(text, root, &parseError))
    {
        errors.Add("", parseError);
        return false;
    }
    if (!root.is_object())
    {
        // `root` already holds the parsed value here, an array for instance, so go by the return
        // value; a syntax error leaves `root` as it was.
        errors.Add("", fmt::format("expected an object, found {}", JsonKindName(root)));
        return false;
    }
    return true;
}

void JsonMemberReader::CheckMembers(const Json& object, std::string_view path,
                                    std::initializer_list<std::string_view> allowed)
{
    // A value of another kind has no members to check and passes without an error.
    if (!object.is_object())
        return;
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            Error(Member(path, it.key()), "unknown member");
    }
}

bool JsonMemberReader::Int(const Json& object, std::string_view path, std::string_view key, int& out,
                           bool required)
{
    const Json* value = Find(object, path, key, required);
    if (!value)
        return false;
    // The library stores 2.0 and 1e3 as floats, so `ToInt` refuses them although they are whole.
    if (!ToInt(*value, out))
    {
        Error(Member(path, key), fmt::format("expected a whole number, found {}",
                                             value->is_number() ? "a number out of range or with a fraction"
                                                                : std::string(JsonKindName(*value))));
        return false;
    }
    return true;
}

bool JsonMemberReader::Float(const Json& object, std::string_view path, std::string_view key, float& out,
                             bool required)
{
    const Json* value = Find(object, path, key, required);
    if (!value)
        return false;
    if (!value->is_number())
    {
        Error(Member(path, key), fmt::format("expected a number, found {}", JsonKindName(*value)));
        return false;
    }
    const double number = value->get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but beyond the largest float,
    // about 3.4e38, and the cast would have no defined result.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
    {
        Error(Member(path, key), "the number is out of range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool JsonMemberReader::String(const Json& object, std::string_view path, std::string_view key,
                              std::string& out, bool required)
{
    const Json* value = Find(object, path, key, required);
    if (!value)
        return false;
    if (!value->is_string())
    {
        Error(Member(path, key), fmt::format("expected a string, found {}", JsonKindName(*value)));
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool JsonMemberReader::Bool(const Json& object, std::string_view path, std::string_view key, bool& out,
                            bool required)
{
    const Json* value = Find(object, path, key, required);
    if (!value)
        return false;
    if (!value->is_boolean())
    {
        Error(Member(path, key), fmt::format("expected true or false, found {}", JsonKindName(*value)));
        return false;
    }
    out = value->get<bool>();
    return true;
}

const Json* JsonMemberReader::Array(const Json& object, std::string_view path, std::string_view key,
                                    bool required)
{
    const Json* value = Find(object, path, key, required);
    if (!value)
        return nullptr;
    if (!value->is_array())
    {
        Error(Member(path, key), fmt::format("expected an array, found {}", JsonKindName(*value)));
        return nullptr;
    }
    return value;
}

std::string JsonMemberReader::Member(std::string_view path, std::string_view key)
{
    // A root member gets no leading dot: "events" stays "events", while "events[3]" and "value"
    // give "events[3].value".
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string JsonMemberReader::Index(std::string_view path, std::size_t index)
{
    return fmt::format("{}[{}]", path, index);
}

bool JsonMemberReader::ToInt(const Json& value, int& out)
{
    // Unsigned goes first because `is_number_integer` is true for it too. Read as int64_t,
    // 18446744073709551615 would wrap to -1 and pass the range check below.
    if (value.is_number_unsigned())
    {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer())
    {
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

// Null when the member is absent or `object` is not an object, with an error only if `required`. A
// member holding JSON null counts as found, so the typed readers report it as the wrong kind even
// when it is optional. The pointer leads into `object` and lasts no longer than that member.
const Json* JsonMemberReader::Find(const Json& object, std::string_view path, std::string_view key,
                                   bool required)
{
    if (object.is_object())
    {
        const auto it = object.find(std::string(key));
        if (it != object.end())
            return &*it;
    }
    if (required)
        Error(Member(path, key), "missing");
    return nullptr;
}

}  // namespace engine::internal
