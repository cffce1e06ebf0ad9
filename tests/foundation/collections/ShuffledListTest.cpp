/*
 * Exercises a bag that hands out each of its items once per pass in random order. contents holds
 * the shuffled order, and currentItem goes back to 0 when a pass ends or items are added.
 */
#include "foundation/collections/ShuffledList.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"

namespace
{
using holms::ShuffledList;

TEST(ShuffledList, HandsOutEveryItemOncePerPass)
{
    engine::Random::InitState(21);
    ShuffledList<int> bag{1, 2, 3, 4};
    for (int pass = 0; pass < 20; ++pass)
    {
        SCOPED_TRACE(pass);
        // A multiset keeps repeats, so an item handed out twice in a pass would show.
        std::multiset<int> handedOut;
        for (int i = 0; i < 4; ++i)
            handedOut.insert(bag.GetNext());
        EXPECT_EQ(handedOut, (std::multiset<int>{1, 2, 3, 4}));
        EXPECT_EQ(bag.currentItem, 0);
    }
}

TEST(ShuffledList, ShuffleSwapsEachItemWithOneFromItselfOn)
{
    engine::Random::InitState(9);
    std::vector<int> expected = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
    {
        // The range starts at i, so an item may stay where it is. This walk runs from the front,
        // unlike ListUtils::Shuffle.
        const int j = engine::Random::Range(i, 5);
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
    }
    // Seeded before construction, because the constructor already shuffles.
    engine::Random::InitState(9);
    ShuffledList<int> bag{1, 2, 3, 4, 5};
    EXPECT_EQ(bag.contents, expected);
}

TEST(ShuffledList, AddingReshufflesTheWholeBag)
{
    engine::Random::InitState(4);
    ShuffledList<std::string> bag;
    bag.Add("a");
    bag.Add({"b", "c"});
    // Moves the position to 1, so that the reset by the next Add is visible.
    bag.GetNext();
    EXPECT_EQ(bag.currentItem, 1);
    bag.Add(std::vector<std::string>{"d"});
    EXPECT_EQ(bag.currentItem, 0);
    EXPECT_EQ(std::set<std::string>(bag.contents.begin(), bag.contents.end()),
              (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST(ShuffledList, AnEmptyBagGivesNone)
{
    // Regression: asking an empty bag read past the end of its list.
    struct Clip
    {
    };
    ShuffledList<const Clip*> bag;
    EXPECT_EQ(bag.GetNext(), nullptr);

    Clip clip;
    bag.Add(&clip);
    EXPECT_EQ(bag.GetNext(), &clip);
    bag.Clear();
    EXPECT_EQ(bag.GetNext(), nullptr);
}

}  // namespace
