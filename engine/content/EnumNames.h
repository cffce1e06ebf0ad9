#pragma once

// Names of an enumeration's values, for readers that accept a value by name and for messages.
// Declare them once, at namespace scope next to the enumeration (after the class, for a nested one):
//
//     enum class GraphicsQuality { NotSet = -1, Low, Medium, High };
//     ENUM_NAMES(GraphicsQuality, NotSet, Low, Medium, High)
//
// The list need not be complete, and two names may share a value (the first names it).

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{
/// The values of an enumeration with their names, in the order they were declared.
template <class E>
class EnumNames
{
public:
    /// `list` is the declaration's value list as text ("A, B, C"): the macro's stringised arguments.
    EnumNames(std::span<const E> values, std::string_view list) : values(values.begin(), values.end())
    {
        while (!list.empty())
        {
            const std::size_t comma = list.find(',');
            std::string_view name = list.substr(0, comma);
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ')
                name.remove_suffix(1);
            names.push_back(name);
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        names.resize(this->values.size());
    }

    /// The first name of the value, or empty text when it has none.
    std::string_view NameOf(E value) const
    {
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            if (values[i] == value)
                return names[i];
        }
        return {};
    }

    /// The value of an exact (case-sensitive) name.
    std::optional<E> ValueOf(std::string_view name) const
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            if (names[i] == name)
                return values[i];
        }
        return std::nullopt;
    }

    const std::vector<std::string_view>& Names() const { return names; }

private:
    std::vector<E> values;
    std::vector<std::string_view> names;
};

/// An enumeration whose names were declared with ENUM_NAMES.
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E value)
{
    {
        EngineEnumNames(value)
        } -> std::same_as<const EnumNames<E>&>;
};

template <class E>
requires HasEnumNames<E> std::string_view EnumToName(E value)
{
    return EngineEnumNames(value).NameOf(value);
}

template <class E>
requires HasEnumNames<E> std::optional<E> EnumFromName(std::string_view name)
{
    return EngineEnumNames(E{}).ValueOf(name);
}

}  // namespace engine

/// Declares the names of an enumeration's values (see the top of this header). The function it defines
/// is found by argument-dependent lookup, so the macro goes in the enumeration's own namespace. It is a
/// template of the one type so that its body, and the name table's, are compiled only where names are
/// asked for: as a plain inline function every file that saw the declaration paid for both.
#define ENUM_NAMES(E, ...)                                                            \
    template <std::same_as<E> EnumType>                                               \
    const ::engine::EnumNames<EnumType>& EngineEnumNames(EnumType)                    \
    {                                                                                 \
        using enum E;                                                                 \
        static constexpr EnumType kValues[] = {__VA_ARGS__};                          \
        static const ::engine::EnumNames<EnumType> names(kValues, #__VA_ARGS__);      \
        return names;                                                                 \
    }
