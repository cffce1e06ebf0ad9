#pragma once

// ListUtils, second half: membership and equality, insertion into sorted lists and the merge of two,
// order-dependent hashing, printing, and adapters that turn plain functions into comparer objects.
// Include foundation/collections/ListUtils.h. None of these change their arguments, except InsertOrdered.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/ItemTraits.h"
#include "foundation/collections/ListAccess.h"

namespace holms
{
namespace ListUtils
{
/// How PrintList writes one item.
template <class T>
using CustomToString = std::function<std::string(const T&)>;

/// Negative when a sorts before b, 0 when equal, positive after.
template <class T>
using ComparisonFunc = std::function<int(const T&, const T&)>;

/// True when a and b count as equal.
template <class T>
using EqualityComparisonFunc = std::function<bool(const T&, const T&)>;

/// A comparer object whose `Compare` is the function.
template <class T>
class CustomComparer
{
public:
    explicit CustomComparer(ComparisonFunc<T> func) : func(std::move(func)) {}

    int Compare(const T& a, const T& b) const { return func(a, b); }

    ComparisonFunc<T> func;
};

/// An equality comparer whose `Equals` is the function. Every item hashes to 0, so a hashed container
/// using it keeps one bucket and decides membership by the function alone.
template <class T>
class CustomEqualityComparer
{
public:
    explicit CustomEqualityComparer(EqualityComparisonFunc<T> func) : func(std::move(func)) {}

    bool Equals(const T& a, const T& b) const { return func(a, b); }
    std::int32_t GetHashCode(const T&) const { return 0; }

    EqualityComparisonFunc<T> func;
};

/// An equality comparer object: `Equals(a, b)`.
template <class C, class T>
concept EqualityComparerOf = requires(const C& comparer, const T& a, const T& b)
{
    {
        comparer.Equals(a, b)
        } -> std::convertible_to<bool>;
};

// --- Membership and equality ----------------------------------------------------------------------------

/// Walks the sequence and stops at the first item equal to the item (default equality).
template <std::ranges::input_range S>
bool Contains(S&& sequence, const std::type_identity_t<ItemOf<S>>& item)
{
    for (auto&& each : sequence)
    {
        if (ItemEquals<ItemOf<S>>(each, item))
            return true;
    }
    return false;
}

/// The same with the comparer's `Equals(sequence item, item)`.
template <std::ranges::input_range S, class C>
requires EqualityComparerOf<C, ItemOf<S>>
bool Contains(S&& sequence, const std::type_identity_t<ItemOf<S>>& item, const C& comparer)
{
    for (auto&& each : sequence)
    {
        if (comparer.Equals(each, item))
            return true;
    }
    return false;
}

/// Same count and equal items at every index (default equality).
template <List L1, List L2>
bool ListEquals(const L1& a, const L2& b)
{
    const int count = detail::CountOf(a);
    if (count != detail::CountOf(b))
        return false;
    for (int i = 0; i < count; ++i)
    {
        if (!ItemEquals<ItemOf<L1>>(std::ranges::begin(a)[i], std::ranges::begin(b)[i]))
            return false;
    }
    return true;
}

/// Same number of items, and each sequence contains every item of the other. How often an item occurs is
/// not compared: [a, a, b] and [a, b, b] are equal.
template <std::ranges::forward_range S1, std::ranges::forward_range S2, class C>
requires EqualityComparerOf<C, ItemOf<S1>>
bool ScrambledEquals(const S1& a, const S2& b, const C& comparer)
{
    if (CountSize(a) != CountSize(b))
        return false;
    for (const auto& item : a)
    {
        if (!Contains(b, item, comparer))
            return false;
    }
    for (const auto& item : b)
    {
        if (!Contains(a, item, comparer))
            return false;
    }
    return true;
}

template <std::ranges::forward_range S1, std::ranges::forward_range S2>
bool ScrambledEquals(const S1& a, const S2& b)
{
    return ScrambledEquals(a, b, DefaultEqualityComparer{});
}

/// Either sequence may be absent: true only when both are.
template <std::ranges::forward_range S1, std::ranges::forward_range S2, class C>
requires EqualityComparerOf<C, ItemOf<S1>>
bool ScrambledEquals(const S1* a, const S2* b, const C& comparer)
{
    if (!a || !b)
        return !a && !b;
    return ScrambledEquals(*a, *b, comparer);
}

// --- Ordered insertion and merging ----------------------------------------------------------------------

namespace detail
{
/// The platform list's binary search: the index of an equal item the search meets, else the insertion
/// point that keeps the order.
template <class T, class Compare>
std::size_t OrderedInsertionIndex(const std::vector<T>& list, const T& item, const Compare& compare)
{
    int lo = 0;
    int hi = static_cast<int>(list.size()) - 1;
    while (lo <= hi)
    {
        const int mid = lo + (hi - lo) / 2;
        const int c = compare(list[static_cast<std::size_t>(mid)], item);
        if (c == 0)
            return static_cast<std::size_t>(mid);
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return static_cast<std::size_t>(lo);
}
}  // namespace detail

/// Inserts the item into a list sorted by the items' natural order, before an equal item the search meets.
template <class T>
void InsertOrdered(std::vector<T>& list, std::type_identity_t<T> item)
{
    const std::size_t index =
        detail::OrderedInsertionIndex(list, item, [](const T& a, const T& b) { return ItemCompare(a, b); });
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

template <class T, class C>
requires ComparerOf<C, T>
void InsertOrdered(std::vector<T>& list, std::type_identity_t<T> item, const C& comparer)
{
    const std::size_t index = detail::OrderedInsertionIndex(
        list, item, [&](const T& a, const T& b) { return static_cast<int>(comparer.Compare(a, b)); });
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

template <class T>
void InsertOrdered(std::vector<T>& list, std::type_identity_t<T> item,
                   ComparisonFunc<std::type_identity_t<T>> func)
{
    InsertOrdered(list, std::move(item), CustomComparer<T>(std::move(func)));
}

/// Merges two lists that are each sorted by the items' natural order (descending when
/// `sortedGreaterThan`). An item in both is taken once, from a; repeats inside one list stay.
template <class T>
std::vector<T> UnionSortedLists(const std::vector<T>& a, const std::vector<T>& b, bool sortedGreaterThan)
{
    std::vector<T> merged;
    merged.reserve(std::max(a.size(), b.size()));
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size())
    {
        if (i >= a.size())
        {
            merged.push_back(b[j++]);
            continue;
        }
        if (j >= b.size())
        {
            merged.push_back(a[i++]);
            continue;
        }
        int c = ItemCompare(a[i], b[j]);
        if (sortedGreaterThan)
            c = -c;
        if (c < 0)
        {
            merged.push_back(a[i++]);
        }
        else if (c == 0)
        {
            merged.push_back(a[i++]);
            ++j;
        }
        else
        {
            merged.push_back(b[j++]);
        }
    }
    return merged;
}

// --- Hashing, printing and text -------------------------------------------------------------------------

namespace detail
{
/// Logs that GetListHash met an absent item, which has no hash code of its own; it counts as 0.
void ReportAbsentHashItem(int index);
}  // namespace detail

/// Order-dependent hash: h = h * 31 + hash(item) for every item, in wrapping 32-bit arithmetic.
template <std::ranges::input_range S, class H>
requires std::is_invocable_r_v < std::int32_t, const H&, const ItemOf<S>
& > std::int32_t GetListHash(S&& sequence, const H& hash)
{
    std::uint32_t h = 0;
    for (const auto& item : sequence)
        h = h * 31u + static_cast<std::uint32_t>(static_cast<std::int32_t>(hash(item)));
    return static_cast<std::int32_t>(h);
}

/// The same with each item's own hash code. Items must be present: an absent one is an error (logged) and
/// counts as 0.
template <std::ranges::input_range S>
std::int32_t GetListHash(S&& sequence)
{
    int index = 0;
    return GetListHash(std::forward<S>(sequence),
                       [&index](const ItemOf<S>& item)
                       {
                           if (IsAbsent(item))
                               detail::ReportAbsentHashItem(index);
                           ++index;
                           return ItemHashCode(item);
                       });
}

/// 0 for an absent sequence.
template <std::ranges::input_range S, class H>
std::int32_t GetListHash(const S* sequence, const H& hash)
{
    return sequence ? GetListHash(*sequence, hash) : 0;
}

template <std::ranges::input_range S>
std::int32_t GetListHash(const S* sequence)
{
    return sequence ? GetListHash(*sequence) : 0;
}

/// The prefix, the items written by the function and joined by the separator, then the postfix.
template <std::ranges::input_range S>
std::string PrintList(S&& sequence, const CustomToString<std::type_identity_t<ItemOf<S>>>& toString,
                      std::string_view separator = ", ", std::string_view prefix = "[",
                      std::string_view postfix = "]")
{
    std::string text(prefix);
    bool first = true;
    for (const auto& item : sequence)
    {
        if (!first)
            text += separator;
        first = false;
        text += toString(item);
    }
    text += postfix;
    return text;
}

/// The same with each item's own text; an absent item is written "null".
template <std::ranges::input_range S>
std::string PrintList(S&& sequence, std::string_view separator = ", ", std::string_view prefix = "[",
                      std::string_view postfix = "]")
{
    return PrintList(
        std::forward<S>(sequence), [](const ItemOf<S>& item) { return ItemToString(item); }, separator,
        prefix, postfix);
}

/// "<null>" for an absent sequence.
template <std::ranges::input_range S>
std::string PrintList(const S* sequence, std::string_view separator = ", ", std::string_view prefix = "[",
                      std::string_view postfix = "]")
{
    return sequence ? PrintList(*sequence, separator, prefix, postfix) : std::string("<null>");
}

template <std::ranges::input_range S>
std::string PrintList(const S* sequence, const CustomToString<std::type_identity_t<ItemOf<S>>>& toString,
                      std::string_view separator = ", ", std::string_view prefix = "[",
                      std::string_view postfix = "]")
{
    return sequence ? PrintList(*sequence, toString, separator, prefix, postfix) : std::string("<null>");
}

/// The same with the item printer last, as some callers pass it.
template <std::ranges::input_range S>
std::string PrintList(S&& sequence, std::string_view separator, std::string_view prefix,
                      std::string_view postfix,
                      const CustomToString<std::type_identity_t<ItemOf<S>>>& toString)
{
    return PrintList(std::forward<S>(sequence), toString, separator, prefix, postfix);
}

/// A new dictionary with the same keys, each mapped to its value's text ("null" for an absent value).
template <std::ranges::input_range D>
std::map<std::string, std::string> ConvertStringObjectDictToStringString(const D& dictionary)
{
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : dictionary)
        texts.emplace(std::string(key), ItemToString(value));
    return texts;
}

}  // namespace ListUtils
}  // namespace holms
