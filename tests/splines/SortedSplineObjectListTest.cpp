/*
 * Exercises a list that keeps spline objects in order of their offset along a line: scanning,
 * inserting, removing, looking up, breaking ties and mending a list that has gone bad. Stored
 * fills the inner vector directly, past Add and its ordering, so a test can begin from a wrong
 * order, a duplicate or a stale entry, and Items reads the result back for comparison. Entries are
 * references that turn null when their object is destroyed, so a dead object leaves a hole in its
 * place until Validate takes it out. Faults are reported to the log, which the tests capture and
 * match by text.
 */
#include "splines/SortedSplineObjectList.h"

#include <gtest/gtest.h>

#include <vector>

#include "stagetime/paths/SortedStageTimeBlockerList.h"
#include "stagetime/paths/SortedStageTimeDirectionList.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::test::LogCapture;

class SortedSplineObjectListTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 10.0f);
    }

    // Makes a new object on each call, even for a name already used, so keep the pointer if the
    // same object is needed twice.
    SplineObject* At(const char* name, float offset) { return MakeOnSpline(name, line, offset); }

    /// A list in the given order, as it might have been stored.
    static SortedSplineObjectList<> Stored(const std::vector<SplineObject*>& objects)
    {
        SortedSplineObjectList<> list;
        for (SplineObject* object : objects)
            list.list.emplace_back(object);
        return list;
    }

    // Raw pointers let a whole list be compared at once. An entry whose object is gone comes out
    // as nullptr.
    static std::vector<SplineObject*> Items(const SortedSplineObjectList<>& list)
    {
        std::vector<SplineObject*> items;
        for (const auto& entry : list)
            items.push_back(entry.Get());
        return items;
    }

    engine::Spline* line = nullptr;
};

TEST_F(SortedSplineObjectListTest, ScansByOffset)
{
    SplineObject* a = At("A", 2.0f);
    SplineObject* b = At("B", 5.0f);
    SplineObject* c = At("C", 5.0f);
    SplineObject* d = At("D", 8.0f);
    SortedSplineObjectList<> list = Stored({a, b, c, d});

    // Strictly after: asking at 5 passes over both b and c and gives d at 8, and asking at 8 finds
    // nothing.
    EXPECT_EQ(list.GetFirstAfterOffset(5.0f), d);
    EXPECT_EQ(list.GetFirstAfterOffset(1.0f), a);
    EXPECT_EQ(list.GetFirstAfterOffset(8.0f), nullptr);
    // This is the index at which a new entry would go, past those already at that offset: 5 gives
    // 3, beyond the last gives the count, 4, and before the first gives 0.
    EXPECT_EQ(list.GetIndexForParam(5.0f), 3);
    EXPECT_EQ(list.GetIndexForParam(9.0f), 4);
    EXPECT_EQ(list.GetIndexForParam(0.0f), 0);

    // A new object at 5 goes after both that are there.
    SplineObject* e = At("E", 5.0f);
    list.InsertOrdered(e);
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{a, b, c, e, d}));
    EXPECT_EQ(list.IndexOf(e), 3);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list[4], d);
}

TEST_F(SortedSplineObjectListTest, LastItemAtOrBeforeAnOffset)
{
    SplineObject* a = At("A", 2.0f);
    SplineObject* b = At("B", 5.0f);
    SplineObject* c = At("C", 8.0f);
    // An item exactly at the offset counts too, so 5 gives b, while 4 falls back to a at 2. If the
    // first item already lies past the offset, or there are no items, the answer is null.
    EXPECT_EQ(Stored({a, b, c}).GetLastItemBeforeOffset(5.0f), b);
    EXPECT_EQ(Stored({a, b, c}).GetLastItemBeforeOffset(4.0f), a);
    EXPECT_EQ(Stored({a, b, c}).GetLastItemBeforeOffset(9.0f), c);
    EXPECT_EQ(Stored({At("F", 6.0f), c}).GetLastItemBeforeOffset(5.0f), nullptr);
    EXPECT_EQ(Stored({}).GetLastItemBeforeOffset(5.0f), nullptr);
}

TEST_F(SortedSplineObjectListTest, AddKeepsOneOfEachAndAddRangeSorts)
{
    SplineObject* a = At("A", 2.0f);
    SplineObject* b = At("B", 5.0f);
    SplineObject* c = At("C", 8.0f);
    SortedSplineObjectList<> list;
    // Added out of order, once twice over, and once as null: a single a and a single c remain, in
    // offset order.
    list.Add(c);
    list.Add(a);
    list.Add(a);
    list.Add(nullptr);
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{a, c}));

    // c is already listed and the null is dropped, so only b joins, and sorting puts it between
    // the other two.
    list.AddRange(std::vector<SplineObject*>{c, nullptr, b});
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{a, b, c}));
    EXPECT_TRUE(list.IsSorted());

    // The result says whether anything was removed, so the second call for b gives false.
    EXPECT_TRUE(list.SafeRemove(b));
    EXPECT_FALSE(list.SafeRemove(b));
    list.Remove(a);
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{c}));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SortedSplineObjectListTest, BadIndexesReadNothing)
{
    // With one entry only index 0 is valid. Reading at 1 or -1 gives null, RemoveAt(3) leaves the
    // list as it was, and each of the three calls logs one error.
    SortedSplineObjectList<> list = Stored({At("A", 1.0f)});
    LogCapture log;
    EXPECT_EQ(list.At(1), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    list.RemoveAt(3);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SortedSplineObjectList.At: index 1 is outside the list of 1"));
}

TEST_F(SortedSplineObjectListTest, TiesOrderBySiblingsThenHashCode)
{
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    SplineObject* first = At("First", 5.0f);
    SplineObject* second = At("Second", 5.0f);
    // Second is parented before First and so becomes the earlier sibling, although its hash code
    // is the higher one. The two rules now disagree, and a comparison that used the hash alone
    // would fail below.
    second->GetTransform()->SetParent(parent->GetTransform());
    first->GetTransform()->SetParent(parent->GetTransform());
    // Siblings of one parent: the earlier sibling first, whatever the hash codes say.
    ASSERT_LT(second->GetTransform()->GetSiblingIndex(), first->GetTransform()->GetSiblingIndex());
    ASSERT_LT(first->GetHashCode(), second->GetHashCode());
    EXPECT_LT(SortedSplineObjectList<>::ComparisonFunc(second, first), 0);
    EXPECT_GT(SortedSplineObjectList<>::ComparisonFunc(first, second), 0);

    // Different parents: by hash code.
    SplineObject* loose = At("Loose", 5.0f);
    // With a parent of its own, Loose shares no sibling order with the others, so the hash
    // decides. Its hash must be above both for these checks to hold.
    loose->GetTransform()->SetParent(engine::GameObject::Create("Other")->GetTransform());
    EXPECT_LT(SortedSplineObjectList<>::ComparisonFunc(first, loose), 0);
    EXPECT_LT(SortedSplineObjectList<>::ComparisonFunc(second, loose), 0);
    EXPECT_EQ(SortedSplineObjectList<>::ComparisonFunc(first, first), 0);

    // Position first of all.
    EXPECT_LT(SortedSplineObjectList<>::ComparisonFunc(At("Early", 4.0f), second), 0);

    // All three are at offset 5, so the order comes from the tie rules alone: Second before First
    // as siblings, then Loose by its hash.
    SortedSplineObjectList<> list = Stored({loose, first, second});
    list.UpdateSorting();
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{second, first, loose}));
}

TEST_F(SortedSplineObjectListTest, NeighboursThatCompareEqualAreNotSorted)
{
    SplineObject* a = At("A", 2.0f);
    // Each entry must compare strictly below the next. The same object twice compares as 0, so a
    // duplicate makes the list unsorted, while a list of fewer than two has no pair that could
    // fail.
    EXPECT_FALSE(Stored({a, a}).IsSorted());
    EXPECT_TRUE(Stored({a}).IsSorted());
    EXPECT_TRUE(Stored({}).IsSorted());
    EXPECT_FALSE(Stored({At("B", 3.0f), a}).IsSorted());
}

TEST_F(SortedSplineObjectListTest, IndexOfFindsLiveObjectsAndNullFindsTheFirstMissingEntry)
{
    SplineObject* a = At("A", 2.0f);
    SplineObject* doomed = At("Doomed", 3.0f);
    SplineObject* b = At("B", 5.0f);
    SplineObject* unlisted = At("Unlisted", 6.0f);
    SortedSplineObjectList<> list = Stored({a, doomed, b});
    // Looking up null means looking for a hole, and there is none yet.
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    // Queued for destruction it is still there.
    engine::Object::Destroy(doomed->GetGameObject());
    EXPECT_EQ(list.IndexOf(doomed), 1);
    // The step leaves a hole at index 1 and closes no gap: b is still at 2. Lookups of live
    // objects have to get past the hole, and null now finds it.
    Step();
    EXPECT_EQ(list.IndexOf(a), 0);
    EXPECT_EQ(list.IndexOf(b), 2);
    EXPECT_EQ(list.IndexOf(unlisted), -1);
    EXPECT_EQ(list.IndexOf(nullptr), 1);
}

// Live entries are found by halving on their offset; the answer must not change when the list's order
// no longer holds (an object moved in play) or when ties share an offset.
TEST_F(SortedSplineObjectListTest, IndexOfFindsEveryEntryWhateverTheOrder)
{
    std::vector<SplineObject*> objects;
    for (int i = 0; i < 9; ++i)
        objects.push_back(At("O", static_cast<float>(i)));
    SplineObject* tieA = At("TieA", 4.0f);
    SplineObject* tieB = At("TieB", 4.0f);
    // The offsets now run 0, 1, 2, 3, 4, 4, 4, 5, 6, 7, 8. Three neighbours share offset 4, so a
    // search that halves on the offset can land on the wrong one and must look at those beside it.
    objects.insert(objects.begin() + 5, {tieA, tieB});
    SortedSplineObjectList<> list = Stored(objects);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(list.IndexOf(objects[i]), static_cast<int>(i));

    // Index 2 moves from offset 2 to 7.5 and index 8 from 6 to 0.5, while the list keeps its
    // order. Halving on the offset now leads away from both, yet their indexes must still be
    // found.
    objects[2]->SetSplineOffset(7.5f);
    objects[8]->SetSplineOffset(0.5f);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(list.IndexOf(objects[i]), static_cast<int>(i)) << "after moving, entry " << i;
    // It shares offset 4 with three listed entries and must not be mistaken for one of them.
    EXPECT_EQ(list.IndexOf(At("Unlisted", 4.0f)), -1);
}

TEST_F(SortedSplineObjectListTest, ValidateMendsOneFaultPerCall)
{
    SplineObject* a = At("A", 2.0f);
    SplineObject* doomed1 = At("Doomed1", 3.0f);
    SplineObject* b = At("B", 5.0f);
    SplineObject* doomed2 = At("Doomed2", 6.0f);
    SortedSplineObjectList<> list = Stored({a, doomed1, b, doomed2});
    engine::Object::Destroy(doomed1->GetGameObject());
    engine::Object::Destroy(doomed2->GetGameObject());
    Step();
    // The holes at 1 and 3 are enough to make the list count as unsorted, although a and b are in
    // order.
    EXPECT_FALSE(list.IsSorted());

    LogCapture log;
    // One call takes out one hole, and the last one first: the next message still shows the null
    // at index 1. The text gives the list as it was before the removal.
    EXPECT_FALSE(list.Validate());
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Removing NULL from List<SplineObject>: [[A:[Line:2]], null, [B:[Line:5]], null]"))
        << log.Describe();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(2), b);

    EXPECT_FALSE(list.Validate());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Removing NULL from List<SplineObject>: [[A:[Line:2]], null, [B:[Line:5]]]"))
        << log.Describe();
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{a, b}));

    // True comes only from a call that found nothing to mend, so a caller who needs a sound list
    // has to call again after a false. The two log entries are one for each hole, with none from
    // this last pass.
    EXPECT_TRUE(list.Validate());
    EXPECT_EQ(log.Count(), 2);
}

TEST_F(SortedSplineObjectListTest, ValidateSortsAnUnsortedList)
{
    SplineObject* a = At("A", 2.0f);
    SplineObject* b = At("B", 5.0f);
    SortedSplineObjectList<> list = Stored({b, a});
    LogCapture log;
    // The call sorts the list and still returns false, since the result tells the state it found
    // and not the state it left.
    EXPECT_FALSE(list.Validate());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "List<SplineObject> is NOT sorted - [[B:[Line:5]], [A:[Line:2]]]"))
        << log.Describe();
    EXPECT_EQ(Items(list), (std::vector<SplineObject*>{a, b}));
    EXPECT_TRUE(list.Validate());
}

TEST_F(SortedSplineObjectListTest, TypedListsNameTheirElementType)
{
    // The message must name the list's own element type, StageTimeDirection, and not the
    // SplineObject seen in the tests above. The same call also sorts, which brings D1 to the
    // front.
    SortedStageTimeDirectionList directions;
    directions.list.emplace_back(MakeOnSpline<StageTimeDirection>("D2", line, 6.0f));
    directions.list.emplace_back(MakeOnSpline<StageTimeDirection>("D1", line, 3.0f));
    LogCapture log;
    EXPECT_FALSE(directions.Validate());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "List<StageTimeDirection> is NOT sorted - [[D2:[Line:6]], [D1:[Line:3]]]"))
        << log.Describe();
    EXPECT_EQ(directions.At(0)->GetName(), "D1");

    SortedStageTimeBlockerList blockers;
    blockers.Add(MakeOnSpline<StageTimeBlocker>("B", line, 1.0f));
    EXPECT_EQ(blockers.GetFirstAfterOffset(0.0f)->GetName(), "B");
}

}  // namespace
}  // namespace holms
