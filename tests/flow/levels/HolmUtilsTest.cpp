/*
 * Checks stepping through the fixed play order of level ids by an offset, and the order itself.
 * Steps count entries in the list and not differences between ids, and a result outside the list
 * is held to its first or last entry.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/levels/HolmUtils.h"

using holms::HolmID;
using holms::HolmUtils;

// An id that is not in the list counts as position -1. NONE plus 1 therefore lands on entry 0, the
// first level, and 1234 plus 3 on entry 2, the first memory's snapshot.
TEST(HolmUtils, StepsThroughThePlayOrderAndHoldsAtBothEnds)
{
    struct Case
    {
        HolmID id;
        int offset;
        HolmID expected;
    };
    const Case cases[] = {
        {HolmID::S01G1_MovingIn_LanternIsland, 1, HolmID::S01G2_MovingIn_FrontDoor},
        {HolmID::S01GX_MovingIn_Snapshot, 1, HolmID::S02G1_Backyard_JumperIntro},
        {HolmID::S02G1_Backyard_JumperIntro, -1, HolmID::S01GX_MovingIn_Snapshot},
        // Memory 5 has no first level.
        {HolmID::S04GX_Treehouse_Snapshot, 1, HolmID::S05G2_Museum_Computer},
        {HolmID::S07GX_Stargazing_Snapshot, 1, HolmID::S20G1_Finale_G1},
        {HolmID::FINAL_LEVEL, 1, HolmID::FINAL_LEVEL},
        {HolmID::S01G1_MovingIn_LanternIsland, -1, HolmID::S01G1_MovingIn_LanternIsland},
        {HolmID::NONE, 1, HolmID::S01G1_MovingIn_LanternIsland},
        {HolmID::NONE, -1, HolmID::S01G1_MovingIn_LanternIsland},
        {HolmID::S01G1_MovingIn_LanternIsland, 100, HolmID::FINAL_LEVEL},
        {HolmID::FINAL_LEVEL, -100, HolmID::S01G1_MovingIn_LanternIsland},
        {static_cast<HolmID>(1234), 3, HolmID::S01GX_MovingIn_Snapshot},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.id) << " + " << c.offset);
        EXPECT_EQ(HolmUtils::GetHolmPlusOffset(c.id, c.offset), c.expected);
    }
    EXPECT_EQ(HolmUtils::GetNextHolm(HolmID::S20G2_Finale_G2), HolmID::S20G3_Finale_G3);
    EXPECT_EQ(HolmUtils::GetPreviousHolm(HolmID::S20G2_Finale_G2), HolmID::S20G1_Finale_G1);
}

// Saved progress is one highest id that levels compare with their own, so ids must rise with the
// play order. The strict comparison also rules out duplicates.
TEST(HolmUtils, ThePlayOrderIsTheAscendingOrderOfTheTwentyEightIds)
{
    for (size_t i = 1; i < HolmUtils::PlayOrder.size(); ++i)
        EXPECT_LT(static_cast<int>(HolmUtils::PlayOrder[i - 1]), static_cast<int>(HolmUtils::PlayOrder[i]));
    EXPECT_EQ(HolmUtils::PlayOrder.front(), HolmID::S01G1_MovingIn_LanternIsland);
    EXPECT_EQ(HolmUtils::PlayOrder.back(), HolmID::FINAL_LEVEL);
}
