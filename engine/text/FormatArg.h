#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberText.h"

namespace engine
{
class Object;

/// One argument of `Format`, reduced to the few kinds the formatter knows. Built by `MakeFormatArg`
/// from the caller's value; a text argument may point into the caller's string, so a `FormatArg` lives
/// only for the duration of the `Format` call that made it.
class FormatArg
{
public:
    enum class Kind
    {
        Signed,
        Unsigned,
        Single,
        Double,
        Bool,
        Char,
        /// Text that the caller owns (a string, a string view, a C string).
        Borrowed,
        /// Text made for the call (an object's name, a value's `ToString()`).
        Owned,
    };

    static FormatArg Signed(int64_t value, int byteWidth);
    static FormatArg Unsigned(uint64_t value, int byteWidth);
    static FormatArg Single(float value);
    static FormatArg Double(double value);
    static FormatArg Bool(bool value);
    static FormatArg Char(char value);
    static FormatArg Borrowed(std::string_view text);
    static FormatArg Owned(std::string text);

    Kind GetKind() const { return kind; }

    /// Appends the argument's text under a format specifier (the part after ':' in "{0:N3}"; numbers
    /// only, other kinds ignore it). Returns false, having appended the default text, when the
    /// specifier does not apply; `problem` then says why.
    bool AppendTo(std::string& out, std::string_view specifier, std::string* problem) const;

private:
    Kind kind = Kind::Borrowed;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    double floatingValue = 0.0;
    int byteWidth = 4;
    std::string_view borrowed;
    std::string owned;
};

namespace format_detail
{
template <class T>
concept HasMemberToString = requires(const T& value)
{
    {
        value.ToString()
        } -> std::convertible_to<std::string>;
};

// Found by argument-dependent lookup: game value types and engine types declare a free
// `ToString(const T&)` next to themselves. Classes and enumerations only, so that a pointer or a
// number never reaches the number overloads by a conversion.
template <class T>
concept HasFreeToString = (std::is_class_v<T> || std::is_enum_v<T>)&&requires(const T& value)
{
    {
        ToString(value)
        } -> std::convertible_to<std::string>;
};

template <class T>
concept IsObjectPointer = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>> &&
    std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>;

// A handle such as `Ref<T>`: anything whose `Get()` yields a pointer.
template <class T>
concept IsHandle = std::is_class_v<T> && requires(const T& value)
{
    {
        value.Get()
        } -> std::convertible_to<const volatile void*>;
};

template <class T>
inline constexpr bool kAlwaysFalse = false;

std::string ObjectText(const Object* object);
}  // namespace format_detail

/// The formatter's view of one value. Kinds, in the order they are tried: bool ("True"/"False"),
/// char, integers, float and double, texts, pointers (to a type with a `ToString()` member, else to
/// an engine object, which formats as its name; null is empty text), a member `ToString()`, a free
/// `ToString(value)` found by argument-dependent lookup, a handle (as what it resolves to). Anything
/// else does not compile.
template <class T>
FormatArg MakeFormatArg(const T& value)
{
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>)
        return FormatArg::Bool(value);
    else if constexpr (std::is_same_v<V, char>)
        return FormatArg::Char(value);
    else if constexpr (FormattableInteger<V>)
    {
        if constexpr (std::is_signed_v<V>)
            return FormatArg::Signed(static_cast<int64_t>(value), static_cast<int>(sizeof(V)));
        else
            return FormatArg::Unsigned(static_cast<uint64_t>(value), static_cast<int>(sizeof(V)));
    }
    else if constexpr (std::is_same_v<V, float>)
        return FormatArg::Single(value);
    else if constexpr (std::is_floating_point_v<V>)
        return FormatArg::Double(static_cast<double>(value));
    else if constexpr (std::is_same_v<V, std::nullptr_t>)
        return FormatArg::Borrowed({});
    else if constexpr (std::is_same_v<V, char*> || std::is_same_v<V, const char*>)
        return FormatArg::Borrowed(value ? std::string_view(value) : std::string_view());
    else if constexpr (std::is_convertible_v<const V&, std::string_view>)
        return FormatArg::Borrowed(std::string_view(value));
    else if constexpr (std::is_pointer_v<V>)
    {
        if constexpr (format_detail::HasMemberToString<std::remove_pointer_t<V>>)
            return FormatArg::Owned(value ? std::string(value->ToString()) : std::string());
        else if constexpr (format_detail::IsObjectPointer<V>)
            return FormatArg::Owned(format_detail::ObjectText(value));
        else
            static_assert(format_detail::kAlwaysFalse<V>,
                          "Format: a pointer formats only when it points to an engine object or to a type "
                          "with a ToString() member");
    }
    else if constexpr (format_detail::HasMemberToString<V>)
        return FormatArg::Owned(std::string(value.ToString()));
    else if constexpr (format_detail::HasFreeToString<V>)
        return FormatArg::Owned(std::string(ToString(value)));
    else if constexpr (format_detail::IsHandle<V>)
        return MakeFormatArg(value.Get());
    else if constexpr (std::is_enum_v<V>)
        static_assert(format_detail::kAlwaysFalse<V>,
                      "Format: declare ToString(EnumType) next to the enumeration so that it formats by "
                      "name, or cast it to a number");
    else
        static_assert(format_detail::kAlwaysFalse<V>,
                      "Format: this type has no text form; give it a ToString() member or a free "
                      "ToString(const T&) in its namespace");
}

}  // namespace engine
