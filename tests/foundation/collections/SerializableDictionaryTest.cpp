/*
 * Exercises a string-to-int dictionary that keeps its entries in insertion order, both directly
 * and through JSON, where it is stored as parallel lists of keys and values. Holder carries the
 * dictionary as one of its fields for the round trip, and KeysOf reads the key order back for
 * comparison. Bad stored data and misuse are reported as logged errors, so those tests open a
 * LogCapture before the faulty call.
 */
#include "foundation/collections/SerializableDictionary.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "foundation/collections/ListUtils.h"
#include "tests/support/LogCapture.h"

namespace
{
using engine::LogLevel;
using engine::test::LogCapture;
using Dictionary = holms::SerializableDictionary<std::string, int>;

/// A component-like record that stores a dictionary among its fields.
struct Holder
{
    // Hands each field to the visitor by reference under its stored name. The order of the calls
    // is the order in the JSON text, and changing a name here would stop existing text from
    // matching its field.
    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("table", table);
    }

    std::string name;
    Dictionary table;
};

// Collects the keys in iteration order, so comparing the result checks their order as well as
// their presence.
std::vector<std::string> KeysOf(const Dictionary& dictionary)
{
    std::vector<std::string> keys;
    for (const std::string& key : dictionary.Keys())
        keys.push_back(key);
    return keys;
}

TEST(SerializableDictionary, StoredAndLoadedBackKeepsItsEntriesInOrder)
{
    Holder holder;
    // The keys are added out of alphabetical order on purpose: a sorted container would give
    // alpha, mid, zeta and fail below.
    holder.table.Add("zeta", 1);
    holder.table.Add("alpha", 2);
    holder.table.Add("mid", 3);
    const std::string text = engine::ToJson(holder);
    // The exact text pins the stored layout, in which a key and its value share the same position
    // in their lists.
    EXPECT_EQ(text, R"({"name":"","table":{"keys":["zeta","alpha","mid"],"values":[1,2,3]}})");

    Holder loaded;
    ASSERT_TRUE(engine::FromJsonOverwrite(text, loaded));
    EXPECT_EQ(loaded.table.Count(), 3);
    EXPECT_EQ(KeysOf(loaded.table), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(loaded.table["alpha"], 2);
}

TEST(SerializableDictionary, ListsOfDifferentLengthsLoadNothing)
{
    LogCapture log;
    Holder loaded;
    // This entry must be gone after the load, which shows that loading clears the table even when
    // the new lists are rejected.
    loaded.table.Add("old", 9);
    // The load as a whole still succeeds; only the log tells that three keys and two values could
    // not be paired.
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"table":{"keys":["a","b","c"],"values":[1,2]}})", loaded));
    EXPECT_EQ(loaded.table.Count(), 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "there are 3 keys and 2 values after deserialization. Make sure that both key and "
                     "value types are serializable."))
        << log.Describe();
}

TEST(SerializableDictionary, ADuplicateStoredKeyKeepsTheFirstAndLoadsTheRest)
{
    // Regression: loading stopped at the first repeated key and dropped every pair after it.
    LogCapture log;
    Holder loaded;
    ASSERT_TRUE(
        engine::FromJsonOverwrite(R"({"table":{"keys":["a","b","a","c"],"values":[1,2,3,4]}})", loaded));
    // The second "a" at position 2 is skipped together with its value 3. "c" still gets 4, so
    // skipping a key must not shift the pairing of those after it.
    EXPECT_EQ(KeysOf(loaded.table), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(loaded.table["a"], 1);
    EXPECT_EQ(loaded.table["c"], 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An item with the same key has already been added. Key: a"))
        << log.Describe();
    // One repeated key gives one error.
    EXPECT_EQ(log.Count(), 1);
}

TEST(SerializableDictionary, MisuseIsLoggedAndLeavesTheEntries)
{
    Dictionary dictionary;
    EXPECT_TRUE(dictionary.Add("a", 1));
    LogCapture log;
    // Add refuses an existing key and keeps the old value, whereas Set overwrites it.
    EXPECT_FALSE(dictionary.Add("a", 2));
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_EQ(dictionary["missing"], 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An item with the same key has already been added. Key: a"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The given key 'missing' was not present in the dictionary."));
    // Reading "missing" gave the default 0 but inserted nothing, unlike operator[] of std::map.
    EXPECT_EQ(dictionary.Count(), 1);
}

TEST(SerializableDictionary, DictionaryOperations)
{
    Dictionary dictionary;
    dictionary.Set("a", 1);
    dictionary.Set("b", 2);
    // Overwriting keeps the entry in its first position, so "a" still comes before "b".
    dictionary.Set("a", 3);
    EXPECT_TRUE(dictionary.Add(std::pair<std::string, int>("c", 4)));
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(dictionary.IsReadOnly());

    int value = -1;
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 3);
    // Reset so that the check below can tell an untouched value from one overwritten with a
    // default.
    value = -1;
    EXPECT_FALSE(dictionary.TryGetValue("z", value));
    EXPECT_EQ(value, -1);

    EXPECT_TRUE(dictionary.Contains({"b", 2}));
    // A pair is contained only if its value matches too, though Remove below looks at the key
    // alone.
    EXPECT_FALSE(dictionary.Contains({"b", 5}));
    EXPECT_TRUE(holms::ListUtils::Contains(dictionary, std::pair<std::string, int>("b", 2)));

    // Removing a pair removes its key whatever the value.
    EXPECT_TRUE(dictionary.Remove(std::pair<std::string, int>("b", 99)));
    EXPECT_FALSE(dictionary.ContainsKey("b"));
    EXPECT_FALSE(dictionary.Remove("b"));
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"a", "c"}));
    // "c" stood behind the removed entry, so this read fails if removal leaves later keys pointing
    // at the wrong place.
    EXPECT_EQ(dictionary["c"], 4);

    std::vector<int> values;
    for (int v : dictionary.Values())
        values.push_back(v);
    EXPECT_EQ(values, (std::vector<int>{3, 4}));

    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
}

TEST(SerializableDictionary, WorksWithTheListUtilities)
{
    Dictionary first;
    Dictionary second;
    first.Add("x", 1);
    first.Add("y", 2);
    second.Add("y", 3);
    second.Add("z", 4);
    EXPECT_EQ(holms::ListUtils::GetAllKeys(first, second), (std::vector<std::string>{"x", "y", "z"}));
    holms::ListUtils::AddOrReplace(first, std::string("y"), 7);
    // A new key goes to the end, behind "y", which kept its position when its value was replaced.
    holms::ListUtils::AddOrReplace(first, std::string("w"), 8);
    EXPECT_EQ(first["y"], 7);
    EXPECT_EQ(KeysOf(first), (std::vector<std::string>{"x", "y", "w"}));
}

TEST(SerializableDictionary, CopyToWritesOnlyWhenTheEntriesFit)
{
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    std::vector<Dictionary::Entry> array(3);
    // Two entries from index 1 need slots 1 and 2, which just fit an array of three.
    dictionary.CopyTo(array, 1);
    EXPECT_EQ(array[1], (Dictionary::Entry{"a", 1}));
    EXPECT_EQ(array[2], (Dictionary::Entry{"b", 2}));

    LogCapture log;
    std::vector<Dictionary::Entry> small(2);
    // The same entries would need a length of three here. Nothing is written, not even the first
    // entry, which would have had room at index 1.
    dictionary.CopyTo(small, 1);
    // A negative start is refused as well, which accounts for the second error counted below.
    dictionary.CopyTo(small, -1);
    EXPECT_EQ(small, std::vector<Dictionary::Entry>(2));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CopyTo: 2 entries do not fit an array of 2 from index 1"))
        << log.Describe();
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
