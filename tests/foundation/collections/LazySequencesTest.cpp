/*
 * Checks the list helpers that return sequences to be walked later instead of finished lists.
 * Building a sequence reads nothing; items are pulled one at a time when a walk begins, so errors
 * too appear only then. A new walk normally starts from the beginning, except where walkers made
 * beforehand are zipped and share their position. Walk() drains a sequence into a vector for
 * comparison, and the last tests use generators that count themselves to show that a walk cut
 * short releases the walks inside it.
 */
#include "foundation/collections/ListUtils.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace
{
using namespace holms;

template <class T>
std::vector<T> Walk(const Enumerable<T>& sequence)
{
    std::vector<T> items;
    for (const T& item : sequence)
        items.push_back(item);
    return items;
}

TEST(LazySequences, AppendEnumerablesChainsTheSequences)
{
    const std::vector<int> a = {1, 2};
    const std::vector<int> b = {};
    const std::vector<int> c = {3};
    EXPECT_EQ(Walk(ListUtils::AppendEnumerables(a, b, c)), (std::vector<int>{1, 2, 3}));
    // A single sequence is accepted too and comes through unchanged.
    EXPECT_EQ(Walk(ListUtils::AppendEnumerables(a)), a);
}

TEST(LazySequences, EnumerableUnionDropsItemsOfEarlierSequencesOnly)
{
    // The repeated 2 within the first list is kept, as items are checked against earlier sequences
    // and not against their own. The 2 of the second list is dropped and 3 remains.
    EXPECT_EQ(Walk(ListUtils::EnumerableUnion(std::vector<int>{1, 2, 2}, std::vector<int>{2, 3})),
              (std::vector<int>{1, 2, 2, 3}));
    // The third list is checked against both lists before it: 1 and 2 are dropped, 4 stays.
    EXPECT_EQ(
        Walk(ListUtils::EnumerableUnion(std::vector<int>{1}, std::vector<int>{2}, std::vector<int>{1, 2, 4})),
        (std::vector<int>{1, 2, 4}));
}

TEST(LazySequences, WithoutKeepsSourceOrder)
{
    // Both 2s go, not just the first, and the rest keep their order.
    EXPECT_EQ(Walk(ListUtils::Without(std::vector<int>{1, 2, 3, 2}, std::vector<int>{2})),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Walk(ListUtils::Without(std::vector<int>{1, 2}, std::vector<int>{})), (std::vector<int>{1, 2}));
}

TEST(LazySequences, BatchCutsConsecutiveLists)
{
    // Seven items by 3 give 3, 3 and a short last batch of 1; an even split adds no empty batch,
    // and an empty source gives no batches at all. A size of 0 is treated as 1.
    struct Case
    {
        int count;
        int size;
        std::vector<std::size_t> batchSizes;
    };
    const Case cases[] = {
        {7, 3, {3, 3, 1}},
        {6, 3, {3, 3}},
        {0, 3, {}},
        {3, 0, {1, 1, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.count) + " by " + std::to_string(c.size));
        std::vector<int> source;
        for (int i = 0; i < c.count; ++i)
            source.push_back(i);
        std::vector<std::size_t> sizes;
        std::vector<int> flattened;
        for (const std::vector<int>& batch : ListUtils::Batch(source, c.size))
        {
            sizes.push_back(batch.size());
            flattened.insert(flattened.end(), batch.begin(), batch.end());
        }
        EXPECT_EQ(sizes, c.batchSizes);
        // Joining the batches again must give the source, so no item is lost, repeated or moved.
        EXPECT_EQ(flattened, source);
    }
}

TEST(LazySequences, NegativeBatchSizeIsAnErrorAtTheFirstStep)
{
    engine::test::LogCapture log;
    // Making the sequence logs nothing. The size is looked at when the walk takes its first step,
    // which reports the error and ends with no batches.
    const Enumerable<std::vector<int>> batches = ListUtils::Batch(std::vector<int>{1, 2}, -1);
    EXPECT_EQ(log.Count(), 0);
    EXPECT_TRUE(Walk(batches).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Batch: the batch size -1 is negative"))
        << log.Describe();
}

TEST(LazySequences, ZipEnumerablesInterleavesRoundRobin)
{
    const std::vector<std::string> numbers = {"1", "2", "3"};
    const std::vector<std::string> letters = {"a"};
    // The first round takes "1" and "a". The letters are then used up, and the later rounds go on
    // with the numbers alone.
    EXPECT_EQ(Walk(ListUtils::ZipEnumerables(numbers, letters)),
              (std::vector<std::string>{"1", "a", "2", "3"}));
}

TEST(LazySequences, ZippedWalkersAreSharedByEveryWalk)
{
    const std::vector<int> a = {1, 2, 3};
    const std::vector<int> b = {10, 20};
    const Enumerable<int> sequenceA(a);
    const Enumerable<int> sequenceB(b);
    // A walker keeps its own position. The zipped sequence is given pointers to both, so they have
    // to outlive it.
    Generator<int> walkerA = sequenceA.GetEnumerator();
    Generator<int> walkerB = sequenceB.GetEnumerator();
    const Enumerable<int> zipped = ListUtils::ZipEnumerators<int>({&walkerA, &walkerB});

    std::vector<int> firstTwo;
    for (int item : zipped)
    {
        firstTwo.push_back(item);
        if (firstTwo.size() == 2)
            break;
    }
    EXPECT_EQ(firstTwo, (std::vector<int>{1, 10}));
    // The broken-off walk took 1 and 10, so this one goes on with 2 and 20, then 3. After that
    // both walkers are at their end and a further walk is empty.
    EXPECT_EQ(Walk(zipped), (std::vector<int>{2, 20, 3}));
    EXPECT_TRUE(Walk(zipped).empty());
}

TEST(LazySequences, NothingIsReadUntilAWalkBegins)
{
    std::vector<int> source = {1, 2};
    // A named vector is referred to and not copied, so the 3 added below is seen by the walk; it
    // must therefore outlive the sequence. The temporary list is kept by the sequence itself.
    const Enumerable<int> appended = ListUtils::AppendEnumerables(source, std::vector<int>{9});
    source.push_back(3);
    EXPECT_EQ(Walk(appended), (std::vector<int>{1, 2, 3, 9}));
}

TEST(LazySequences, EveryWalkStartsFromTheBeginning)
{
    const std::vector<int> source = {1, 2, 3};
    const Enumerable<int> without = ListUtils::Without(source, std::vector<int>{2});

    // Two walks at once do not disturb each other.
    auto first = without.begin();
    auto second = without.begin();
    EXPECT_EQ(*first, 1);
    // Steps over the excluded 2 straight to 3, while the second walk still stands at 1.
    ++first;
    EXPECT_EQ(*first, 3);
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(Walk(without), (std::vector<int>{1, 3}));
}

TEST(LazySequences, ASequenceOutlivesTheTemporariesItWasMadeOf)
{
    Enumerable<int> kept;
    {
        // Both source lists are temporaries that are gone after this statement, so the sequence
        // must hold their items itself.
        kept = ListUtils::AppendEnumerables(std::vector<int>{4, 5}, std::vector<int>{6});
    }
    EXPECT_EQ(Walk(kept), (std::vector<int>{4, 5, 6}));
}

/// A walk that counts how many inner walks are alive.
Generator<int> Counted(int& alive, int count)
{
    ++alive;
    // The destructor runs when the coroutine ends or is destroyed while suspended, so the count
    // falls even if the loop never finishes.
    struct Leave
    {
        int& alive;
        ~Leave() { --alive; }
    } leave{alive};
    for (int i = 0; i < count; ++i)
        co_yield i;
}

TEST(LazySequences, EndingAWalkEarlyReleasesTheInnerWalk)
{
    int alive = 0;
    // The counter is captured by reference, so it has to outlive the sequences and their walks.
    const Enumerable<int> inner = Enumerable<int>::FromGenerator([&alive]() { return Counted(alive, 5); });
    const Enumerable<int> appended = ListUtils::AppendEnumerables(inner, inner);
    {
        auto walk = appended.begin();
        ++walk;
        // The inner sequence is chained twice, but the count is 1: the second walk is not begun
        // before the first has ended.
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

/// A walk that fails after its first two items, as a caller's function may inside a walk.
Generator<int> Failing(int& alive)
{
    ++alive;
    struct Leave
    {
        int& alive;
        ~Leave() { --alive; }
    } leave{alive};
    // Two items come through before the failure, so it strikes when the walk is already under way.
    co_yield 0;
    co_yield 1;
    throw std::runtime_error("caller failed");
}

TEST(LazySequences, AFailureInsideAWalkEndsItAndReleasesTheInnerWalk)
{
    int alive = 0;
    const Enumerable<int> inner = Enumerable<int>::FromGenerator([&alive]() { return Failing(alive); });
    const Enumerable<std::vector<int>> batches = ListUtils::Batch(inner, 5);
    std::vector<std::vector<int>> seen;
    EXPECT_THROW(
        {
            for (const std::vector<int>& batch : batches)
                seen.push_back(batch);
        },
        std::runtime_error);
    // A batch of 5 was still being filled with its two items when the exception came, so that
    // partial batch is never handed out.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(alive, 0);
}

}  // namespace
