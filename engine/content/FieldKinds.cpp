#include "engine/content/FieldKinds.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace engine
{
namespace field_kinds
{
namespace
{
// Vectors whose items would take more than this are refused: no content comes near it, and a short
// hostile document ("[{},{},...]") must not expand into gigabytes.
constexpr std::size_t kMaxItemBytes = std::size_t{256} << 20;

// The smallest magnitude that rounds to infinity as a float: FLT_MAX plus half its last place. Below it
// a double converts to a finite float.
constexpr double kFloatOverflow = 3.4028235677973366e38;

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

std::string Describe(const Json& in)
{
    if (in.is_number_float())
        return fmt::format("{}", in.get<double>());
    if (in.is_number_integer())
        return in.is_number_unsigned() ? fmt::format("{}", in.get<std::uint64_t>())
                                       : fmt::format("{}", in.get<std::int64_t>());
    return std::string(JsonKindName(in));
}

// A whole double within [min, max + 1): the bounds are exact for every integer width, because max + 1
// is a power of two.
bool IsWholeInRange(double number, double min, double maxPlusOne)
{
    return number == std::trunc(number) && number >= min && number < maxPlusOne;
}

bool ReadNonFiniteName(const Json& in, double& out)
{
    const std::string& text = in.get_ref<const std::string&>();
    if (text == kNaN)
        out = std::numeric_limits<double>::quiet_NaN();
    else if (text == kInfinity)
        out = std::numeric_limits<double>::infinity();
    else if (text == kNegativeInfinity)
        out = -std::numeric_limits<double>::infinity();
    else
        return false;
    return true;
}

void WriteNonFinite(double value, Json& out)
{
    if (std::isnan(value))
        out = kNaN;
    else
        out = value > 0 ? kInfinity : kNegativeInfinity;
}
}  // namespace

void ReportWrongKind(const Json& in, std::string_view what, FieldContext& context)
{
    context.Error(fmt::format("expected {}, found {}", what, JsonKindName(in)));
}

bool CheckItemCount(std::size_t count, std::size_t itemSize, FieldContext& context)
{
    if (itemSize == 0 || count <= kMaxItemBytes / itemSize)
        return true;
    context.Error(fmt::format("{} items are more than a stored list may hold", count));
    return false;
}

bool ReadSigned(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out, FieldContext& context)
{
    if (in.is_number_unsigned())
    {
        const std::uint64_t number = in.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(max))
        {
            out = static_cast<std::int64_t>(number);
            return true;
        }
    }
    else if (in.is_number_integer())
    {
        const std::int64_t number = in.get<std::int64_t>();
        if (number >= min && number <= max)
        {
            out = number;
            return true;
        }
    }
    else if (in.is_number_float())
    {
        const double number = in.get<double>();
        if (number != std::trunc(number) || !std::isfinite(number))
        {
            context.Error(fmt::format("expected a whole number, found {}", Describe(in)));
            return false;
        }
        if (IsWholeInRange(number, static_cast<double>(min), static_cast<double>(max) + 1.0))
        {
            out = static_cast<std::int64_t>(number);
            return true;
        }
    }
    else
    {
        ReportWrongKind(in, "a whole number", context);
        return false;
    }
    context.Error(fmt::format("{} is out of range ({} to {})", Describe(in), min, max));
    return false;
}

bool ReadUnsigned(const Json& in, std::uint64_t max, std::uint64_t& out, FieldContext& context)
{
    if (in.is_number_unsigned())
    {
        const std::uint64_t number = in.get<std::uint64_t>();
        if (number <= max)
        {
            out = number;
            return true;
        }
    }
    else if (in.is_number_integer())
    {
        // A negative number: out of range below.
    }
    else if (in.is_number_float())
    {
        const double number = in.get<double>();
        if (number != std::trunc(number) || !std::isfinite(number))
        {
            context.Error(fmt::format("expected a whole number, found {}", Describe(in)));
            return false;
        }
        if (IsWholeInRange(number, 0.0, static_cast<double>(max) + 1.0))
        {
            out = static_cast<std::uint64_t>(number);
            return true;
        }
    }
    else
    {
        ReportWrongKind(in, "a whole number", context);
        return false;
    }
    context.Error(fmt::format("{} is out of range (0 to {})", Describe(in), max));
    return false;
}

bool ReadDouble(const Json& in, double& out, FieldContext& context)
{
    if (in.is_number())
    {
        out = in.get<double>();
        return true;
    }
    if (in.is_string() && ReadNonFiniteName(in, out))
        return true;
    if (in.is_string())
        context.Error(
            fmt::format("expected a number, found the string \"{}\"", in.get_ref<const std::string&>()));
    else
        ReportWrongKind(in, "a number", context);
    return false;
}

bool ReadFloat(const Json& in, float& out, FieldContext& context)
{
    double number = 0.0;
    if (!ReadDouble(in, number, context))
        return false;
    if (std::isfinite(number) && std::abs(number) >= kFloatOverflow)
    {
        context.Error(fmt::format("{} is out of range of a float", Describe(in)));
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

void WriteDouble(double value, Json& out)
{
    if (!std::isfinite(value))
    {
        WriteNonFinite(value, out);
        return;
    }
    // The JSON writer prints doubles in their shortest round-trip form.
    out = value;
}

void WriteFloat(float value, Json& out)
{
    if (!std::isfinite(value))
    {
        WriteNonFinite(value, out);
        return;
    }
    // Widened as it stands, 0.1f would print as 0.10000000149011612. Instead take the float's own
    // shortest text and store the double nearest to it: that double prints as the same short text, and
    // reading it back and narrowing gives the float again. Checked over every finite float: only
    // +-7.038531e-26 lose out to double rounding, and those keep their exact (longer) widened value.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text) - 1, value);
    *written.ptr = '\0';
    const double shortest = std::strtod(text, nullptr);
    out = static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace field_kinds

void FieldCodec<Quaternion>::Write(const Quaternion& value, Json& out, FieldContext&)
{
    out = Json::array();
    for (const float component : {value.x, value.y, value.z, value.w})
    {
        out.push_back(nullptr);
        field_kinds::WriteFloat(component, out.back());
    }
}

void FieldCodec<Quaternion>::Read(const Json& in, Quaternion& value, FieldContext& context)
{
    if (in.is_array() && in.size() == 3)
    {
        Vector3 degrees(0.0f);
        const std::size_t before = context.Errors().Count();
        ReadValue(in, degrees, context);
        if (context.Errors().Count() != before)
            return;
        if (!std::isfinite(degrees.x) || !std::isfinite(degrees.y) || !std::isfinite(degrees.z))
        {
            context.Error("Euler angles must be finite");
            return;
        }
        value = QuaternionFromEuler(degrees);
        return;
    }
    if (!in.is_array() && !in.is_object())
    {
        field_kinds::ReportWrongKind(in, "an array [x, y, z, w] or Euler degrees [x, y, z]", context);
        return;
    }
    std::array<float, 4> components{value.x, value.y, value.z, value.w};
    const std::size_t before = context.Errors().Count();
    field_kinds::ReadComponents(in, components, {"x", "y", "z", "w"}, context);
    if (context.Errors().Count() != before)
        return;
    const double lengthSquared =
        double(components[0]) * components[0] + double(components[1]) * components[1] +
        double(components[2]) * components[2] + double(components[3]) * components[3];
    if (!std::isfinite(lengthSquared) || lengthSquared == 0.0)
    {
        context.Error("not a rotation: its length is zero or not finite");
        return;
    }
    // Hand-typed rotations are rarely exactly unit length; a rotation must be. Scaled in double, so
    // that huge components cannot overflow on the way.
    const double scale = std::abs(lengthSquared - 1.0) > 1e-4 ? 1.0 / std::sqrt(lengthSquared) : 1.0;
    Quaternion result;
    result.x = static_cast<float>(components[0] * scale);
    result.y = static_cast<float>(components[1] * scale);
    result.z = static_cast<float>(components[2] * scale);
    result.w = static_cast<float>(components[3] * scale);
    value = result;
}

}  // namespace engine
