#pragma once

// Records to and from JSON with the game's converters: vectors as {"x", "y", "z", "w"} objects and
// colours as {"r", "g", "b", "a"} objects (8-bit colours with whole numbers 0..255), at any depth of
// nested records and lists. Every other value takes the engine's stored-field form
// (engine/content/FieldKinds.h). Pretty-printed in development builds.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/content/FieldErrors.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace holms
{
namespace json_helper_detail
{
template <class T>
inline constexpr bool isVector = std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                                 std::is_same_v<T, engine::Vector4>;
template <class T>
inline constexpr bool isColor = std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32>;
template <class T>
struct IsList : std::false_type
{
};
template <class T>
struct IsList<std::vector<T>> : std::true_type
{
};
}  // namespace json_helper_detail

/// 2D, 3D and 4D vectors as objects of float members x, y, z, w (as far as the type has them).
class VectorConverter
{
public:
    static bool CanConvert(const std::type_info& type);
    /// Null, with a logged error, for a type that is not a vector.
    template <class T>
    static engine::Json WriteJson(const T& value);
    /// False, with a logged error, for a type that is not a vector or a map without the members.
    template <class T>
    static bool ReadJson(const engine::Json& map, T& value);

private:
    static void LogWrongType(bool writing, const std::type_info& type);
    static bool ReadMember(const engine::Json& map, const char* name, float& value);
};

/// Float colours as objects of float members r, g, b, a; 8-bit colours with whole numbers 0..255 (read
/// as floats and converted channel by channel: clamped to 0..1, times 255, truncated).
class ColorConverter
{
public:
    static bool CanConvert(const std::type_info& type);
    static engine::Json WriteJson(const engine::Color& value);
    static engine::Json WriteJson(const engine::Color32& value);
    template <class T>
    static engine::Json WriteJson(const T&)
    {
        LogWrongType(true, typeid(T));
        return nullptr;
    }
    static bool ReadJson(const engine::Json& map, engine::Color& value);
    static bool ReadJson(const engine::Json& map, engine::Color32& value);
    template <class T>
    static bool ReadJson(const engine::Json&, T&)
    {
        LogWrongType(false, typeid(T));
        return false;
    }

private:
    static void LogWrongType(bool writing, const std::type_info& type);
};

template <class T>
engine::Json VectorConverter::WriteJson(const T& value)
{
    if constexpr (json_helper_detail::isVector<T>)
    {
        static const char* const names[] = {"x", "y", "z", "w"};
        engine::Json out = engine::Json::object();
        for (int i = 0; i < T::length(); ++i)
            out[names[i]] = value[i];
        return out;
    }
    else
    {
        LogWrongType(true, typeid(T));
        return nullptr;
    }
}

template <class T>
bool VectorConverter::ReadJson(const engine::Json& map, T& value)
{
    if constexpr (json_helper_detail::isVector<T>)
    {
        static const char* const names[] = {"x", "y", "z", "w"};
        T read{};
        for (int i = 0; i < T::length(); ++i)
            if (!ReadMember(map, names[i], read[i]))
                return false;
        value = read;
        return true;
    }
    else
    {
        LogWrongType(false, typeid(T));
        return false;
    }
}

class JsonHelper
{
public:
    /// Whether texts are pretty-printed; on in development builds.
    static bool PrettyPrint();

    template <engine::HasFields T>
    static std::string Serialize(T& obj)
    {
        engine::FieldErrors errors;
        engine::FieldContext context(errors);
        engine::Json document;
        WriteValue(obj, document, context);
        if (!errors.Empty())
            engine::json_record::LogFieldErrors(errors);
        return engine::DumpJson(document, PrettyPrint());
    }

    /// The record read from the text, or none (with a logged error) when the text is not an object.
    template <engine::HasFields T>
    static std::optional<T> Deserialize(std::string_view json)
    {
        engine::Json document;
        std::string error;
        if (!engine::json_record::ParseRecordText(json, document, error) || document.is_null())
        {
            LogUnreadable(typeid(T), error.empty() ? "the text is empty" : error);
            return std::nullopt;
        }
        engine::FieldErrors errors;
        engine::FieldContext context(errors);
        T record{};
        ReadValue(document, record, context);
        if (!errors.Empty())
            engine::json_record::LogFieldErrors(errors);
        return record;
    }

    /// As `Deserialize`, or a new default record when that gives none.
    template <engine::HasFields T>
    static T DeserializeOrInstantiate(std::string_view json)
    {
        std::optional<T> record = Deserialize<T>(json);
        return record ? std::move(*record) : T{};
    }

private:
    static void LogUnreadable(const std::type_info& type, const std::string& why);

    class Writer
    {
    public:
        Writer(engine::Json& object, engine::FieldContext& context) : object(object), context(context) {}
        template <class F>
        void operator()(std::string_view name, F& value)
        {
            engine::FieldPathScope scope(context, name);
            WriteValue(value, object[std::string(name)], context);
        }

    private:
        engine::Json& object;
        engine::FieldContext& context;
    };

    class Reader
    {
    public:
        Reader(const engine::Json& object, engine::FieldContext& context) : object(object), context(context)
        {
        }
        template <class F>
        void operator()(std::string_view name, F& value)
        {
            const auto member = object.find(std::string(name));
            if (member == object.end())
                return;
            engine::FieldPathScope scope(context, name);
            ReadValue(*member, value, context);
        }

    private:
        const engine::Json& object;
        engine::FieldContext& context;
    };

    template <class F>
    static void WriteValue(F& value, engine::Json& out, engine::FieldContext& context)
    {
        using namespace json_helper_detail;
        if constexpr (isVector<F>)
            out = VectorConverter::WriteJson(value);
        else if constexpr (isColor<F>)
            out = ColorConverter::WriteJson(value);
        else if constexpr (IsList<F>::value)
        {
            out = engine::Json::array();
            for (auto& item : value)
            {
                out.push_back(nullptr);
                WriteValue(item, out.back(), context);
            }
        }
        else if constexpr (engine::HasFields<F>)
        {
            engine::CallBeforeSerialize(value);
            out = engine::Json::object();
            Writer writer(out, context);
            value.Fields(writer);
        }
        else
            engine::FieldCodec<F>::Write(value, out, context);
    }

    template <class F>
    static void ReadValue(const engine::Json& in, F& value, engine::FieldContext& context)
    {
        using namespace json_helper_detail;
        if constexpr (isVector<F>)
        {
            if (!VectorConverter::ReadJson(in, value))
                context.Error("expected an object with vector members");
        }
        else if constexpr (isColor<F>)
        {
            if (!ColorConverter::ReadJson(in, value))
                context.Error("expected an object with members r, g, b, a");
        }
        else if constexpr (IsList<F>::value)
        {
            if (!in.is_array())
            {
                context.Error("expected an array");
                return;
            }
            F items(in.size());
            for (size_t i = 0; i < in.size(); ++i)
                ReadValue(in[i], items[i], context);
            value = std::move(items);
        }
        else if constexpr (engine::HasFields<F>)
        {
            if (!in.is_object())
            {
                context.Error("expected an object");
                return;
            }
            Reader reader(in, context);
            value.Fields(reader);
            engine::CallAfterDeserialize(value);
        }
        else
            engine::FieldCodec<F>::Read(in, value, context);
    }
};

}  // namespace holms
