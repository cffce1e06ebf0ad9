#pragma once

// The default equality, hash code, order and text of an item, as the generic containers and list
// utilities use them when the caller gives no function of its own.
//
// - References (raw pointers, `engine::Ref`, smart pointers) and `std::optional` may be absent. Two absent
//   items are equal, an absent and a present one are not. Present references are equal when they name the
//   same object, or when the objects' own `Equals` says so. An absent item hashes to 0 and is written
//   "null"; a present one hashes and writes as its object does (an engine object by its instance id and
//   its name).
// - A type with a member `Equals(const T&)`, `GetHashCode()`, `CompareTo(const T&)` or `ToString()` (or a
//   free `ToString(const T&)` found by argument lookup) supplies its own; otherwise `==`, `<` and the
//   built-in rules below apply, and a type with no text form is written as its type's name.
// - Texts: numbers as the engine writes them (the shortest float text that reads back to the same value),
//   bool "True"/"False", an enumeration by its declared name, an engine object by its name, a vector as
//   "(1.00, 2.00)".
// - Numbers compare exactly. A float equals itself even when it is NaN, and NaN orders before every other
//   value, so sorting and searching stay consistent.
// - Hash codes are 32-bit and stable from run to run (none depends on an address except that of an object
//   that is not an engine object): an integer is its own hash, a float its bit pattern (with -0 hashed as
//   0, so that equal floats hash alike), a text its FNV-1a hash.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/content/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/text/NumberText.h"

namespace holms
{
namespace item_detail
{
template <class T>
struct PointerLike : std::false_type
{
};
template <class T>
struct PointerLike<T*> : std::true_type
{
};
template <class T>
struct PointerLike<engine::Ref<T>> : std::true_type
{
};
template <class T>
struct PointerLike<std::shared_ptr<T>> : std::true_type
{
};
template <class T, class D>
struct PointerLike<std::unique_ptr<T, D>> : std::true_type
{
};

template <class T>
struct OptionalLike : std::false_type
{
};
template <class T>
struct OptionalLike<std::optional<T>> : std::true_type
{
};

template <class T>
struct GlmVector : std::false_type
{
};
template <glm::length_t N, class T, glm::qualifier Q>
struct GlmVector<glm::vec<N, T, Q>> : std::true_type
{
};

}  // namespace item_detail

/// A reference item: absent when null.
template <class T>
concept ReferenceItem = item_detail::PointerLike<std::remove_cv_t<T>>::value;

template <class T>
concept OptionalItem = item_detail::OptionalLike<std::remove_cv_t<T>>::value;

template <class T>
concept HasEqualsMember = requires(const T& a, const T& b)
{
    {
        a.Equals(b)
        } -> std::convertible_to<bool>;
};

template <class T>
concept HasHashCodeMember = requires(const T& a)
{
    {
        a.GetHashCode()
        } -> std::convertible_to<std::int32_t>;
};

template <class T>
concept HasCompareToMember = requires(const T& a, const T& b)
{
    {
        a.CompareTo(b)
        } -> std::convertible_to<int>;
};

template <class T>
concept HasToStringMember = requires(const T& a)
{
    {
        a.ToString()
        } -> std::convertible_to<std::string>;
};

/// 32-bit hash codes of the built-in kinds.
std::int32_t FloatHashCode(float value);
std::int32_t DoubleHashCode(double value);
std::int32_t StringHashCode(std::string_view text);

/// Vectors as "(x, y)" and "(x, y, z)", two decimals a component.
template <glm::length_t N, class T, glm::qualifier Q>
std::string VectorToString(const glm::vec<N, T, Q>& vector);

namespace item_detail
{
template <class P>
const void* Address(const P& pointer)
{
    if constexpr (std::is_pointer_v<P>)
        return static_cast<const void*>(pointer);
    else
        return static_cast<const void*>(pointer.get());
}

// `Ref` spells its accessor `Get`, the standard pointers `get`.
template <class T>
const void* Address(const engine::Ref<T>& handle)
{
    return static_cast<const void*>(handle.Get());
}

template <class P>
auto* Pointee(const P& pointer)
{
    if constexpr (std::is_pointer_v<P>)
        return pointer;
    else
        return pointer.get();
}
template <class T>
T* Pointee(const engine::Ref<T>& handle)
{
    return handle.Get();
}

inline std::uint32_t Mix(std::uint32_t hash, std::int32_t value)
{
    return hash * 31u + static_cast<std::uint32_t>(value);
}
}  // namespace item_detail

template <class T>
bool IsAbsent(const T& item)
{
    if constexpr (ReferenceItem<T>)
        return item_detail::Address(item) == nullptr;
    else if constexpr (OptionalItem<T>)
        return !item.has_value();
    else
        return false;
}

template <class T>
bool ItemEquals(const T& a, const T& b)
{
    if constexpr (ReferenceItem<T>)
    {
        const auto* left = item_detail::Pointee(a);
        const auto* right = item_detail::Pointee(b);
        if (!left || !right || left == right)
            return left == right;
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(left)>>;
        if constexpr (HasEqualsMember<Target>)
            return left->Equals(*right);
        else
            return false;
    }
    else if constexpr (OptionalItem<T>)
    {
        if (!a.has_value() || !b.has_value())
            return a.has_value() == b.has_value();
        return ItemEquals(*a, *b);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    else if constexpr (HasEqualsMember<T>)
    {
        return a.Equals(b);
    }
    else
    {
        return a == b;
    }
}

template <class T>
std::int32_t ItemHashCode(const T& item)
{
    if constexpr (ReferenceItem<T>)
    {
        const auto* target = item_detail::Pointee(item);
        if (!target)
            return 0;
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(target)>>;
        if constexpr (HasHashCodeMember<Target>)
            return static_cast<std::int32_t>(target->GetHashCode());
        else if constexpr (std::is_polymorphic_v<Target>)
        {
            if (const auto* object = dynamic_cast<const engine::Object*>(target))
                return object->GetHashCode();
        }
        const auto address = reinterpret_cast<std::uintptr_t>(item_detail::Address(item));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(address ^ (address >> 32)));
    }
    else if constexpr (OptionalItem<T>)
    {
        return item.has_value() ? ItemHashCode(*item) : 0;
    }
    else if constexpr (HasHashCodeMember<T>)
    {
        return static_cast<std::int32_t>(item.GetHashCode());
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return item ? 1 : 0;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return ItemHashCode(static_cast<std::underlying_type_t<T>>(item));
    }
    else if constexpr (std::is_integral_v<T>)
    {
        if constexpr (sizeof(T) <= 4)
            return static_cast<std::int32_t>(item);
        else
        {
            const auto bits = static_cast<std::uint64_t>(item);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
        }
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return FloatHashCode(item);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        return DoubleHashCode(static_cast<double>(item));
    }
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        return StringHashCode(std::string_view(item));
    }
    else if constexpr (item_detail::GlmVector<T>::value)
    {
        std::uint32_t hash = 0;
        for (glm::length_t i = 0; i < T::length(); ++i)
            hash = item_detail::Mix(hash, ItemHashCode(item[i]));
        return static_cast<std::int32_t>(hash);
    }
    else if constexpr (std::is_same_v<T, engine::Quaternion>)
    {
        std::uint32_t hash = 0;
        for (float component : {item.x, item.y, item.z, item.w})
            hash = item_detail::Mix(hash, FloatHashCode(component));
        return static_cast<std::int32_t>(hash);
    }
    else
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<T>{}(item)));
    }
}

/// Natural order: negative when a sorts before b, 0 when they sort alike, positive after.
template <class T>
int ItemCompare(const T& a, const T& b)
{
    if constexpr (HasCompareToMember<T>)
    {
        return a.CompareTo(b);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    else
    {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

template <glm::length_t N, class T, glm::qualifier Q>
std::string VectorToString(const glm::vec<N, T, Q>& vector)
{
    std::string text = "(";
    for (glm::length_t i = 0; i < N; ++i)
    {
        if (i > 0)
            text += ", ";
        if constexpr (std::is_floating_point_v<T>)
            text += engine::ToString(static_cast<float>(vector[i]), "F2");
        else
            text += engine::ToString(vector[i]);
    }
    return text + ")";
}

template <class T>
concept HasFreeToString = requires(const T& a)
{
    {
        ToString(a)
        } -> std::convertible_to<std::string>;
};

template <class T>
std::string ItemToString(const T& item)
{
    if constexpr (ReferenceItem<T>)
    {
        const auto* target = item_detail::Pointee(item);
        if (!target)
            return "null";
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(target)>>;
        if constexpr (std::is_base_of_v<engine::Object, Target> && !HasToStringMember<Target>)
            return target->GetName();
        else
            return ItemToString(*target);
    }
    else if constexpr (OptionalItem<T>)
    {
        return item.has_value() ? ItemToString(*item) : std::string("null");
    }
    else if constexpr (HasToStringMember<T>)
    {
        return std::string(item.ToString());
    }
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        return std::string(std::string_view(item));
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return item ? "True" : "False";
    }
    else if constexpr (std::is_same_v<T, char>)
    {
        return std::string(1, item);
    }
    else if constexpr ((std::is_class_v<T> || std::is_enum_v<T>)&&HasFreeToString<T>)
    {
        return std::string(ToString(item));
    }
    else if constexpr (std::is_enum_v<T>)
    {
        if constexpr (engine::HasEnumNames<T>)
        {
            const std::string_view name = EngineEnumNames(item).NameOf(item);
            if (!name.empty())
                return std::string(name);
        }
        return ItemToString(static_cast<std::underlying_type_t<T>>(item));
    }
    else if constexpr (std::is_arithmetic_v<T>)
    {
        return engine::ToString(item);
    }
    else if constexpr (item_detail::GlmVector<T>::value)
    {
        return VectorToString(item);
    }
    else
    {
        // Like any object without a text form of its own, it is written as its type's name.
        return std::string(typeid(T).name());
    }
}

/// The default equality comparer: `ItemEquals` and `ItemHashCode`.
struct DefaultEqualityComparer
{
    template <class T>
    bool Equals(const T& a, const T& b) const
    {
        return ItemEquals(a, b);
    }
    template <class T>
    std::int32_t GetHashCode(const T& item) const
    {
        return ItemHashCode(item);
    }
};

}  // namespace holms
