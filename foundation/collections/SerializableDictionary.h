#pragma once

// A dictionary that scene data stores as two parallel lists, `keys` and `values`. The live dictionary is
// rebuilt from the lists after every load and written back into them before every store.
//
// The live dictionary keeps its entries in the order they were added (a removal closes the gap), so the
// stored lists and every walk come out in a fixed order. Misuse is logged, never thrown:
// - adding a key that is already there logs "An item with the same key has already been added. Key: {0}"
//   and keeps the old value;
// - reading a missing key logs "The given key '{0}' was not present in the dictionary." and gives the
//   value type's default;
// - stored lists of different lengths log "there are {0} keys and {1} values after deserialization. Make
//   sure that both key and value types are serializable." and load nothing;
// - a key stored twice logs the duplicate-key error, keeps the first value and goes on loading the rest.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/collections/ItemTraits.h"

namespace holms
{
namespace serializable_dictionary_detail
{
void ReportDuplicateKey(const std::string& key);
void ReportMissingKey(const std::string& key);
void ReportLengthMismatch(std::size_t keyCount, std::size_t valueCount);
void ReportCopyOutOfRange(int index, std::size_t arrayLength, std::size_t count);
}  // namespace serializable_dictionary_detail

template <class K, class V>
class SerializableDictionary
{
public:
    using Entry = std::pair<K, V>;

    /// Adds the pair; false (and an error) when the key is already there.
    bool Add(const K& key, V value)
    {
        if (ContainsKey(key))
        {
            serializable_dictionary_detail::ReportDuplicateKey(ItemToString(key));
            return false;
        }
        index.emplace(key, dict.size());
        dict.emplace_back(key, std::move(value));
        return true;
    }

    bool ContainsKey(const K& key) const { return index.find(key) != index.end(); }

    /// The key's value; a missing key is an error and gives the default value.
    const V& operator[](const K& key) const
    {
        const auto found = index.find(key);
        if (found == index.end())
        {
            serializable_dictionary_detail::ReportMissingKey(ItemToString(key));
            static const V fallback{};
            return fallback;
        }
        return dict[found->second].second;
    }

    /// Replaces the key's value, or adds the pair.
    void Set(const K& key, V value)
    {
        const auto found = index.find(key);
        if (found == index.end())
        {
            index.emplace(key, dict.size());
            dict.emplace_back(key, std::move(value));
        }
        else
        {
            dict[found->second].second = std::move(value);
        }
    }

    /// One half of every entry, in entry order, for a range-for; valid while the dictionary is unchanged.
    /// (A plain iterator rather than `std::views::keys`, which clang 14 cannot build over libstdc++ 12.)
    template <std::size_t Half>
    class EntryView
    {
    public:
        class iterator
        {
        public:
            explicit iterator(typename std::vector<Entry>::const_iterator at) : at(at) {}
            const auto& operator*() const { return std::get<Half>(*at); }
            iterator& operator++()
            {
                ++at;
                return *this;
            }
            bool operator==(const iterator& other) const { return at == other.at; }

        private:
            typename std::vector<Entry>::const_iterator at;
        };

        explicit EntryView(const std::vector<Entry>& entries) : entries(&entries) {}
        iterator begin() const { return iterator(entries->begin()); }
        iterator end() const { return iterator(entries->end()); }
        std::size_t size() const { return entries->size(); }

    private:
        const std::vector<Entry>* entries;
    };

    /// Views of the keys and of the values, in entry order; valid while the dictionary is unchanged.
    EntryView<0> Keys() const { return EntryView<0>(dict); }
    EntryView<1> Values() const { return EntryView<1>(dict); }

    int Count() const { return static_cast<int>(dict.size()); }
    bool IsReadOnly() const { return false; }

    bool Add(const Entry& pair) { return Add(pair.first, pair.second); }

    void Clear()
    {
        dict.clear();
        index.clear();
    }

    /// Whether an entry has the pair's key and a value equal to the pair's.
    bool Contains(const Entry& pair) const
    {
        const auto found = index.find(pair.first);
        return found != index.end() && ItemEquals(dict[found->second].second, pair.second);
    }

    /// Writes the entries into `array` from `arrayIndex` on. When they do not fit, logs an error and writes
    /// nothing.
    void CopyTo(std::vector<Entry>& array, int arrayIndex) const
    {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < dict.size())
        {
            serializable_dictionary_detail::ReportCopyOutOfRange(arrayIndex, array.size(), dict.size());
            return;
        }
        std::copy(dict.begin(), dict.end(), array.begin() + arrayIndex);
    }

    /// Removes the pair's key, whatever its value.
    bool Remove(const Entry& pair) { return Remove(pair.first); }

    bool Remove(const K& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        const std::size_t removed = found->second;
        index.erase(found);
        dict.erase(dict.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t i = removed; i < dict.size(); ++i)
            index[dict[i].first] = i;
        return true;
    }

    /// The key's value into `value` and true, or false with `value` untouched.
    bool TryGetValue(const K& key, V& value) const
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        value = dict[found->second].second;
        return true;
    }

    /// The entries, in entry order.
    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }

    /// Runs before the data is stored: the lists become the live entries, in order.
    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        keys.reserve(dict.size());
        values.reserve(dict.size());
        for (const Entry& entry : dict)
        {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
    }

    /// Runs after the data is loaded: the live entries are rebuilt from the lists.
    void OnAfterDeserialize()
    {
        Clear();
        if (keys.size() != values.size())
        {
            serializable_dictionary_detail::ReportLengthMismatch(keys.size(), values.size());
            return;
        }
        for (std::size_t i = 0; i < keys.size(); ++i)
            Add(keys[i], values[i]);
    }

    template <class Visitor>
    void Fields(Visitor& v)
    {
        v("keys", keys);
        v("values", values);
    }

    std::vector<K> keys;
    std::vector<V> values;

private:
    /// The live dictionary, in entry order; `index` finds an entry by its key.
    std::vector<Entry> dict;
    std::unordered_map<K, std::size_t> index;
};

}  // namespace holms
