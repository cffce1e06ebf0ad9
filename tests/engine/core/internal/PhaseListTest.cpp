#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/internal/PhaseList.h"

using engine::Behaviour;
using engine::internal::PhaseList;

namespace
{
// The list never calls into the behaviours itself, so plain behaviours (never attached) serve as keys.
struct Fixture
{
    Behaviour items[6];
    Behaviour* At(int i) { return &items[i]; }
};

std::vector<Behaviour*> Walked(PhaseList& list)
{
    std::vector<Behaviour*> seen;
    list.Walk([&](Behaviour* b) { seen.push_back(b); });
    return seen;
}
}  // namespace

TEST(PhaseList, KeepsOrderNumberThenCreationOrder)
{
    Fixture f;
    PhaseList list;
    list.Add(f.At(0), 0, 10);
    list.Add(f.At(1), -1, 11);
    list.Add(f.At(2), 0, 5);
    list.Add(f.At(3), 2, 1);
    EXPECT_EQ(Walked(list), (std::vector<Behaviour*>{f.At(1), f.At(2), f.At(0), f.At(3)}));
    EXPECT_TRUE(list.Validate());
}

TEST(PhaseList, ChangesDuringAWalkTakeEffectAsPromised)
{
    Fixture f;
    PhaseList list;
    for (int i = 0; i < 4; ++i)
        list.Add(f.At(i), 0, static_cast<uint64_t>(i));

    std::vector<Behaviour*> seen;
    list.Walk(
        [&](Behaviour* b)
        {
            seen.push_back(b);
            if (b == f.At(0))
            {
                list.Remove(f.At(2), 0, 2);  // later one: skipped at once
                list.Add(f.At(4), -5, 4);    // joins after the walk
                list.Remove(f.At(0), 0, 0);  // itself, then back again
                list.Add(f.At(0), 0, 0);
            }
        });
    EXPECT_EQ(seen, (std::vector<Behaviour*>{f.At(0), f.At(1), f.At(3)}));
    EXPECT_TRUE(list.Validate());
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(Walked(list), (std::vector<Behaviour*>{f.At(4), f.At(0), f.At(1), f.At(3)}));

    // Added and removed within one walk: never joins.
    list.Walk(
        [&](Behaviour* b)
        {
            if (b == f.At(4))
            {
                list.Add(f.At(5), 0, 9);
                list.Remove(f.At(5), 0, 9);
            }
        });
    EXPECT_EQ(Walked(list), (std::vector<Behaviour*>{f.At(4), f.At(0), f.At(1), f.At(3)}));
    EXPECT_TRUE(list.Validate());
}
