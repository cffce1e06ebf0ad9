/*
 * Converts colours, rectangles, bounds, curves and gradients to and from JSON. Writers produce one
 * fixed form, while readers may accept several, such as hex text, an object or an array for a
 * colour. Problems go to the field context, with path scopes opened around members and items so
 * that a message points at the exact place. Small values are read as a whole through a copy or a
 * temporary, whereas curves and gradients apply each member separately. The helpers at the top do
 * the array, key-list and mode-name work that the codecs share.
 */
#include "engine/content/ValueCodecs.h"

#include "engine/math/ColorUtility.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine
{
namespace
{
using field_kinds::ReadWhole;
using field_kinds::ReportWrongKind;

// A name's position is the enum's numeric value, for writing and for reading, so the order must
// match the enum.
constexpr std::array<const char*, 3> kWrapModeNames = {"Clamp", "Loop", "PingPong"};
constexpr std::array<const char*, 2> kGradientModeNames = {"Blend", "Fixed"};

void WriteFloats(std::initializer_list<float> values, Json& out)
{
    out = Json::array();
    for (float value : values)
    {
        // A null placeholder is added first so that the float writer has a slot in the array to
        // fill.
        out.push_back(nullptr);
        field_kinds::WriteFloat(value, out.back());
    }
}

// Reads an array of numbers whose length is one of `lengths` into `numbers`; reports and returns false
// otherwise.
bool ReadFloatArray(const Json& in, std::initializer_list<size_t> lengths, std::vector<float>& numbers,
                    FieldContext& context, std::string_view what)
{
    if (!in.is_array())
    {
        ReportWrongKind(in, what, context);
        return false;
    }
    bool lengthOk = false;
    for (size_t length : lengths)
        lengthOk = lengthOk || in.size() == length;
    if (!lengthOk)
    {
        context.Error(fmt::format("expected {}, found {} items", what, in.size()));
        return false;
    }
    // Success is judged by whether the error count grew. This lets the loop go on past a bad item,
    // so one pass reports all the bad items, not just the first.
    const size_t before = context.Errors().Count();
    // Sized before reading, so on success the caller may index up to the length it asked for.
    numbers.assign(in.size(), 0.0f);
    for (size_t i = 0; i < in.size(); ++i)
    {
        FieldPathScope scope(context, i);
        field_kinds::ReadFloat(in[i], numbers[i], context);
    }
    return context.Errors().Count() == before;
}

// "#RRGGBB" or "#RRGGBBAA" into four bytes (alpha FF when left out).
std::optional<Color32> ParseHexColor(const std::string& text)
{
    Color32 bytes;
    if (!ColorUtility::TryParseHtmlString(text, bytes))
        return std::nullopt;
    return bytes;
}

template <class E, size_t N>
void WriteModeName(E value, const std::array<const char*, N>& names, Json& out)
{
    // A negative value turns into a huge index here, so it fails the range test and is written as
    // a number, as is one past the last name.
    const auto index = static_cast<size_t>(value);
    if (index < N)
        out = names[index];
    else
        out = static_cast<int64_t>(value);
}

// Accepts a name, matched exactly, or a number from 0 to N - 1: for wrap modes "Loop" and 1 mean
// the same. On an unknown name the value keeps what it had.
template <class E, size_t N>
void ReadModeName(const Json& in, E& value, const std::array<const char*, N>& names, FieldContext& context)
{
    if (in.is_string())
    {
        const std::string& text = in.get_ref<const std::string&>();
        for (size_t i = 0; i < N; ++i)
        {
            if (text == names[i])
            {
                value = static_cast<E>(i);
                return;
            }
        }
        // Builds the list for the message, for example "Clamp, Loop, PingPong"; the separator is
        // left out before the first name.
        std::string known;
        for (const char* name : names)
            known += (known.empty() ? "" : ", ") + std::string(name);
        context.Error(fmt::format("\"{}\" is not one of the names {}", text, known));
        return;
    }
    int64_t number = 0;
    if (field_kinds::ReadSigned(in, 0, static_cast<int64_t>(N) - 1, number, context))
        value = static_cast<E>(number);
}

bool ReadTangentMode(float number, TangentMode& mode, FieldContext& context)
{
    // Modes sit in an array of floats, so whole numbers must be checked for: 1.5 differs from its
    // truncated value, and NaN differs from everything, itself included. The range test must
    // precede the cast, because converting a float that does not fit an int is undefined.
    if (number != std::trunc(number) || number < 0.0f || number > 3.0f)
    {
        context.Error(
            fmt::format("{} is not a tangent mode (0 Free, 1 Smooth, 2 Linear, 3 Stepped)", number));
        return false;
    }
    mode = static_cast<TangentMode>(static_cast<int>(number));
    return true;
}

// A key has 2 numbers (time, value), 4 (with tangents) or 6 (with tangent modes too). One bad part
// rejects the key as a whole.
std::optional<Keyframe> ReadKey(const Json& in, FieldContext& context)
{
    std::vector<float> numbers;
    if (!ReadFloatArray(in, {2, 4, 6}, numbers, context, "a key [time, value, inTangent, outTangent]"))
        return std::nullopt;
    // Only the time is held to being finite here; the value and the tangents are not tested.
    if (!std::isfinite(numbers[0]))
    {
        context.Error("a key's time must be a finite number");
        return std::nullopt;
    }
    // With two numbers, the tangents and modes stay as this constructor sets them.
    Keyframe key(numbers[0], numbers[1]);
    if (numbers.size() >= 4)
    {
        key.inTangent = numbers[2];
        key.outTangent = numbers[3];
    }
    if (numbers.size() == 6)
    {
        // The scope names item 4, so that the error points at the mode and not at the whole key.
        // It closes before the one for item 5 opens; otherwise the two would nest.
        FieldPathScope left(context, size_t{4});
        if (!ReadTangentMode(numbers[4], key.leftTangentMode, context))
            return std::nullopt;
    }
    if (numbers.size() == 6)
    {
        FieldPathScope right(context, size_t{5});
        if (!ReadTangentMode(numbers[5], key.rightTangentMode, context))
            return std::nullopt;
    }
    return key;
}

// Reports every member of an object that is not one of `known`.
void ReportUnknownMembers(const Json& in, std::initializer_list<std::string_view> known,
                          FieldContext& context)
{
    // Each stranger gets its own error, under its own key, so several misspelt members show up in
    // one pass.
    for (const auto& [key, value] : in.items())
    {
        bool found = false;
        for (std::string_view name : known)
            found = found || key == name;
        if (!found)
        {
            FieldPathScope scope(context, key);
            context.Error("not a member of this kind of value");
        }
    }
}

// Null means the member is absent; a member that holds a JSON null still gives a pointer, and is
// left for the value's reader to judge.
const Json* Member(const Json& in, std::string_view name)
{
    const auto found = in.find(name);
    return found == in.end() ? nullptr : &*found;
}

// No list comes back only when the input is not an array or its length is refused. A key that
// fails is left out and the others are kept, so the result can be shorter than the input.
template <class Key, class ReadOne>
std::optional<std::vector<Key>> ReadKeyList(const Json& in, FieldContext& context, ReadOne&& readOne)
{
    if (!in.is_array())
    {
        ReportWrongKind(in, "an array of keys", context);
        return std::nullopt;
    }
    // The length is checked before memory is reserved for it.
    if (!field_kinds::CheckItemCount(in.size(), sizeof(Key), context))
        return std::nullopt;
    std::vector<Key> keys;
    keys.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i)
    {
        // The index is the position in the input, so messages stay right after earlier keys were
        // dropped.
        FieldPathScope scope(context, i);
        if (std::optional<Key> key = readOne(in[i], context))
            keys.push_back(*key);
    }
    return keys;
}
}  // namespace

// Color

void FieldCodec<Color>::Write(const Color& value, Json& out, FieldContext&)
{
    WriteFloats({value.r, value.g, value.b, value.a}, out);
}

void FieldCodec<Color>::Read(const Json& in, Color& value, FieldContext& context)
{
    // Hex text, an object with named channels and an array are all accepted. Writing uses the
    // array, which keeps the float channels rather than rounding them to bytes.
    if (in.is_string())
    {
        if (const std::optional<Color32> bytes = ParseHexColor(in.get_ref<const std::string&>()))
            value = ToColor(*bytes);
        else
            context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    if (in.is_object())
    {
        ReadWhole(value, context,
                  [&](Color& copy)
                  {
                      ReportUnknownMembers(in, {"r", "g", "b", "a"}, context);
                      std::array<float*, 4> channels = {&copy.r, &copy.g, &copy.b, &copy.a};
                      std::array<const char*, 4> names = {"r", "g", "b", "a"};
                      // Set before reading, so a left-out alpha means opaque and not the alpha the
                      // value had before.
                      copy.a = 1.0f;
                      for (size_t i = 0; i < 4; ++i)
                      {
                          FieldPathScope scope(context, std::string_view(names[i]));
                          if (const Json* member = Member(in, names[i]))
                              field_kinds::ReadFloat(*member, *channels[i], context);
                          else if (i < 3)
                              context.Error("missing");
                      }
                  });
        return;
    }
    std::vector<float> numbers;
    // The colour is assigned only if every number was read; three numbers give an alpha of 1.
    if (ReadFloatArray(in, {3, 4}, numbers, context, "a colour [r, g, b, a]"))
        value = Color(numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1.0f);
}

// Color32

void FieldCodec<Color32>::Write(const Color32& value, Json& out, FieldContext&)
{
    // Two hex digits per channel, alpha always included: 255, 128, 0, 255 becomes "#FF8000FF".
    out = fmt::format("#{:02X}{:02X}{:02X}{:02X}", value.r, value.g, value.b, value.a);
}

void FieldCodec<Color32>::Read(const Json& in, Color32& value, FieldContext& context)
{
    if (in.is_string())
    {
        if (const std::optional<Color32> bytes = ParseHexColor(in.get_ref<const std::string&>()))
            value = *bytes;
        else
            context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // The length is settled here, so the loop below cannot index past the four channels.
    if (!in.is_array() || (in.size() != 3 && in.size() != 4))
    {
        ReportWrongKind(in, "a colour \"#RRGGBBAA\"", context);
        return;
    }
    ReadWhole(value, context,
              [&](Color32& copy)
              {
                  std::array<uint8_t*, 4> channels = {&copy.r, &copy.g, &copy.b, &copy.a};
                  // Stays at 255 for a three-item array, since the loop stops at the input's
                  // length.
                  copy.a = 255;
                  for (size_t i = 0; i < in.size(); ++i)
                  {
                      FieldPathScope scope(context, i);
                      ReadValue(in[i], *channels[i], context);
                  }
              });
}

// Rect

void FieldCodec<Rect>::Write(const Rect& value, Json& out, FieldContext&)
{
    WriteFloats({value.x, value.y, value.width, value.height}, out);
}

void FieldCodec<Rect>::Read(const Json& in, Rect& value, FieldContext& context)
{
    // Starts from the present values, so a component that is not read goes back unchanged in the
    // unconditional assignment at the end.
    std::array<float, 4> numbers = {value.x, value.y, value.width, value.height};
    ReadWhole(numbers, context,
              [&](std::array<float, 4>& copy) {
                  field_kinds::ReadComponents(in, copy, {"x", "y", "width", "height"}, context);
              });
    value = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// Bounds

void FieldCodec<Bounds>::Write(const Bounds& value, Json& out, FieldContext& context)
{
    out = Json::object();
    WriteValue(value.center, out["center"], context);
    WriteValue(value.extents, out["extents"], context);
}

void FieldCodec<Bounds>::Read(const Json& in, Bounds& value, FieldContext& context)
{
    if (!in.is_object())
    {
        ReportWrongKind(in, "bounds {\"center\": [x, y, z], \"extents\": [x, y, z]}", context);
        return;
    }
    ReadWhole(
        value, context,
        [&](Bounds& copy)
        {
            ReportUnknownMembers(in, {"center", "extents"}, context);
            // Pairs each name with the part it fills, so both go through the same steps. Neither
            // may be left out, and if both are missing both are reported.
            for (auto [name, part] : {std::pair{"center", &copy.center}, std::pair{"extents", &copy.extents}})
            {
                FieldPathScope scope(context, std::string_view(name));
                if (const Json* member = Member(in, name))
                    ReadValue(*member, *part, context);
                else
                    context.Error("missing");
            }
        });
}

// AnimationCurve

void FieldCodec<AnimationCurve>::Write(const AnimationCurve& value, Json& out, FieldContext&)
{
    out = Json::object();
    // This reference is last used before the wrap modes are added to `out`, so it need not outlive
    // an insertion.
    Json& keys = out["keys"];
    keys = Json::array();
    for (const Keyframe& key : value.GetKeys())
    {
        keys.push_back(nullptr);
        // The short form is used only if both sides are Free. If just one differs, both modes are
        // written, because the reader takes 4 or 6 numbers but not 5.
        if (key.leftTangentMode == TangentMode::Free && key.rightTangentMode == TangentMode::Free)
        {
            WriteFloats({key.time, key.value, key.inTangent, key.outTangent}, keys.back());
        }
        else
        {
            WriteFloats({key.time, key.value, key.inTangent, key.outTangent,
                         static_cast<float>(key.leftTangentMode), static_cast<float>(key.rightTangentMode)},
                        keys.back());
        }
    }
    WriteModeName(value.preWrapMode, kWrapModeNames, out["preWrapMode"]);
    WriteModeName(value.postWrapMode, kWrapModeNames, out["postWrapMode"]);
}

void FieldCodec<AnimationCurve>::Read(const Json& in, AnimationCurve& value, FieldContext& context)
{
    if (!in.is_object())
    {
        ReportWrongKind(in, "a curve {\"keys\": [...]}", context);
        return;
    }
    // Members are applied one by one: a bad wrap mode does not discard the keys, and a member that
    // is absent leaves that part of the curve as it was.
    ReportUnknownMembers(in, {"keys", "preWrapMode", "postWrapMode"}, context);
    if (const Json* keys = Member(in, "keys"))
    {
        FieldPathScope scope(context, std::string_view("keys"));
        // An empty array gives an empty list, not a missing one, so it clears the keys. If some
        // keys were bad, the remaining ones are still set.
        if (auto read = ReadKeyList<Keyframe>(*keys, context, ReadKey))
            value.SetKeys(std::move(*read));
    }
    if (const Json* mode = Member(in, "preWrapMode"))
    {
        FieldPathScope scope(context, std::string_view("preWrapMode"));
        ReadModeName(*mode, value.preWrapMode, kWrapModeNames, context);
    }
    if (const Json* mode = Member(in, "postWrapMode"))
    {
        FieldPathScope scope(context, std::string_view("postWrapMode"));
        ReadModeName(*mode, value.postWrapMode, kWrapModeNames, context);
    }
}

// Gradient

void FieldCodec<Gradient>::Write(const Gradient& value, Json& out, FieldContext&)
{
    out = Json::object();
    // Filled completely before `alphaKeys` is added to `out`, so this reference is not used after
    // that insertion.
    Json& colorKeys = out["colorKeys"];
    colorKeys = Json::array();
    for (const GradientColorKey& key : value.GetColorKeys())
    {
        colorKeys.push_back(nullptr);
        // The colour's own alpha is not written, as transparency has its own list of keys; the
        // reader puts 1 in its place.
        WriteFloats({key.time, key.color.r, key.color.g, key.color.b}, colorKeys.back());
    }
    Json& alphaKeys = out["alphaKeys"];
    alphaKeys = Json::array();
    for (const GradientAlphaKey& key : value.GetAlphaKeys())
    {
        alphaKeys.push_back(nullptr);
        WriteFloats({key.time, key.alpha}, alphaKeys.back());
    }
    WriteModeName(value.mode, kGradientModeNames, out["mode"]);
}

void FieldCodec<Gradient>::Read(const Json& in, Gradient& value, FieldContext& context)
{
    if (!in.is_object())
    {
        ReportWrongKind(in, "a gradient {\"colorKeys\": [...], \"alphaKeys\": [...]}", context);
        return;
    }
    ReportUnknownMembers(in, {"colorKeys", "alphaKeys", "mode"}, context);
    // Refuses NaN only; an infinite time passes this test, unlike the time of a curve key.
    auto readTime = [](float time, FieldContext& context)
    {
        if (std::isnan(time))
            context.Error("a key's time must be a number");
        return !std::isnan(time);
    };
    if (const Json* keys = Member(in, "colorKeys"))
    {
        FieldPathScope scope(context, std::string_view("colorKeys"));
        auto read = ReadKeyList<GradientColorKey>(
            *keys, context,
            [&](const Json& item, FieldContext& context) -> std::optional<GradientColorKey>
            {
                std::vector<float> n;
                // The order matters: `n[0]` may be looked at only once the array is known to hold
                // its four numbers.
                if (!ReadFloatArray(item, {4}, n, context, "a colour key [time, r, g, b]") ||
                    !readTime(n[0], context))
                    return std::nullopt;
                // The file puts the time first but the constructor takes it last: [0.5, 1, 0, 0]
                // is red at time 0.5.
                return GradientColorKey(Color(n[1], n[2], n[3], 1.0f), n[0]);
            });
        if (read)
            value.SetColorKeys(std::move(*read));
    }
    if (const Json* keys = Member(in, "alphaKeys"))
    {
        FieldPathScope scope(context, std::string_view("alphaKeys"));
        auto read = ReadKeyList<GradientAlphaKey>(
            *keys, context,
            [&](const Json& item, FieldContext& context) -> std::optional<GradientAlphaKey>
            {
                std::vector<float> n;
                // Exactly two numbers are allowed, and again the length is checked before the time
                // is looked at.
                if (!ReadFloatArray(item, {2}, n, context, "an alpha key [time, alpha]") ||
                    !readTime(n[0], context))
                    return std::nullopt;
                return GradientAlphaKey(n[1], n[0]);
            });
        // Set apart from the colour keys, so a failure in one list does not hold back the other.
        if (read)
            value.SetAlphaKeys(std::move(*read));
    }
    if (const Json* mode = Member(in, "mode"))
    {
        FieldPathScope scope(context, std::string_view("mode"));
        // Without a "mode" member the gradient keeps the mode it already had.
        ReadModeName(*mode, value.mode, kGradientModeNames, context);
    }
}

}  // namespace engine
