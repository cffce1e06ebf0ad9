/*
 * Exercises the ListUtils helpers for indexing, random choice, shuffling, conversion, array growth
 * and removal, and dictionary merging against small literal inputs. The random tests share one
 * global generator: they seed it with Random::InitState first, and some compare Random::GetState
 * snapshots to show whether a call consumed draws. Misuse is reported through the log while the
 * call still returns a value, so the bad-index test reads errors from a LogCapture. Comparisons of
 * data() pointers or of returned addresses show where a helper must work on the caller's storage
 * instead of a copy.
 */
#include "foundation/collections/ListUtils.h"

#include <array>
#include <deque>
#include <forward_list>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "tests/support/LogCapture.h"

namespace
{
using namespace holms;
using engine::LogLevel;
using engine::Random;
using engine::test::LogCapture;

// Compares by value through the defaulted operator==, so two separate markers with the same id are
// equal. GetSafe and the random picks use pointers to it instead, where the default item is null.
struct Marker
{
    int id = 0;
    bool operator==(const Marker&) const = default;
};

// --- Indexing and picking ---------------------------------------------------------------------------

TEST(ListUtils, IndexedReadsFollowTheirRule)
{
    const std::vector<char> abc = {'a', 'b', 'c'};
    struct Case
    {
        int index;
        char wrapped;
        char clamped;
        char safe;
    };
    // With three items the wrapped index is the remainder brought back into 0..2: -5 becomes 1,
    // which reads 'b', and 10 also becomes 1. The clamped index stops at 0 or 2, and the safe read
    // gives a zero char for an index outside 0..2.
    const Case cases[] = {
        {-5, 'b', 'a', '\0'}, {-4, 'c', 'a', '\0'}, {-1, 'c', 'a', '\0'}, {0, 'a', 'a', 'a'},
        {2, 'c', 'c', 'c'},   {3, 'a', 'c', '\0'},  {10, 'b', 'c', '\0'},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ListUtils::GetWrapped(abc, c.index), c.wrapped);
        EXPECT_EQ(ListUtils::GetClamped(abc, c.index), c.clamped);
        EXPECT_EQ(ListUtils::GetSafe(abc, c.index), c.safe);
        // The list holds no '\0', so that value marks exactly the out-of-range rows and doubles as
        // the expected range result. A zero char added to abc would break this check.
        EXPECT_EQ(ListUtils::IndexInRange(abc, c.index), c.safe != '\0');
    }
    EXPECT_EQ(ListUtils::GetWrappedIndex(abc, -1), 2);
    EXPECT_EQ(ListUtils::GetWrappedIndex(abc, 3), 0);
    EXPECT_EQ(ListUtils::Last(abc), 'c');
}

TEST(ListUtils, WorksOnEveryIndexableShape)
{
    const std::array<int, 3> fixed = {1, 2, 3};
    const std::deque<int> deque = {4, 5, 6};
    EXPECT_EQ(ListUtils::GetClamped(fixed, 9), 3);
    EXPECT_EQ(ListUtils::GetWrapped(deque, -1), 6);
    // A span owns nothing and has its own type, so Last must not depend on being handed a
    // container.
    EXPECT_EQ(ListUtils::Last(std::span<const int>(fixed)), 3);
}

TEST(ListUtils, GetSafeGivesTheDefaultOfReferenceItems)
{
    Marker a{1};
    const std::vector<Marker*> list = {&a};
    // Index 1 is the first position past the single item and -1 the last one before it. Both must
    // give a null pointer, the default of Marker*, without reading the list.
    EXPECT_EQ(ListUtils::GetSafe(list, 1), nullptr);
    EXPECT_EQ(ListUtils::GetSafe(list, -1), nullptr);
    EXPECT_EQ(ListUtils::GetSafe(list, 0), &a);
}

TEST(ListUtils, EmptyListHasNoWrappedIndex)
{
    const std::vector<int> empty;
    // No remainder can be taken by a length of zero, so the index comes back unchanged. A caller
    // must rule out an empty list before using the result as a position.
    EXPECT_EQ(ListUtils::GetWrappedIndex(empty, -7), -7);
    EXPECT_EQ(ListUtils::GetWrappedIndex(empty, 4), 4);
}

TEST(ListUtils, IndexOfUsesTheItemsEquality)
{
    const Marker a{1};
    const Marker b{2};
    const std::vector<Marker> list = {a, b, a, b};
    // Marker{2} sits at 1 and 3; the first match wins.
    EXPECT_EQ(ListUtils::IndexOf(list, b), 1);
    EXPECT_EQ(ListUtils::IndexOf(list, Marker{3}), -1);
    // An absent item gives the length, 4, instead of -1, so it ranks behind every real index.
    EXPECT_EQ(ListUtils::IndexOfOrLength(list, Marker{3}), 4);
    EXPECT_EQ(ListUtils::IndexOfOrLength(list, a), 0);

    const std::vector<float> withNaN = {1.0f, std::nanf(""), 2.0f};
    // NaN is unequal to itself under operator==, so a plain comparison would return -1 here.
    // Finding it at 1 requires IndexOf to treat two NaN values as equal.
    EXPECT_EQ(ListUtils::IndexOf(withNaN, std::nanf("")), 1);
}

TEST(ListUtils, IndexOfTextFollowsTheComparisonMode)
{
    const std::vector<std::string> names = {"Odile", "cassor", "Cassor"};
    EXPECT_EQ(ListUtils::IndexOf(names, "Cassor", StringComparison::Ordinal), 2);
    // Ignoring case, "cassor" at 1 matches before the exact spelling at 2, because the scan takes
    // the first match and not the closest one.
    EXPECT_EQ(ListUtils::IndexOf(names, "Cassor", StringComparison::OrdinalIgnoreCase), 1);
    EXPECT_EQ(ListUtils::IndexOf(names, "CASSOR", StringComparison::InvariantCultureIgnoreCase), 1);
    // CurrentCulture still respects case, and no name is written entirely in capitals.
    EXPECT_EQ(ListUtils::IndexOf(names, "CASSOR", StringComparison::CurrentCulture), -1);
    EXPECT_EQ(ListUtils::IndexOf(names, "jumper", StringComparison::OrdinalIgnoreCase), -1);
}

TEST(ListUtils, CountsCharactersAndSequenceItems)
{
    EXPECT_EQ(ListUtils::Count("a/b/c/", '/'), 3);
    EXPECT_EQ(ListUtils::Count("", '/'), 0);

    const std::vector<int> list = {1, 2, 3, 4};
    EXPECT_EQ(ListUtils::CountSize(list), 4);
    const std::set<int> set = {1, 2};
    EXPECT_EQ(ListUtils::CountSize(set), 2);
    // A sequence without a size of its own is counted by walking it.
    const std::forward_list<int> unsized = {2, 4};
    EXPECT_EQ(ListUtils::CountSize(unsized), 2);
}

TEST(ListUtils, BadIndexesAreLoggedAndChangeNothing)
{
    std::vector<int> list = {1, 2, 3};
    const std::vector<int> empty;
    struct Case
    {
        const char* name;
        // The lambdas capture list and empty by reference, so they work on the objects of this
        // test and must run before it returns.
        std::function<void()> call;
        const char* error;
    };
    // The index in a message is the one the helper could not use. Last on an empty list reports
    // -1, the length minus one, and AddSizeToArray reports its negative size as the index.
    const Case cases[] = {
        {"GetClamped", [&] { EXPECT_EQ(ListUtils::GetClamped(empty, 3), 0); },
         "GetClamped: index 3 is out of range for a list of 0 items"},
        {"GetWrapped", [&] { EXPECT_EQ(ListUtils::GetWrapped(empty, -1), 0); },
         "GetWrapped: index -1 is out of range for a list of 0 items"},
        {"Last", [&] { EXPECT_EQ(ListUtils::Last(empty), 0); },
         "Last: index -1 is out of range for a list of 0 items"},
        {"Swap", [&] { ListUtils::Swap(list, 1, 3); }, "Swap: index 3 is out of range for a list of 3 items"},
        {"RemoveIndexFromArray", [&] { EXPECT_EQ(ListUtils::RemoveIndexFromArray(list, -1), list); },
         "RemoveIndexFromArray: index -1 is out of range for a list of 3 items"},
        {"AddSizeToArray", [&] { EXPECT_EQ(ListUtils::AddSizeToArray(list, -2), list); },
         "AddSizeToArray: index -2 is out of range for a list of 3 items"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row keeps the count of 1 tied to this call, so an error from an
        // earlier row can't satisfy the check.
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Describe();
        EXPECT_EQ(log.Count(), 1);
        // The rows share one list, so it is checked after each call. For Swap this also shows that
        // a valid first index, 1, does not lead to a half-done exchange when the second is out of
        // range.
        EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    }
}

TEST(ListUtils, SwapExchangesInPlace)
{
    std::vector<int> list = {1, 2, 3};
    // Equal addresses show that Swap returns the caller's list itself and not a copy.
    EXPECT_EQ(&ListUtils::Swap(list, 0, 2), &list);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    ListUtils::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

// --- Random choices and order ------------------------------------------------------------------------

TEST(ListUtils, RandomPicksFromAnEmptyListDrawNothing)
{
    Random::InitState(11);
    const engine::RandomState before = Random::GetState();
    const std::vector<Marker*> empty;
    EXPECT_EQ(ListUtils::RandomItem(empty), nullptr);
    EXPECT_EQ(ListUtils::RandomItemOrNull(empty), nullptr);
    // Excluding the only item leaves nothing to pick, so the result is the int default 0 and not
    // the item 4.
    EXPECT_EQ(ListUtils::RandomItemNotIndex(std::vector<int>{4}, 0), 0);
    // An unchanged state means the picks above used no random number, so an empty list does not
    // shift later results of the same seed. RandomIndex comes after this check, which therefore
    // says nothing about its draws. Its 0 is no valid position in an empty list.
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_EQ(ListUtils::RandomIndex(empty), 0);
}

TEST(ListUtils, RandomPicksStayInTheList)
{
    Random::InitState(3);
    const std::vector<char> abc = {'a', 'b', 'c'};
    std::set<char> seen;
    // The fixed seed makes the run repeatable, and 200 draws from three items leave practically no
    // chance that one of them stays unseen.
    for (int i = 0; i < 200; ++i)
    {
        const int index = ListUtils::RandomIndex(abc);
        ASSERT_TRUE(ListUtils::IndexInRange(abc, index));
        seen.insert(ListUtils::RandomItem(abc));
    }
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
}

TEST(ListUtils, RandomItemNotSkipsTheExcludedItem)
{
    Random::InitState(5);
    const std::vector<char> ab = {'a', 'b'};
    const std::vector<char> abc = {'a', 'b', 'c'};
    std::set<char> notB;
    std::set<char> pastTheEnd;
    std::set<char> notAbsent;
    for (int i = 0; i < 200; ++i)
    {
        // With one of two items excluded a single answer remains, so one wrong draw is enough to
        // fail.
        ASSERT_EQ(ListUtils::RandomItemNotIndex(ab, 0), 'b');
        ASSERT_EQ(ListUtils::RandomItemNot(ab, 'a'), 'b');
        // The results fit a draw over one slot fewer than the list has, with a step over the
        // excluded index: slots 0 and 1 become 'a' and 'c' when 1 is excluded. For index 7 no step
        // happens, so the same two slots give 'a' and 'b'.
        notB.insert(ListUtils::RandomItemNotIndex(abc, 1));
        pastTheEnd.insert(ListUtils::RandomItemNotIndex(abc, 7));
        // An item that is not in the list excludes nothing, so all three can come out, unlike an
        // index past the end.
        notAbsent.insert(ListUtils::RandomItemNot(abc, 'z'));
    }
    EXPECT_EQ(notB, (std::set<char>{'a', 'c'}));
    // An index past the end can never give the last item.
    EXPECT_EQ(pastTheEnd, (std::set<char>{'a', 'b'}));
    EXPECT_EQ(notAbsent, (std::set<char>{'a', 'b', 'c'}));
}

TEST(ListUtils, ShuffleIsFisherYatesFromTheBack)
{
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    Random::InitState(42);
    std::vector<int> expected = list;
    // Rebuilds the expected order with the same draws. For eight items the first draw is from 0 to
    // 7 and the last, at n = 2, from 0 to 1, which makes seven draws.
    for (int n = static_cast<int>(expected.size()); n > 1;)
    {
        const int k = Random::Range(0, n);
        // Must come between the draw and the swap: the draw needs the count of items still open,
        // the swap needs the index of the last of them.
        --n;
        std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n)]);
    }
    const engine::RandomState after = Random::GetState();

    Random::InitState(42);
    ListUtils::Shuffle(list);
    EXPECT_EQ(list, expected);
    // Equal states show that Shuffle consumed the same draws and none besides. An extra draw could
    // leave this list right and still change every later random result.
    EXPECT_EQ(Random::GetState(), after);

    // Seeding again replays the same draws, so the copying form must give the same order while its
    // source stays untouched.
    Random::InitState(42);
    const std::vector<int> source = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(ListUtils::ToShuffledList(source), expected);
    EXPECT_EQ(source, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ListUtils, ShufflingOneItemOrNoneDrawsNothing)
{
    Random::InitState(8);
    // A single item has only one order, so a draw would be wasted and would shift later results of
    // the same seed.
    const engine::RandomState before = Random::GetState();
    std::vector<int> one = {1};
    std::vector<int> none;
    ListUtils::Shuffle(one);
    ListUtils::Shuffle(none);
    EXPECT_EQ(one, (std::vector<int>{1}));
    EXPECT_EQ(Random::GetState(), before);
}

// --- Conversions ---------------------------------------------------------------------------------------

TEST(ListUtils, ConversionsCopyTheSource)
{
    const std::set<int> set = {3, 1, 2};
    // The set iterates in ascending order, so the list is sorted although the items were written
    // as 3, 1, 2.
    EXPECT_EQ(ListUtils::ToList(set), (std::vector<int>{1, 2, 3}));
    const std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(ListUtils::ToReversedArray(list), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(ListUtils::ToReversedArray(std::vector<int>{}).empty());
}

TEST(ListUtils, ToSortedListTakesAComparerOrAFunction)
{
    const std::vector<int> list = {3, 1, 2, 5, 4};
    // A comparison returns a signed number, and a negative one puts a first. For a = 3 and b = 5
    // the result is 2, so 5 goes ahead of 3.
    const auto descending = [](const int& a, const int& b) { return b - a; };
    EXPECT_EQ(ListUtils::ToSortedList(list, descending), (std::vector<int>{5, 4, 3, 2, 1}));
    const ListUtils::CustomComparer<int> ascending([](const int& a, const int& b) { return a - b; });
    EXPECT_EQ(ListUtils::ToSortedList(list, ascending), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2, 5, 4}));
}

TEST(ListUtils, ToSortedListSurvivesAComparisonThatIsNoOrder)
{
    // A comparison that answers "before" both ways must not make the sort read outside the list.
    std::vector<int> list(100);
    // 37 and 100 share no factor, so each value from 0 to 99 appears once in scattered order: 0,
    // 37, 74, 11 and so on.
    for (int i = 0; i < 100; ++i)
        list[static_cast<std::size_t>(i)] = (i * 37) % 100;
    const auto sorted = ListUtils::ToSortedList(list, [](const int&, const int&) { return -1; });
    // The comparison defines no order, so only the length can be checked. std::sort has undefined
    // behaviour with such a predicate, so replacing the sort inside ToSortedList needs care.
    EXPECT_EQ(sorted.size(), list.size());
}

// --- Array growth and removal -------------------------------------------------------------------------

TEST(ListUtils, ArraysGrowWithDefaultItems)
{
    EXPECT_EQ(ListUtils::AddSizeToArray(std::vector<int>{}, 3), (std::vector<int>{0, 0, 0}));
    // Without a size argument the array grows by one default item.
    EXPECT_EQ(ListUtils::AddSizeToArray(std::vector<int>{7}), (std::vector<int>{7, 0}));
    EXPECT_EQ(ListUtils::AddItemToArray(std::vector<int>{}, 4), (std::vector<int>{4}));
    EXPECT_EQ(ListUtils::AddItemToArray(std::vector<int>{1, 2}, 4), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(ListUtils::CopyArray(std::vector<int>{}).empty());

    const std::vector<int> source = {1, 2};
    std::vector<int> copy = ListUtils::CopyArray(source);
    // Writing to the copy and reading the source shows that the two share no storage.
    copy[0] = 9;
    EXPECT_EQ(source[0], 1);
}

TEST(ListUtils, EnsureArrayCapacityGrowsToExactlyTheCapacity)
{
    std::vector<int> eight(8, 1);
    // Taken before the move, since afterwards eight no longer holds this buffer.
    const int* storage = eight.data();
    // A capacity of 5 is already met by eight items, so the moved vector must come back with its
    // buffer and its full length; the call does not shrink it.
    std::vector<int> same = ListUtils::EnsureArrayCapacity(std::move(eight), 5);
    EXPECT_EQ(same.data(), storage);
    EXPECT_EQ(same.size(), 8u);

    // Capacity here means the number of items: the two missing slots exist and hold 0, they are
    // not merely reserved.
    EXPECT_EQ(ListUtils::EnsureArrayCapacity(std::vector<int>{1, 2}, 4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(ListUtils::EnsureArrayCapacity(std::vector<int>{}, 3).size(), 3u);
}

TEST(ListUtils, CopyToArrayReusesATargetOfTheSameLength)
{
    const std::vector<int> source = {1, 2, 3};
    std::vector<int> target = {7, 8, 9};
    const int* storage = target.data();
    ListUtils::CopyToArray(source, target);
    EXPECT_EQ(target, source);
    // With equal lengths the values are written into the existing buffer, so pointers into target
    // stay valid.
    EXPECT_EQ(target.data(), storage);

    std::vector<int> longer = {1, 2, 3, 4, 5};
    // A longer target is cut to the length of the source, with no stale 4 and 5 left behind.
    ListUtils::CopyToArray(source, longer);
    EXPECT_EQ(longer, source);

    // The cast gives the null pointer a list type, which a bare nullptr lacks. A null source
    // counts as empty and clears the target.
    ListUtils::CopyToArray(static_cast<const std::vector<int>*>(nullptr), longer);
    EXPECT_TRUE(longer.empty());
}

TEST(ListUtils, PopulateAndFillWriteValues)
{
    std::array<int, 3> slots = {1, 2, 3};
    EXPECT_EQ(&ListUtils::Populate(slots, 5), &slots);
    EXPECT_EQ(slots, (std::array<int, 3>{5, 5, 5}));

    std::vector<int> list = {1};
    ListUtils::FillListWithValue(list, 2, 7);
    // A count of zero or less appends nothing, and the earlier call added its two sevens behind
    // the existing 1 without overwriting it.
    ListUtils::FillListWithValue(list, 0, 8);
    ListUtils::FillListWithValue(list, -3, 8);
    EXPECT_EQ(list, (std::vector<int>{1, 7, 7}));
}

TEST(ListUtils, RemoveFromArrayForms)
{
    const char a = 'a';
    const std::vector<char> aba = {'a', 'b', 'a'};
    // Removal by item takes only the first match, so the second 'a' stays. The predicate and list
    // forms below take out every match, and a listed item that is absent, like 'z', is ignored.
    EXPECT_EQ(ListUtils::RemoveFromArray(aba, a), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(ListUtils::RemoveFromArray(aba, 'z'), aba);
    EXPECT_EQ(ListUtils::RemoveFromArray(aba, [](char c) { return c == 'a'; }), (std::vector<char>{'b'}));
    EXPECT_EQ(ListUtils::RemoveFromArray(aba, std::vector<char>{'a', 'z'}), (std::vector<char>{'b'}));
    EXPECT_EQ(ListUtils::RemoveFromArray(aba, std::vector<char>{}), aba);
    EXPECT_EQ(ListUtils::RemoveIndexFromArray(aba, 1), (std::vector<char>{'a', 'a'}));
}

TEST(ListUtils, RemoveFromArrayKeepsTheStorageWhenNothingGoes)
{
    std::vector<int> list = {1, 2, 3};
    const int* storage = list.data();
    // No value exceeds 5, so the moved vector must come back with its own buffer. Copying the kept
    // items into a new array would give equal contents but fail the pointer check.
    list = ListUtils::RemoveFromArray(std::move(list), [](int v) { return v > 5; });
    EXPECT_EQ(list.data(), storage);
    list = ListUtils::RemoveFromArray(std::move(list), 9);
    EXPECT_EQ(list.data(), storage);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

// --- Dictionaries ---------------------------------------------------------------------------------------

TEST(ListUtils, AddOrReplaceAddsOrOverwrites)
{
    std::map<std::string, int> map;
    ListUtils::AddOrReplace(map, std::string("a"), 1);
    // The key exists by now, so the value 1 is overwritten with 2 and no second entry appears.
    ListUtils::AddOrReplace(map, std::string("a"), 2);
    ListUtils::AddOrReplace(map, std::string("b"), 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
}

TEST(ListUtils, AddDisjointAddsEachNewItemOnce)
{
    std::vector<int> list;
    // Repeats within the added items count too: the second 1 is dropped because the first has
    // already joined the list.
    ListUtils::AddDisjoint(list, std::vector<int>{1, 1, 2});
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    ListUtils::AddDisjoint(list, std::vector<int>{2, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    std::set<int> set = {5};
    ListUtils::AddDisjoint(set, std::vector<int>{5, 6, 6});
    EXPECT_EQ(set, (std::set<int>{5, 6}));
}

TEST(ListUtils, GetAllKeysKeepsTheFirstDictionarysOrder)
{
    const std::map<std::string, int> first = {{"x", 1}, {"y", 2}};
    const std::map<std::string, int> second = {{"y", 3}, {"z", 4}};
    // The keys of the first dictionary come first, then those only the second has. "y" is in both
    // and appears once, in its place from the first.
    EXPECT_EQ(ListUtils::GetAllKeys(first, second), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 2u);
}

}  // namespace
