/*
 * Covers how pairs compare, hash and print. Equality goes by the elements, yet null or a pair of
 * other element types is unequal, while a class derived from a pair equals the plain pair with the
 * same elements.
 */
#include "foundation/collections/Pair.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/collections/Tuple.h"

namespace
{
using holms::Pair;

// Defines no operator==, so pairs of Thing* match by pointer value and not by name.
struct Thing
{
    std::string name;
};

TEST(Pair, EqualElementsMakeEqualPairsWithEqualHashes)
{
    const Pair<int, std::string> a(1, "one");
    const Pair<int, std::string> b(1, "one");
    const Pair<int, std::string> c(1, "uno");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a == a);
}

TEST(Pair, IsUnequalToNoneAndToOtherKinds)
{
    const Pair<int, int> pair(1, 2);
    const Pair<int, float> otherKind(1, 2.0f);
    const holms::Tuple<int, int, int> tuple(1, 2, 3);
    // The cast selects the pointer form of Equals, which must answer false for null and not read
    // through it.
    EXPECT_FALSE(pair.Equals(static_cast<const holms::PairBase*>(nullptr)));
    // 1 and 2.0f equal the elements numerically, but the element types differ, so the pairs do
    // too.
    EXPECT_FALSE(pair.Equals(&otherKind));
    EXPECT_FALSE(tuple.Equals(static_cast<const holms::TupleBase*>(nullptr)));
}

TEST(Pair, AbsentElementsCompareAsAbsent)
{
    Thing thing;
    const Pair<Thing*, Thing*> bothAbsent(nullptr, nullptr);
    const Pair<Thing*, Thing*> alsoBothAbsent(nullptr, nullptr);
    const Pair<Thing*, Thing*> onePresent(&thing, nullptr);
    const Pair<Thing*, Thing*> samePresent(&thing, nullptr);
    EXPECT_TRUE(bothAbsent == alsoBothAbsent);
    EXPECT_EQ(bothAbsent.GetHashCode(), alsoBothAbsent.GetHashCode());
    EXPECT_FALSE(bothAbsent == onePresent);
    EXPECT_TRUE(onePresent == samePresent);
}

TEST(Pair, AccessorsAndText)
{
    Pair<std::string, int> pair;
    // A default pair holds an empty string and 0, and the empty string leaves nothing before the
    // comma.
    EXPECT_EQ(pair.ToString(), "[Pair(, 0)]");
    pair.SetFirst("lantern");
    pair.SetSecond(3);
    EXPECT_EQ(pair.First(), "lantern");
    EXPECT_EQ(pair.Key(), "lantern");
    EXPECT_EQ(pair.Second(), 3);
    EXPECT_EQ(pair.Value(), 3);
    EXPECT_EQ(pair.ToString(), "[Pair(lantern, 3)]");
    // A null pointer prints as nothing, and a bool as a capitalised word.
    EXPECT_EQ((Pair<Thing*, bool>(nullptr, true).ToString()), "[Pair(, True)]");
}

/// A designer-data pair of another subsystem: a pair of fixed types that adds nothing.
class TaggedValue : public Pair<std::string, int>
{
public:
    using Pair::Pair;
};

TEST(Pair, DerivedPairsCompareAsTheirPair)
{
    const TaggedValue tagged("tag", 2);
    const Pair<std::string, int> plain("tag", 2);
    // Checked in both directions, because a test for the exact class on either side would make
    // equality one-sided.
    EXPECT_TRUE(plain.Equals(&tagged));
    EXPECT_TRUE(tagged.Equals(&plain));
}

}  // namespace
