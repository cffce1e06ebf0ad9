#pragma once

// ListUtils, first half: indexing and picking, random choices and shuffles, conversions, array growth and
// removal, and dictionary operations. Include foundation/collections/ListUtils.h, which describes the shapes
// and the error rules.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/ItemTraits.h"

namespace holms
{
/// How two texts compare, with the values the platform gives these modes.
enum class StringComparison
{
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

namespace ListUtils
{
/// An indexable sequence with a count.
template <class L>
concept List = std::ranges::random_access_range<L> && std::ranges::sized_range<L>;

template <class R>
using ItemOf = std::ranges::range_value_t<R>;

namespace detail
{
/// Logs "{operation}: index {index} is out of range for a list of {count} items".
void ReportIndexOutOfRange(std::string_view operation, std::int64_t index, std::int64_t count);
/// The engine's shared integer draw over [min, max); 0 for an empty range.
int RandomRange(int min, int max);
bool TextEquals(std::string_view a, std::string_view b, StringComparison comparison);

template <class L>
int CountOf(const L& list)
{
    return static_cast<int>(std::ranges::size(list));
}
}  // namespace detail

// --- Indexing and picking (the list never changes) ------------------------------------------------------

template <List L>
bool IndexInRange(const L& list, int index)
{
    return index >= 0 && index < detail::CountOf(list);
}

/// The item at the index, or the default value when the index is outside the list (no error).
template <List L>
ItemOf<L> GetSafe(const L& list, int index)
{
    if (!IndexInRange(list, index))
        return ItemOf<L>{};
    return std::ranges::begin(list)[index];
}

/// The item at the index clamped into the list. An empty list has none: an error.
template <List L>
ItemOf<L> GetClamped(const L& list, int index)
{
    const int count = detail::CountOf(list);
    if (count == 0)
    {
        detail::ReportIndexOutOfRange("GetClamped", index, count);
        return ItemOf<L>{};
    }
    return std::ranges::begin(list)[std::clamp(index, 0, count - 1)];
}

/// The index wrapped into the list, negative indexes too; the index unchanged for an empty list.
template <List L>
int GetWrappedIndex(const L& list, int index)
{
    const int count = detail::CountOf(list);
    if (count == 0)
        return index;
    return ((index % count) + count) % count;
}

template <List L>
ItemOf<L> GetWrapped(const L& list, int index)
{
    const int count = detail::CountOf(list);
    if (count == 0)
    {
        detail::ReportIndexOutOfRange("GetWrapped", index, count);
        return ItemOf<L>{};
    }
    return std::ranges::begin(list)[GetWrappedIndex(list, index)];
}

template <List L>
ItemOf<L> Last(const L& list)
{
    const int count = detail::CountOf(list);
    if (count == 0)
    {
        detail::ReportIndexOutOfRange("Last", -1, count);
        return ItemOf<L>{};
    }
    return std::ranges::begin(list)[count - 1];
}

/// The first index whose item equals the item (default equality), -1 when none does.
template <List L>
int IndexOf(const L& list, const std::type_identity_t<ItemOf<L>>& item)
{
    const int count = detail::CountOf(list);
    for (int i = 0; i < count; ++i)
    {
        if (ItemEquals<ItemOf<L>>(std::ranges::begin(list)[i], item))
            return i;
    }
    return -1;
}

/// The first index whose text equals the text under the comparison, -1 when none does. The culture modes
/// follow the game's one fixed culture, so they compare as the ordinal modes do.
int IndexOf(const std::vector<std::string>& list, std::string_view text, StringComparison comparison);

/// `IndexOf`, with the count instead of -1 for an absent item.
template <List L>
int IndexOfOrLength(const L& list, const std::type_identity_t<ItemOf<L>>& item)
{
    const int index = IndexOf(list, item);
    return index < 0 ? detail::CountOf(list) : index;
}

/// How many characters of the text are the character.
int Count(std::string_view text, char character);

/// The number of items: a sized range's own count, any other sequence walked to its end.
template <std::ranges::range S>
int CountSize(S&& sequence)
{
    if constexpr (std::ranges::sized_range<S>)
    {
        return static_cast<int>(std::ranges::size(sequence));
    }
    else
    {
        int count = 0;
        for (auto it = std::ranges::begin(sequence); it != std::ranges::end(sequence); ++it)
            ++count;
        return count;
    }
}

/// Exchanges two items in place; an index outside the list is an error and changes nothing.
template <List L>
L& Swap(L& list, int indexA, int indexB)
{
    if (!IndexInRange(list, indexA) || !IndexInRange(list, indexB))
    {
        detail::ReportIndexOutOfRange("Swap", IndexInRange(list, indexA) ? indexB : indexA,
                                      detail::CountOf(list));
        return list;
    }
    auto first = std::ranges::begin(list);
    std::ranges::iter_swap(first + indexA, first + indexB);
    return list;
}

// --- Random choices and order --------------------------------------------------------------------------

/// A random index of the list; 0 for an empty list.
template <List L>
int RandomIndex(const L& list)
{
    return detail::RandomRange(0, detail::CountOf(list));
}

/// A random item; the default value (and no draw) for an empty list.
template <List L>
ItemOf<L> RandomItem(const L& list)
{
    const int count = detail::CountOf(list);
    if (count <= 0)
        return ItemOf<L>{};
    return std::ranges::begin(list)[detail::RandomRange(0, count)];
}

template <List L>
ItemOf<L> RandomItemOrNull(const L& list)
{
    return RandomItem(list);
}

/// A random item other than the one at the index, each equally likely; the default value for fewer than
/// two items. An index at or past the end never yields the last item.
template <List L>
ItemOf<L> RandomItemNotIndex(const L& list, std::uint32_t index)
{
    const int count = detail::CountOf(list);
    if (count < 2)
        return ItemOf<L>{};
    const int drawn = detail::RandomRange(0, count - 1);
    const bool skip = static_cast<std::uint32_t>(drawn) >= index;
    return std::ranges::begin(list)[skip ? drawn + 1 : drawn];
}

/// A random item other than the item (by its first index); any item when it is not in the list.
template <List L>
ItemOf<L> RandomItemNot(const L& list, const std::type_identity_t<ItemOf<L>>& item)
{
    const int index = IndexOf(list, item);
    if (index >= 0)
        return RandomItemNotIndex(list, static_cast<std::uint32_t>(index));
    return RandomItem(list);
}

/// Fisher-Yates from the back, drawing from the engine's shared generator.
template <List L>
void Shuffle(L& list)
{
    auto first = std::ranges::begin(list);
    int n = detail::CountOf(list);
    while (n > 1)
    {
        const int k = detail::RandomRange(0, n);
        --n;
        std::ranges::iter_swap(first + k, first + n);
    }
}

// --- Conversions (the source never changes) ------------------------------------------------------------

template <std::ranges::input_range S>
std::vector<ItemOf<S>> ToList(S&& sequence)
{
    std::vector<ItemOf<S>> list;
    if constexpr (std::ranges::sized_range<S>)
        list.reserve(std::ranges::size(sequence));
    for (auto&& item : sequence)
        list.push_back(item);
    return list;
}

template <std::ranges::input_range S>
std::vector<ItemOf<S>> ToShuffledList(S&& sequence)
{
    std::vector<ItemOf<S>> list = ToList(std::forward<S>(sequence));
    Shuffle(list);
    return list;
}

template <List L>
std::vector<ItemOf<L>> ToReversedArray(const L& list)
{
    return std::vector<ItemOf<L>>(std::ranges::rbegin(list), std::ranges::rend(list));
}

/// A comparer object: `Compare(a, b)` negative when a sorts before b.
template <class C, class T>
concept ComparerOf = requires(const C& comparer, const T& a, const T& b)
{
    {
        comparer.Compare(a, b)
        } -> std::convertible_to<int>;
};

/// A new sorted list. The sort is stable, which also keeps a comparer that is not a consistent order
/// from ever reading outside the list.
template <std::ranges::input_range S, class C>
requires ComparerOf<C, ItemOf<S>> std::vector<ItemOf<S>> ToSortedList(S&& sequence, const C& comparer)
{
    std::vector<ItemOf<S>> list = ToList(std::forward<S>(sequence));
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return comparer.Compare(a, b) < 0; });
    return list;
}

template <std::ranges::input_range S, class F>
requires(!ComparerOf<F, ItemOf<S>> &&
         std::is_invocable_r_v<int, const F&, const ItemOf<S>&, const ItemOf<S>&>)
    std::vector<ItemOf<S>> ToSortedList(S&& sequence, const F& comparison)
{
    std::vector<ItemOf<S>> list = ToList(std::forward<S>(sequence));
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
    return list;
}

// --- Array growth and removal ---------------------------------------------------------------------------

/// The array grown by `size` default items at the end. A negative size is an error: the array comes back
/// unchanged.
template <class T>
std::vector<T> AddSizeToArray(std::vector<T> array, int size = 1)
{
    if (size < 0)
    {
        detail::ReportIndexOutOfRange("AddSizeToArray", size, detail::CountOf(array));
        return array;
    }
    array.resize(array.size() + static_cast<std::size_t>(size));
    return array;
}

template <class T>
std::vector<T> AddItemToArray(std::vector<T> array, std::type_identity_t<T> item)
{
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array)
{
    return array;
}

/// The array itself when it holds at least `capacity` items, else grown to exactly `capacity`.
template <class T>
std::vector<T> EnsureArrayCapacity(std::vector<T> array, int capacity)
{
    if (capacity > detail::CountOf(array))
        array.resize(static_cast<std::size_t>(capacity));
    return array;
}

/// Copies the source's items into the target, reusing the target's storage when the lengths match.
template <class T>
void CopyToArray(const std::vector<T>& source, std::vector<T>& target)
{
    if (&source != &target)
        target.assign(source.begin(), source.end());
}

/// An absent source empties the target.
template <class T>
void CopyToArray(const std::vector<T>* source, std::vector<T>& target)
{
    if (!source)
    {
        target.clear();
        return;
    }
    CopyToArray(*source, target);
}

/// Writes the value into every slot and returns the same list.
template <List L>
L& Populate(L& array, const std::type_identity_t<ItemOf<L>>& value)
{
    std::ranges::fill(array, value);
    return array;
}

/// Appends the value `count` times (nothing for 0 or less).
template <class T>
void FillListWithValue(std::vector<T>& list, int count, const std::type_identity_t<T>& value)
{
    if (count > 0)
        list.insert(list.end(), static_cast<std::size_t>(count), value);
}

/// The array without every item for which the predicate holds, in order.
template <class T, class P>
requires std::predicate<const P&, const T&> std::vector<T> RemoveFromArray(std::vector<T> array,
                                                                           const P& predicate)
{
    std::erase_if(array, [&](const T& item) { return predicate(item); });
    return array;
}

/// The array without the first occurrence of the item (later equal items stay).
template <class T>
std::vector<T> RemoveFromArray(std::vector<T> array, const std::type_identity_t<T>& item)
{
    const int index = IndexOf(array, item);
    if (index >= 0)
        array.erase(array.begin() + index);
    return array;
}

/// The items of the array, in order, that are not in `remove` (default equality).
template <class T>
std::vector<T> RemoveFromArray(const std::vector<T>& array, const std::vector<T>& remove)
{
    std::vector<T> kept;
    kept.reserve(array.size());
    for (const T& item : array)
    {
        if (IndexOf(remove, item) < 0)
            kept.push_back(item);
    }
    return kept;
}

/// The array without the item at the index; an index outside it is an error and changes nothing.
template <class T>
std::vector<T> RemoveIndexFromArray(std::vector<T> array, int index)
{
    if (!IndexInRange(array, index))
    {
        detail::ReportIndexOutOfRange("RemoveIndexFromArray", index, detail::CountOf(array));
        return array;
    }
    array.erase(array.begin() + index);
    return array;
}

// --- Dictionaries ---------------------------------------------------------------------------------------

/// Replaces the key's value when the key is present, else adds the pair.
template <class D, class K, class V>
void AddOrReplace(D& dictionary, const K& key, V&& value)
{
    if constexpr (requires { dictionary.insert_or_assign(key, std::forward<V>(value)); })
        dictionary.insert_or_assign(key, std::forward<V>(value));
    else
        dictionary.Set(key, std::forward<V>(value));
}

namespace detail
{
template <class C, class T>
bool CollectionContains(const C& collection, const T& item)
{
    if constexpr (requires { collection.contains(item); })
        return collection.contains(item);
    else
    {
        for (const auto& each : collection)
        {
            if (ItemEquals<T>(each, item))
                return true;
        }
        return false;
    }
}

template <class C, class T>
void CollectionAdd(C& collection, const T& item)
{
    if constexpr (requires { collection.push_back(item); })
        collection.push_back(item);
    else
        collection.insert(item);
}
}  // namespace detail

/// Adds each item of the sequence that the collection does not hold at that moment, so a repeated item is
/// added once.
template <class C, std::ranges::input_range S>
void AddDisjoint(C& collection, S&& sequence)
{
    for (auto&& item : sequence)
    {
        const ItemOf<S>& value = item;
        if (!detail::CollectionContains(collection, value))
            detail::CollectionAdd(collection, value);
    }
}

/// The first dictionary's keys in its order, then the second's that are not among them yet.
template <std::ranges::input_range D1, std::ranges::input_range D2>
auto GetAllKeys(const D1& first, const D2& second)
{
    using Key = std::remove_cvref_t<decltype(std::ranges::begin(first)->first)>;
    std::vector<Key> keys;
    for (const auto& entry : first)
        keys.push_back(entry.first);
    // A plain loop rather than `second | std::views::keys`, which clang 14 cannot build over libstdc++ 12.
    for (const auto& entry : second)
    {
        if (!detail::CollectionContains(keys, entry.first))
            keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace ListUtils
}  // namespace holms
