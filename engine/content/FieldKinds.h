#pragma once

// The built-in value kinds of stored fields, each with one written form. Readers are forgiving where
// it is safe and report everything else (see FieldCodec.h for the contract).
//
// | kind                          | written as                     | also read from                       |
// |-------------------------------|--------------------------------|--------------------------------------|
// | bool                          | true / false                   |                                      |
// | integers, every width         | a whole number: 3              | a number with a zero fraction: 3.0   |
// | float, double                 | the shortest text that reads   | any number; "NaN", "Infinity",       |
// |                               | back to the same value: 0.1    | "-Infinity"                          |
// | float, double not finite      | "NaN", "Infinity", "-Infinity" |                                      |
// | std::string                   | a string (bad UTF-8 replaced)  |                                      |
// | enumerations                  | their number: 2                | their name, "High", when declared    |
// |                               |                                | with ENUM_NAMES                      |
// | std::vector<T>                | an array of T                  |                                      |
// | std::array<T, N>              | an array of exactly N T        |                                      |
// | std::optional<T>              | null when empty, else T        |                                      |
// | nested records (Fields)       | an object, fields in order     | members in any order                 |
// | Vector2, Vector3, Vector4,    | an array of numbers: [x, y, z] | an object {"x": , "y": , "z": }      |
// | Vector2Int, Vector3Int        |                                |                                      |
// | Quaternion                    | an array [x, y, z, w]          | Euler degrees [x, y, z] (applied Z,  |
// |                               |                                | X, Y); an object {"x","y","z","w"}   |
//
// Reading rules common to every kind:
// - A value of the wrong kind (a string for a number, 1.5 for an integer, 300 for an 8-bit integer, a
//   number beyond the float range) is reported and the field keeps its value. Vectors and quaternions
//   change wholly or not at all; so does a fixed array, when the text has the wrong number of items.
// - A std::vector takes the array's length; its items start from their defaults (T{}). An item of the
//   wrong kind is reported and stays at its default.
// - Items of a std::array and members of a nested record are overwritten in place, each on its own.
// - Lists, fixed arrays and optionals may be written from const values, unless they hold records
//   (whose before-store hooks need them mutable).
// - Quaternions read as four numbers are normalised when their length is off by more than a rounding
//   error; a zero or non-finite one is refused.

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/FieldJsonReader.h"
#include "engine/content/FieldJsonWriter.h"
#include "engine/math/MathTypes.h"

namespace engine
{
namespace field_kinds
{
// Non-template cores of the number kinds (FieldKinds.cpp). Each Read* reports and returns false when
// `in` is not a number of the right kind and range, leaving `out` untouched.
bool ReadSigned(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out, FieldContext& context);
bool ReadUnsigned(const Json& in, std::uint64_t max, std::uint64_t& out, FieldContext& context);
bool ReadDouble(const Json& in, double& out, FieldContext& context);
bool ReadFloat(const Json& in, float& out, FieldContext& context);
void WriteDouble(double value, Json& out);
void WriteFloat(float value, Json& out);

/// Reports "expected <what>, found <the kind of in>".
void ReportWrongKind(const Json& in, std::string_view what, FieldContext& context);

/// True when there is room for `count` items of `itemSize` bytes; reports otherwise. Guards against
/// small documents that would expand into enormous vectors.
bool CheckItemCount(std::size_t count, std::size_t itemSize, FieldContext& context);

/// Reads into a copy and keeps it only when the read reported nothing, so a value of a fixed shape
/// changes wholly or not at all.
template <class T, class Reader>
void ReadWhole(T& value, FieldContext& context, Reader&& read)
{
    T copy = value;
    const std::size_t before = context.Errors().Count();
    read(copy);
    if (context.Errors().Count() == before)
        value = std::move(copy);
}

/// Reads the numbers of a fixed-length array or of the named members of an object into `components`.
template <class Number, std::size_t N>
void ReadComponents(const Json& in, std::array<Number, N>& components,
                    const std::array<const char*, N>& names, FieldContext& context);
}  // namespace field_kinds

template <>
struct FieldCodec<bool>
{
    static void Write(bool value, Json& out, FieldContext&) { out = value; }
    static void Read(const Json& in, bool& value, FieldContext& context)
    {
        if (in.is_boolean())
            value = in.get<bool>();
        else
            field_kinds::ReportWrongKind(in, "true or false", context);
    }
};

template <std::integral T>
struct FieldCodec<T>
{
    static void Write(T value, Json& out, FieldContext&)
    {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    }
    static void Read(const Json& in, T& value, FieldContext& context)
    {
        if constexpr (std::is_signed_v<T>)
        {
            std::int64_t number = 0;
            if (field_kinds::ReadSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                        number, context))
                value = static_cast<T>(number);
        }
        else
        {
            std::uint64_t number = 0;
            if (field_kinds::ReadUnsigned(in, std::numeric_limits<T>::max(), number, context))
                value = static_cast<T>(number);
        }
    }
};

template <std::floating_point T>
struct FieldCodec<T>
{
    static void Write(T value, Json& out, FieldContext&)
    {
        if constexpr (std::is_same_v<T, float>)
            field_kinds::WriteFloat(value, out);
        else
            field_kinds::WriteDouble(static_cast<double>(value), out);
    }
    static void Read(const Json& in, T& value, FieldContext& context)
    {
        if constexpr (std::is_same_v<T, float>)
        {
            field_kinds::ReadFloat(in, value, context);
        }
        else
        {
            double number = 0.0;
            if (field_kinds::ReadDouble(in, number, context))
                value = static_cast<T>(number);
        }
    }
};

template <>
struct FieldCodec<std::string>
{
    static void Write(const std::string& value, Json& out, FieldContext&) { out = value; }
    static void Read(const Json& in, std::string& value, FieldContext& context)
    {
        if (in.is_string())
            value = in.get_ref<const std::string&>();
        else
            field_kinds::ReportWrongKind(in, "a string", context);
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E>
{
    using Underlying = std::underlying_type_t<E>;

    static void Write(E value, Json& out, FieldContext& context)
    {
        FieldCodec<Underlying>::Write(static_cast<Underlying>(value), out, context);
    }
    static void Read(const Json& in, E& value, FieldContext& context)
    {
        if (in.is_string())
        {
            ReadName(in.get_ref<const std::string&>(), value, context);
            return;
        }
        if (!in.is_number())
        {
            field_kinds::ReportWrongKind(in, HasEnumNames<E> ? "a number or a name" : "a number", context);
            return;
        }
        // Any number of the underlying type is accepted, named or not: flag sets combine values.
        Underlying number{};
        const std::size_t before = context.Errors().Count();
        FieldCodec<Underlying>::Read(in, number, context);
        if (context.Errors().Count() == before)
            value = static_cast<E>(number);
    }

private:
    static void ReadName(const std::string& name, E& value, FieldContext& context)
    {
        if constexpr (HasEnumNames<E>)
        {
            if (const std::optional<E> named = EnumFromName<E>(name))
            {
                value = *named;
                return;
            }
            std::string known;
            for (std::string_view each : EngineEnumNames(E{}).Names())
                known += (known.empty() ? "" : ", ") + std::string(each);
            context.Error("\"" + name + "\" is not one of the names " + known);
        }
        else
        {
            context.Error("\"" + name + "\" is a name, but this enumeration is read by number only");
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>>
{
    /// `Self` is the list, const or not.
    template <class Self>
    static void Write(Self& value, Json& out, FieldContext& context)
    {
        out = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            FieldPathScope scope(context, i);
            out.push_back(nullptr);
            if constexpr (std::is_same_v<T, bool>)
            {
                bool item = value[i];
                WriteValue(item, out.back(), context);
            }
            else
            {
                WriteValue(value[i], out.back(), context);
            }
        }
    }
    static void Read(const Json& in, std::vector<T>& value, FieldContext& context)
    {
        if (!in.is_array())
        {
            field_kinds::ReportWrongKind(in, "an array", context);
            return;
        }
        if (!field_kinds::CheckItemCount(in.size(), sizeof(T), context))
            return;
        std::vector<T> items;
        items.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
        {
            FieldPathScope scope(context, i);
            T item{};
            ReadValue(in[i], item, context);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>>
{
    template <class Self>
    static void Write(Self& value, Json& out, FieldContext& context)
    {
        out = Json::array();
        for (std::size_t i = 0; i < N; ++i)
        {
            FieldPathScope scope(context, i);
            out.push_back(nullptr);
            WriteValue(value[i], out.back(), context);
        }
    }
    static void Read(const Json& in, std::array<T, N>& value, FieldContext& context)
    {
        if (!in.is_array())
        {
            field_kinds::ReportWrongKind(in, "an array", context);
            return;
        }
        if (in.size() != N)
        {
            context.Error("expected " + std::to_string(N) + " items, found " + std::to_string(in.size()));
            return;
        }
        for (std::size_t i = 0; i < N; ++i)
        {
            FieldPathScope scope(context, i);
            ReadValue(in[i], value[i], context);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>>
{
    template <class Self>
    static void Write(Self& value, Json& out, FieldContext& context)
    {
        if (value)
            WriteValue(*value, out, context);
        else
            out = nullptr;
    }
    static void Read(const Json& in, std::optional<T>& value, FieldContext& context)
    {
        if (in.is_null())
        {
            value.reset();
            return;
        }
        if (value)
        {
            ReadValue(in, *value, context);
            return;
        }
        // An empty optional becomes a value only when the text holds one: a record from an object
        // (its own fields may still report), anything else from a value read without complaint.
        T item{};
        const std::size_t before = context.Errors().Count();
        ReadValue(in, item, context);
        bool keep = context.Errors().Count() == before;
        if constexpr (HasFields<T>)
            keep = keep || in.is_object();
        if (keep)
            value = std::move(item);
    }
};

template <HasFields T>
struct FieldCodec<T>
{
    static void Write(T& value, Json& out, FieldContext& context) { WriteRecord(value, out, context); }
    static void Read(const Json& in, T& value, FieldContext& context) { ReadRecord(in, value, context); }
};

template <glm::length_t N, class T, glm::qualifier Q>
requires std::is_arithmetic_v<T>
struct FieldCodec<glm::vec<N, T, Q>>
{
    static void Write(const glm::vec<N, T, Q>& value, Json& out, FieldContext& context)
    {
        out = Json::array();
        for (glm::length_t i = 0; i < N; ++i)
        {
            T component = value[i];
            out.push_back(nullptr);
            WriteValue(component, out.back(), context);
        }
    }
    static void Read(const Json& in, glm::vec<N, T, Q>& value, FieldContext& context)
    {
        static constexpr std::array<const char*, 4> kAllNames = {"x", "y", "z", "w"};
        std::array<const char*, N> names{};
        for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i)
            names[i] = kAllNames[i];
        std::array<T, N> components{};
        for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i)
            components[i] = value[static_cast<glm::length_t>(i)];
        field_kinds::ReadWhole(components, context,
                               [&](std::array<T, N>& copy)
                               { field_kinds::ReadComponents(in, copy, names, context); });
        for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i)
            value[static_cast<glm::length_t>(i)] = components[i];
    }
};

template <>
struct FieldCodec<Quaternion>
{
    static void Write(const Quaternion& value, Json& out, FieldContext& context);
    static void Read(const Json& in, Quaternion& value, FieldContext& context);
};

template <class Number, std::size_t N>
void field_kinds::ReadComponents(const Json& in, std::array<Number, N>& components,
                                 const std::array<const char*, N>& names, FieldContext& context)
{
    if (in.is_array())
    {
        if (in.size() != N)
        {
            context.Error("expected " + std::to_string(N) + " numbers, found " + std::to_string(in.size()) +
                          " items");
            return;
        }
        for (std::size_t i = 0; i < N; ++i)
        {
            FieldPathScope scope(context, i);
            ReadValue(in[i], components[i], context);
        }
        return;
    }
    if (in.is_object())
    {
        for (std::size_t i = 0; i < N; ++i)
        {
            FieldPathScope scope(context, std::string_view(names[i]));
            const auto member = in.find(std::string_view(names[i]));
            if (member == in.end())
                context.Error("missing");
            else
                ReadValue(*member, components[i], context);
        }
        return;
    }
    ReportWrongKind(in, "an array of " + std::to_string(N) + " numbers", context);
}

}  // namespace engine
