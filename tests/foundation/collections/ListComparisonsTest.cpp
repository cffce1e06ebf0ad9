/*
 * Checks the list helpers that compare, order, merge, hash and print whole lists. Most of them
 * rest on how two items are compared or written as text: by the item's own Equals or ToString, by
 * identity for references to types without one, or by a function from the caller. Absent items and
 * absent lists run through the cases, because each helper has its own answer for them. Expected
 * results are given as literal lists, numbers or strings.
 */
#include "foundation/collections/ListUtils.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace
{
using namespace holms;

/// A reference item with value equality of its own, as a game type with an `Equals` override.
struct Named
{
    std::string name;
    // Lets two separate objects with the same name count as equal, also when lists hold pointers
    // to them.
    bool Equals(const Named& other) const { return name == other.name; }
    // The angle brackets show in printed results that this method supplied the text.
    std::string ToString() const { return "<" + name + ">"; }
};

TEST(ListComparisons, ContainsByDefaultEqualityOrAComparer)
{
    const std::vector<int> list = {1, 2, 3};
    EXPECT_TRUE(ListUtils::Contains(list, 2));
    EXPECT_FALSE(ListUtils::Contains(list, 4));

    // Two numbers are equal here when their remainders by 2 agree: 5 matches the 1 in the list,
    // while 4 matches neither 1 nor 3.
    const ListUtils::CustomEqualityComparer<int> sameParity([](const int& a, const int& b)
                                                            { return a % 2 == b % 2; });
    EXPECT_TRUE(ListUtils::Contains(std::vector<int>{1, 3}, 5, sameParity));
    EXPECT_FALSE(ListUtils::Contains(std::vector<int>{1, 3}, 4, sameParity));
    // The function says nothing about hashing, so every item gets the same code. Equal items must
    // share a hash code, and a constant is the one choice that holds for any equality.
    EXPECT_EQ(sameParity.GetHashCode(17), 0);

    int a = 0;
    const std::vector<int*> references = {&a, nullptr};
    EXPECT_TRUE(ListUtils::Contains(references, nullptr));
    EXPECT_FALSE(ListUtils::Contains(std::vector<int*>{&a}, nullptr));
}

TEST(ListComparisons, ListEqualsComparesIndexByIndex)
{
    Named a{"a"};
    Named otherA{"a"};
    Named b{"b"};
    // Pairs are compared position by position. Two absent items are equal, an absent one never
    // equals a present one, and lists of different length differ.
    struct Case
    {
        const char* name;
        std::vector<const Named*> first;
        std::vector<const Named*> second;
        bool equal;
    };
    const Case cases[] = {
        {"same items with absent ones", {&a, nullptr}, {&a, nullptr}, true},
        {"absent against present", {nullptr}, {&b}, false},
        {"different counts", {&a}, {&a, &b}, false},
        {"references use their objects' Equals", {&a}, {&otherA}, true},
        {"both empty", {}, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListUtils::ListEquals(c.first, c.second), c.equal);
    }

    // References to objects without an Equals of their own compare by identity.
    int x = 1;
    // Equal in value to x but at another address, so pointers to the two are different items.
    int sameValueAsX = 1;
    EXPECT_FALSE(ListUtils::ListEquals(std::vector<int*>{&x}, std::vector<int*>{&sameValueAsX}));
    EXPECT_TRUE(ListUtils::ListEquals(std::vector<int*>{&x}, std::vector<int*>{&x}));

    // Values use their own Equals.
    EXPECT_TRUE(ListUtils::ListEquals(std::vector<Named>{a}, std::vector<Named>{otherA}));
    // Two empty optionals at the same index count as equal.
    EXPECT_TRUE(ListUtils::ListEquals(std::vector<std::optional<int>>{std::nullopt, 1},
                                      std::vector<std::optional<int>>{std::nullopt, 1}));
}

TEST(ListComparisons, ScrambledEqualsIgnoresOrderAndRepeats)
{
    // All three have three items. The first two hold the same letters in different numbers, and
    // the third brings in a letter the first does not have.
    const std::vector<char> aab = {'a', 'a', 'b'};
    const std::vector<char> abb = {'a', 'b', 'b'};
    const std::vector<char> abc = {'a', 'b', 'c'};
    EXPECT_TRUE(ListUtils::ScrambledEquals(aab, abb));
    EXPECT_FALSE(ListUtils::ScrambledEquals(aab, abc));
    // The same letters but three items against two: the lengths must agree even though repeats are
    // otherwise ignored.
    EXPECT_FALSE(ListUtils::ScrambledEquals(aab, std::vector<char>{'a', 'b'}));
    EXPECT_TRUE(ListUtils::ScrambledEquals(std::vector<char>{}, std::vector<char>{}));

    const DefaultEqualityComparer byDefault;
    // The pointer form accepts an absent list: two absent lists are equal, and an absent one
    // differs from a present one.
    const std::vector<char>* none = nullptr;
    EXPECT_TRUE(ListUtils::ScrambledEquals(none, none, byDefault));
    EXPECT_FALSE(ListUtils::ScrambledEquals(&aab, none, byDefault));
    EXPECT_FALSE(ListUtils::ScrambledEquals(none, &aab, byDefault));
    EXPECT_TRUE(ListUtils::ScrambledEquals(&aab, &abb, byDefault));

    // The comparer has to be used for the match in place of the default, by which 'A' and 'a'
    // would differ.
    const ListUtils::CustomEqualityComparer<char> ignoreCase([](const char& x, const char& y)
                                                             { return std::tolower(x) == std::tolower(y); });
    EXPECT_TRUE(
        ListUtils::ScrambledEquals(std::vector<char>{'A', 'b'}, std::vector<char>{'B', 'a'}, ignoreCase));
}

TEST(ListComparisons, InsertOrderedFindsThePlaceByBinarySearch)
{
    // The list must already be in order, since a binary search relies on it. The inserts below
    // cover the middle, both ends and an empty list.
    std::vector<int> list = {1, 3, 5, 7};
    ListUtils::InsertOrdered(list, 4);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 4, 5, 7}));
    ListUtils::InsertOrdered(list, 0);
    ListUtils::InsertOrdered(list, 9);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 3, 4, 5, 7, 9}));

    std::vector<int> empty;
    ListUtils::InsertOrdered(empty, 4);
    EXPECT_EQ(empty, (std::vector<int>{4}));
}

TEST(ListComparisons, InsertOrderedGoesBeforeTheEqualItemTheSearchMeets)
{
    // Items are (key, tag); the comparer looks only at the key.
    using Item = std::pair<int, char>;
    // The sign of the difference gives the order and 0 means equal. The tag is left out, so it
    // shows where among equal keys an item went.
    const auto byKey = [](const Item& a, const Item& b) { return a.first - b.first; };
    std::vector<Item> list = {{1, 'a'}, {2, 'b'}, {2, 'c'}, {2, 'd'}, {3, 'e'}};
    // lo 0, hi 4: mid 2 is {2, 'c'}, equal, so the new item goes in at 2.
    ListUtils::InsertOrdered(list, Item{2, 'x'}, ListUtils::ComparisonFunc<Item>(byKey));
    // The new item takes index 2 and moves {2, 'c'} to index 3. It lands among the equal items,
    // neither before nor after all of them.
    EXPECT_EQ(list[2], (Item{2, 'x'}));
    EXPECT_EQ(list[3], (Item{2, 'c'}));

    std::vector<Item> byComparer = {{1, 'a'}, {5, 'b'}};
    // The same comparison wrapped in a comparer object: 3 goes between 1 and 5.
    ListUtils::InsertOrdered(byComparer, Item{3, 'z'}, ListUtils::CustomComparer<Item>(byKey));
    EXPECT_EQ(byComparer[1], (Item{3, 'z'}));
}

TEST(ListComparisons, UnionSortedListsMergesAndTakesCommonItemsOnce)
{
    // Both lists must be sorted in the direction given by the flag. An item found at the head of
    // both is taken once and uses up one from each: for {1, 1} and {1} the first pair gives a
    // single 1, and the 1 left in the first list follows, so the result is {1, 1}.
    struct Case
    {
        std::vector<int> a;
        std::vector<int> b;
        bool descending;
        std::vector<int> merged;
    };
    const Case cases[] = {
        {{1, 3, 5}, {2, 3, 6}, false, {1, 2, 3, 5, 6}},
        {{1, 1}, {1}, false, {1, 1}},
        {{5, 3, 1}, {6, 3, 2}, true, {6, 5, 3, 2, 1}},
        {{}, {2, 4}, false, {2, 4}},
        {{2, 4}, {}, false, {2, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " with " + ::testing::PrintToString(c.b));
        EXPECT_EQ(ListUtils::UnionSortedLists(c.a, c.b, c.descending), c.merged);
    }
}

TEST(ListComparisons, GetListHashIsOrderDependent)
{
    const auto identity = [](const int& v) { return v; };
    // The hash starts at 0 and is multiplied by 31 before each item is added: 1 * 31 + 2 = 33,
    // while the reverse order gives 2 * 31 + 1 = 63.
    EXPECT_EQ(ListUtils::GetListHash(std::vector<int>{1, 2}, identity), 33);
    EXPECT_EQ(ListUtils::GetListHash(std::vector<int>{2, 1}, identity), 63);
    EXPECT_EQ(ListUtils::GetListHash(std::vector<int>{}, identity), 0);
    // An absent list hashes to 0, the same as an empty one.
    EXPECT_EQ(ListUtils::GetListHash(static_cast<const std::vector<int>*>(nullptr), identity), 0);
    EXPECT_EQ(ListUtils::GetListHash(static_cast<const std::vector<int>*>(nullptr)), 0);

    // Own hash codes of integers are the integers; the arithmetic wraps at 32 bits.
    EXPECT_EQ(ListUtils::GetListHash(std::vector<int>{1, 2}), 33);
    const std::vector<int> large = {0x7fffffff, 0x7fffffff};
    // Computed unsigned, because signed overflow is undefined in C++. The sum is 0x7fffffff * 32,
    // which leaves -32 when cut to 32 signed bits.
    const std::uint32_t expected = 0x7fffffffu * 31u + 0x7fffffffu;
    EXPECT_EQ(ListUtils::GetListHash(large), static_cast<std::int32_t>(expected));
}

TEST(ListComparisons, GetListHashOfAnAbsentItemIsAnError)
{
    int a = 0;
    const std::vector<int*> references = {&a, nullptr};
    engine::test::LogCapture log;
    const std::int32_t hash = ListUtils::GetListHash(references);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GetListHash: the item at index 1 is absent and has no hash code"))
        << log.Describe();
    // The absent item still takes its turn: the hash is multiplied by 31 and nothing is added, so
    // the result is the first item's code times 31.
    EXPECT_EQ(hash, static_cast<std::int32_t>(static_cast<std::uint32_t>(ItemHashCode(&a)) * 31u));
}

TEST(ListComparisons, PrintListWritesItemsBetweenPrefixAndPostfix)
{
    const std::vector<int> numbers = {1, 2, 3};
    EXPECT_EQ(ListUtils::PrintList(numbers), "[1, 2, 3]");
    EXPECT_EQ(ListUtils::PrintList(std::vector<int>{}), "[]");
    // An absent list prints as "<null>", which keeps it apart from an empty one, "[]".
    EXPECT_EQ(ListUtils::PrintList(static_cast<const std::vector<int>*>(nullptr)), "<null>");
    EXPECT_EQ(ListUtils::PrintList(numbers, "|", "(", ")"), "(1|2|3)");
    // The function here turns each number into that many stars; the separator follows it, and the
    // brackets stay at their defaults.
    EXPECT_EQ(ListUtils::PrintList(
                  numbers, [](const int& v) { return std::string(static_cast<std::size_t>(v), '*'); }, " "),
              "[* ** ***]");
    // In this form the function comes last, after the separator, prefix and postfix.
    EXPECT_EQ(
        ListUtils::PrintList(numbers, "; ", "<", ">", [](const int& v) { return std::to_string(v * 10); }),
        "<10; 20; 30>");

    Named a{"a"};
    const std::vector<const Named*> references = {&a, nullptr};
    // An absent item is written as "null" without brackets of its own, unlike an absent list.
    EXPECT_EQ(ListUtils::PrintList(references), "[<a>, null]");
    // Booleans are written with a capital letter, unlike the "true" and "false" of C++ streams.
    EXPECT_EQ(ListUtils::PrintList(std::vector<bool>{true, false}), "[True, False]");
    EXPECT_EQ(ListUtils::PrintList(std::vector<std::string>{"x", "y"}, ", ", "{", "}"), "{x, y}");
    // Floats are written in short form, so 0.1f gives "0.1" and not its longer stored value. The
    // exponent has a capital E and two digits.
    EXPECT_EQ(ListUtils::PrintList(std::vector<float>{0.1f, 1.5f, 1e-05f}), "[0.1, 1.5, 1E-05]");
}

TEST(ListComparisons, ConvertStringObjectDictToStringStringWritesEachValue)
{
    Named a{"a"};
    const std::map<std::string, const Named*> objects = {{"present", &a}, {"absent", nullptr}};
    const std::map<std::string, std::string> texts =
        ListUtils::ConvertStringObjectDictToStringString(objects);
    // Keys are carried over as they are. The values follow the same rules as a printed list: the
    // object's own text, or "null" for an absent one.
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"present", "<a>"}, {"absent", "null"}}));

    const std::map<std::string, int> numbers = {{"n", 5}};
    EXPECT_EQ(ListUtils::ConvertStringObjectDictToStringString(numbers).at("n"), "5");
}

}  // namespace
