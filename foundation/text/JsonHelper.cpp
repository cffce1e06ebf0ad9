/*
 * Holds the non-template half of the JSON converters: type checks, error logging, member reads and
 * the colour formats. The record walker in the header picks a converter by field type and turns a
 * false result into a field error, so the readers here report failure only by their return value.
 * A reader that fails leaves its target as it was.
 */
#include "foundation/text/JsonHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/text/TypeName.h"

namespace holms
{
bool VectorConverter::CanConvert(const std::type_info& type)
{
    return type == typeid(engine::Vector2) || type == typeid(engine::Vector3) ||
           type == typeid(engine::Vector4);
}

void VectorConverter::LogWrongType(bool writing, const std::type_info& type)
{
    engine::LogError(std::string(writing ? "Can only write Vector2,3,4. Not objects of type "
                                         : "Can only read Vector2,3,4. Not objects of type ") +
                     TypeName(type));
}

// Writes `value` only when the member exists and is a number. The vector reader calls it once per
// component and stops at the first false.
bool VectorConverter::ReadMember(const engine::Json& map, const char* name, float& value)
{
    if (!map.is_object())
        return false;
    const auto member = map.find(name);
    if (member == map.end() || !member->is_number())
        return false;
    value = member->get<float>();
    return true;
}

bool ColorConverter::CanConvert(const std::type_info& type)
{
    return type == typeid(engine::Color) || type == typeid(engine::Color32);
}

void ColorConverter::LogWrongType(bool writing, const std::type_info& type)
{
    engine::LogError(std::string(writing ? "Can only write Color and Color32. Not objects of type "
                                         : "Can only read Color and Color32. Not objects of type ") +
                     TypeName(type));
}

engine::Json ColorConverter::WriteJson(const engine::Color& value)
{
    engine::Json out = engine::Json::object();
    out["r"] = value.r;
    out["g"] = value.g;
    out["b"] = value.b;
    out["a"] = value.a;
    return out;
}

engine::Json ColorConverter::WriteJson(const engine::Color32& value)
{
    engine::Json out = engine::Json::object();
    // Widened to int so that the channel is stored as a plain whole number and not handled as a
    // character type.
    out["r"] = static_cast<int>(value.r);
    out["g"] = static_cast<int>(value.g);
    out["b"] = static_cast<int>(value.b);
    out["a"] = static_cast<int>(value.a);
    return out;
}

// All four members are required, alpha included. Channels are collected locally first, so a
// missing one cannot leave a half-read colour. Values are not clamped here: 2.5 stays 2.5.
bool ColorConverter::ReadJson(const engine::Json& map, engine::Color& value)
{
    if (!map.is_object())
        return false;
    float channels[4] = {};
    const char* const names[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i)
    {
        const auto member = map.find(names[i]);
        if (member == map.end() || !member->is_number())
            return false;
        channels[i] = member->get<float>();
    }
    value = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ColorConverter::ReadJson(const engine::Json& map, engine::Color32& value)
{
    // What this converter writes for an 8-bit colour is whole numbers 0..255, and those must read back
    // as the same colour; read through the float rule alone, 128 would clamp to 1 and come back as 255.
    // So whole-number members are taken as bytes, and any other numbers as float channels (clamped to
    // 0..1, times 255, truncated).
    if (map.is_object())
    {
        // One member that is missing or not whole ends the byte reading for the entire colour.
        // With r = 1 and g = 0.5 every channel follows the float rule, so r becomes 255; with four
        // whole numbers, 1 stays 1.
        bool bytes = true;
        int channels[4] = {};
        const char* const names[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4 && bytes; ++i)
        {
            const auto member = map.find(names[i]);
            bytes = member != map.end() && member->is_number_integer();
            // Clamped before narrowing, since a plain cast would wrap: 300 gives 255 instead of
            // 44.
            if (bytes)
                channels[i] = static_cast<int>(std::clamp<int64_t>(member->get<int64_t>(), 0, 255));
        }
        if (bytes)
        {
            value = engine::Color32(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                                    static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
            return true;
        }
    }
    engine::Color read;
    // `read` is a float colour, so this calls the other overload and does not recurse. Maps that
    // are not objects or lack a member are turned down there.
    if (!ReadJson(map, read))
        return false;
    auto channel = [](float c)
    {
        // `clamp` passes NaN through, and converting NaN to an integer is undefined, so it is
        // mapped to 0 first.
        if (std::isnan(c))
            return uint8_t{0};
        // Truncation, not rounding: 0.5 * 255 = 127.5 gives 127.
        return static_cast<uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f);
    };
    value = engine::Color32(channel(read.r), channel(read.g), channel(read.b), channel(read.a));
    return true;
}

bool JsonHelper::PrettyPrint()
{
    return engine::Application::IsDebugBuild();
}

// Called by `Deserialize` when the text does not parse or holds only null; errors in single fields
// take another path.
void JsonHelper::LogUnreadable(const std::type_info& type, const std::string& why)
{
    engine::LogError(engine::Format("JsonHelper: cannot read a {0}: {1}", TypeName(type), why));
}

}  // namespace holms
