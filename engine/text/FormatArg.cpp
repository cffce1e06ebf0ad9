/*
 * Holds one format argument as a tagged value: each factory sets the kind and the one field that
 * kind uses, and `AppendTo` switches on the kind to read the same field back. Numbers go on to
 * `internal::AppendNumber` with the specifier, while the other kinds append their text directly. A
 * new kind needs both a factory and a case in the switch.
 */
#include "engine/text/FormatArg.h"

#include "engine/core/Object.h"
#include "engine/text/internal/NumberFormatter.h"

namespace engine
{
FormatArg FormatArg::Signed(int64_t value, int width)
{
    FormatArg arg;
    arg.kind = Kind::Signed;
    arg.signedValue = value;
    // The value is already widened to 64 bits, so its original size travels beside it: an `int8_t`
    // of -1 arrives as a 64-bit -1 with width 1.
    arg.byteWidth = width;
    return arg;
}

FormatArg FormatArg::Unsigned(uint64_t value, int width)
{
    FormatArg arg;
    arg.kind = Kind::Unsigned;
    arg.unsignedValue = value;
    arg.byteWidth = width;
    return arg;
}

FormatArg FormatArg::Single(float value)
{
    FormatArg arg;
    arg.kind = Kind::Single;
    // Float to double is exact, so the cast back in `AppendTo` recovers the same float.
    arg.floatingValue = value;
    return arg;
}

FormatArg FormatArg::Double(double value)
{
    FormatArg arg;
    arg.kind = Kind::Double;
    arg.floatingValue = value;
    return arg;
}

FormatArg FormatArg::Bool(bool value)
{
    FormatArg arg;
    arg.kind = Kind::Bool;
    arg.unsignedValue = value ? 1 : 0;
    return arg;
}

FormatArg FormatArg::Char(char value)
{
    FormatArg arg;
    arg.kind = Kind::Char;
    arg.signedValue = value;
    return arg;
}

FormatArg FormatArg::Borrowed(std::string_view text)
{
    FormatArg arg;
    arg.kind = Kind::Borrowed;
    // Only the view is stored, so the caller's characters must outlive this argument.
    arg.borrowed = text;
    return arg;
}

FormatArg FormatArg::Owned(std::string text)
{
    FormatArg arg;
    arg.kind = Kind::Owned;
    arg.owned = std::move(text);
    return arg;
}

// Only the numeric kinds can return false or write to `problem`; the rest ignore the specifier and
// succeed.
bool FormatArg::AppendTo(std::string& out, std::string_view specifier, std::string* problem) const
{
    using internal::NumberArg;
    switch (kind)
    {
        case Kind::Signed:
            return internal::AppendNumber(out, NumberArg::FromSigned(signedValue, byteWidth), specifier,
                                          problem);
        case Kind::Unsigned:
            return internal::AppendNumber(out, NumberArg::FromUnsigned(unsignedValue, byteWidth), specifier,
                                          problem);
        case Kind::Single:
            return internal::AppendNumber(out, NumberArg::FromSingle(static_cast<float>(floatingValue)),
                                          specifier, problem);
        case Kind::Double:
            return internal::AppendNumber(out, NumberArg::FromDouble(floatingValue), specifier, problem);
        case Kind::Bool:
            out.append(unsignedValue ? "True" : "False");
            return true;
        case Kind::Char:
            out.push_back(static_cast<char>(signedValue));
            return true;
        case Kind::Borrowed:
            out.append(borrowed);
            return true;
        case Kind::Owned:
            out.append(owned);
            return true;
    }
    // Reached only if `kind` holds none of the listed values; nothing is appended then.
    return true;
}

namespace format_detail
{
std::string ObjectText(const Object* object)
{
    return object ? object->GetName() : std::string();
}
}  // namespace format_detail

}  // namespace engine
