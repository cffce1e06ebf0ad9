/*
 * Checks how a MemorySequenceData walks, counts, completes and validates its levels, both when its
 * snapshot sits in the holms list and when it is held apart. The catalogue gives both cases: one
 * lists a, b and s1, while two lists c and d and keeps s2 outside the list. Completion is not
 * stored in the memory but read from the active player's save, so the tests change it there and
 * ask again. The place in the catalogue is known once the level list has been through Init.
 */
#include <gtest/gtest.h>

#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/MemorySequenceData.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/support/LogCapture.h"

using holms::HolmID;

namespace
{
class MemorySequenceDataTest : public FlowContentTest
{
protected:
    static void SetCompleted(int id)
    {
        holms::Progression::activePlayerData().gameProgression.highestLevelCompleted = id;
    }
};
}  // namespace

TEST_F(MemorySequenceDataTest, NextLevelDependsOnWhetherTheSnapshotIsListed)
{
    flowtest::Catalogue catalogue;
    engine::test::LogCapture log;
    struct Case
    {
        const char* label;
        const holms::MemorySequenceData* memory;
        const holms::HolmData* from;
        const holms::HolmData* next;
    };
    // With the snapshot listed, s1 is the plain third entry and ends the walk; held apart, s2
    // follows d and leads back to c. A level of another memory counts as not found and gets the
    // first one.
    const Case cases[] = {
        {"listed: first to second", catalogue.one, catalogue.a, catalogue.b},
        {"listed: last level to the snapshot", catalogue.one, catalogue.b, catalogue.s1},
        {"listed: the snapshot has no next", catalogue.one, catalogue.s1, nullptr},
        {"apart: last level to the snapshot", catalogue.two, catalogue.d, catalogue.s2},
        {"apart: the snapshot starts over", catalogue.two, catalogue.s2, catalogue.c},
        {"a stranger gets the first level", catalogue.two, catalogue.a, catalogue.c},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.memory->GetNextHolm(c.from), c.next);
    }
    // The lookup logs its own answer, so the capture is created before the loop runs.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "MemoryData_One.GetNextHolm(0.A) -> 1.B"))
        << log.Describe();
}

TEST_F(MemorySequenceDataTest, CountsTheSnapshotOnlyWhereItIsListed)
{
    flowtest::Catalogue catalogue;
    EXPECT_EQ(catalogue.one->GetHolmCount(), 3);
    EXPECT_EQ(catalogue.one->GetHolmCountNotSnapshot(), 2);
    EXPECT_EQ(catalogue.two->GetHolmCount(), 2);
    EXPECT_EQ(catalogue.two->GetHolmCountNotSnapshot(), 2);
    EXPECT_EQ(catalogue.one->GetHolmNumber(catalogue.s1), 2);
    // GetHolmNumber is the zero-based place in the holms list, and -1 for a level outside it, even
    // the memory's own snapshot.
    EXPECT_EQ(catalogue.two->GetHolmNumber(catalogue.s2), -1);
    // The snapshot always ends the enumeration, even when it is listed.
    const std::vector<holms::HolmData*> one = catalogue.one->GetEnumerator();
    EXPECT_EQ(one, (std::vector<holms::HolmData*>{catalogue.a, catalogue.b, catalogue.s1, catalogue.s1}));
    const std::vector<holms::HolmData*> two = catalogue.two->GetEnumerator();
    EXPECT_EQ(two, (std::vector<holms::HolmData*>{catalogue.c, catalogue.d, catalogue.s2}));
}

TEST_F(MemorySequenceDataTest, CompletionFollowsTheListedLevels)
{
    holms::HolmData* levels[] = {flowtest::MakeHolm("L1", HolmID::S03G1_Inside_Boardgames),
                                 flowtest::MakeHolm("L2", HolmID::S03G2_Inside_Console),
                                 flowtest::MakeHolm("L3", HolmID::S03G3_Inside_Couch),
                                 flowtest::MakeHolm("L4", HolmID::S03GX_Inside_Snapshot)};
    holms::MemorySequenceData* memory =
        flowtest::MakeMemory("Inside", {levels[0], levels[1], levels[2]}, levels[3], true);
    // With no levels there is nothing left to complete, yet the percentage is a plain 0 rather
    // than a division by zero.
    holms::MemorySequenceData* empty = flowtest::MakeMemory("Empty", {}, nullptr, false);
    struct Case
    {
        int completed;
        bool complete;
        int incomplete;
        float percent;
    };
    // The total is four, the three levels and the snapshot L4: at 3020 two are done, which leaves
    // 2 and gives 2/4, and at 3030 three are done, which gives 3/4.
    const Case cases[] = {
        {0, false, 4, 0.0f}, {3020, false, 2, 0.5f}, {3030, false, 1, 0.75f}, {3090, true, 0, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.completed);
        SetCompleted(c.completed);
        EXPECT_EQ(memory->IsComplete(), c.complete);
        EXPECT_EQ(memory->CountIncompleteLevels(), c.incomplete);
        EXPECT_FLOAT_EQ(memory->GetCompletionPercent(), c.percent);
        EXPECT_TRUE(empty->IsComplete());
        EXPECT_TRUE(empty->IsDiscovered());
        EXPECT_EQ(empty->GetCompletionPercent(), 0.0f);
    }
    EXPECT_TRUE(memory->IsDiscovered()) << "completing a level discovers it";
    SetCompleted(0);
    // Discovery falls back together with the completed level, as nothing here wrote it separately.
    EXPECT_FALSE(memory->IsDiscovered());
}

TEST_F(MemorySequenceDataTest, IsValidNeedsAgreeingNamesAndValidLevels)
{
    flowtest::Catalogue catalogue;
    EXPECT_TRUE(catalogue.one->IsValid());
    catalogue.one->SetName("One");
    EXPECT_FALSE(catalogue.one->IsValid());

    EXPECT_TRUE(catalogue.two->IsValid());
    catalogue.d->holmName = "Wrong";
    EXPECT_FALSE(catalogue.two->IsValid());
    // Each defect is undone before the next, so a failing check has a single cause.
    catalogue.d->holmName = "D";
    catalogue.two->holms.emplace_back(nullptr);
    EXPECT_FALSE(catalogue.two->IsValid()) << "a missing entry is not a valid level";
    catalogue.two->holms.pop_back();
    catalogue.two->constellationSceneRef.guid.clear();
    EXPECT_FALSE(catalogue.two->IsValid());
}

TEST_F(MemorySequenceDataTest, PlaceInTheCatalogueNeedsARegisteredCatalogue)
{
    flowtest::Catalogue catalogue;
    EXPECT_EQ(catalogue.two->GetMemoryIndex(), -1);
    EXPECT_FALSE(catalogue.two->IsFinalSequence());
    // Until Init the memory finds no catalogue, which reads as index -1 and as not final.
    catalogue.list->Init();
    EXPECT_EQ(catalogue.one->GetMemoryIndex(), 0);
    EXPECT_EQ(catalogue.two->GetMemoryIndex(), 1);
    EXPECT_FALSE(catalogue.one->IsFinalSequence());
    EXPECT_TRUE(catalogue.two->IsFinalSequence());
    EXPECT_EQ(holms::MemorySequenceData::ToString(catalogue.one), "MemoryData_One");
    EXPECT_EQ(holms::MemorySequenceData::ToString(nullptr), "null");
}
