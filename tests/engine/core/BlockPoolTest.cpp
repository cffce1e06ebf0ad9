/*
 * Exercises the shared block pool through its public calls and its usage counters. Sizes are
 * rounded up, blocks of one size are cut from slabs of their own, and a block given back is reused
 * for the next request of that size. Slabs are released only when no block is left in the pool, so
 * each test must give back all it takes.
 */
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::BlockPool;
using engine::BlockPoolAllocator;

namespace
{
// Turns a pointer into a number, so that alignment can be tested with a remainder and distances
// taken between separately allocated blocks, where plain pointer subtraction is not defined.
std::uintptr_t Address(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

// The pool is shared by the whole program: these tests start from one that holds nothing.
class BlockPoolTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so blocks leaked by an earlier test are
    // reported as such and not as wrong counts later.
    void SetUp() override { ASSERT_EQ(BlockPool::GetUsage().blocks, 0u); }
};

TEST_F(BlockPoolTest, BlocksOfOneSizeLieSideBySideOnWholeLines)
{
    struct Case
    {
        std::size_t bytes;
        std::size_t apart;
    };
    // Sizes round up to whole multiples of 64: 1 takes 64 and 100 takes 128, while 2304 (36 * 64)
    // and 20736 (324 * 64) are kept as they are.
    const Case cases[] = {{1, 64}, {64, 64}, {100, 128}, {2304, 2304}, {20736, 20736}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        std::vector<void*> blocks;
        for (int i = 0; i < 3; ++i)
            blocks.push_back(BlockPool::Allocate(c.bytes));
        for (std::size_t i = 0; i < blocks.size(); ++i)
        {
            EXPECT_EQ(Address(blocks[i]) % BlockPool::kAlignment, 0u);
            if (i > 0)
            {
                EXPECT_EQ(Address(blocks[i]) - Address(blocks[i - 1]), c.apart);
            }
        }
        EXPECT_EQ(BlockPool::GetUsage().blocks, 3u);
        for (void* block : blocks)
            BlockPool::Deallocate(block, c.bytes);
    }
}

TEST_F(BlockPoolTest, ABlockGivenBackIsTheNextOfItsSizeHandedOut)
{
    void* keep = BlockPool::Allocate(256);
    void* first = BlockPool::Allocate(256);
    void* second = BlockPool::Allocate(256);
    void* other = BlockPool::Allocate(768);
    BlockPool::Deallocate(first, 256);
    BlockPool::Deallocate(other, 768);
    EXPECT_EQ(BlockPool::Allocate(250), first) << "a size that rounds to the same";
    void* third = BlockPool::Allocate(256);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    // The block at first was last taken as 250 bytes but goes back as 256; both round to the same
    // size, so it returns to the right place.
    for (void* block : {keep, first, second, third})
        BlockPool::Deallocate(block, 256);
}

TEST_F(BlockPoolTest, BlocksOfManySlabsHoldWhatWasWrittenIntoThem)
{
    // Enough of each size for several slabs, taken in turn, some given back and taken again on the way.
    const std::size_t sizes[] = {200, 2304, 20736, 186624};
    struct Taken
    {
        unsigned char* block;
        std::size_t bytes;
        unsigned char fill;
    };
    std::vector<Taken> taken;
    for (int round = 0; round < 120; ++round)
    {
        for (std::size_t bytes : sizes)
        {
            auto* block = static_cast<unsigned char*>(BlockPool::Allocate(bytes));
            const auto fill = static_cast<unsigned char>(taken.size() * 7 + 1);
            std::memset(block, fill, bytes);
            taken.push_back(Taken{block, bytes, fill});
        }
        if (round % 3 == 2)
        {
            // Each round adds four blocks, so the fifth from the end is the last one of the round
            // before, a block of 186624 bytes. The 120 rounds take 480 blocks and give back 40 on
            // the way.
            BlockPool::Deallocate(taken[taken.size() - 5].block, taken[taken.size() - 5].bytes);
            taken.erase(taken.end() - 5);
        }
    }
    EXPECT_GT(BlockPool::GetUsage().slabs, 4u) << "more than one slab of each size";
    for (const Taken& t : taken)
    {
        bool intact = true;
        // Stops at the first wrong byte, so a damaged block gives one failure and not one per
        // byte.
        for (std::size_t i = 0; i < t.bytes && intact; ++i)
            intact = t.block[i] == t.fill;
        EXPECT_TRUE(intact) << "a block of " << t.bytes << " bytes was overwritten";
    }
    for (const Taken& t : taken)
        BlockPool::Deallocate(t.block, t.bytes);
}

TEST_F(BlockPoolTest, TheSlabsGoBackOnceEveryBlockIsGivenBack)
{
    {
        std::vector<float, BlockPoolAllocator<float>> times(100);
        void* block = BlockPool::Allocate(20736);
        EXPECT_EQ(BlockPool::GetUsage().blocks, 2u);
        EXPECT_EQ(BlockPool::GetUsage().slabs, 2u);
        BlockPool::Deallocate(block, 20736);
        EXPECT_EQ(BlockPool::GetUsage().slabs, 2u) << "the vector still holds its block";
        // Giving back null is accepted and changes no counter: the vector's block is still the
        // only one.
        BlockPool::Deallocate(nullptr, 20736);
        EXPECT_EQ(BlockPool::GetUsage().blocks, 1u);
    }
    const BlockPool::Usage after = BlockPool::GetUsage();
    EXPECT_EQ(after.blocks, 0u);
    EXPECT_EQ(after.slabs, 0u);
    EXPECT_EQ(after.slabBytes, 0u);

    void* again = BlockPool::Allocate(64);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(BlockPool::GetUsage().slabs, 1u);
    BlockPool::Deallocate(again, 64);
}

TEST_F(BlockPoolTest, BlocksAboveTheLargestSizeComeFromTheHeap)
{
    void* large = BlockPool::Allocate(BlockPool::kLargestBlock + 1);
    EXPECT_EQ(Address(large) % BlockPool::kAlignment, 0u);
    std::memset(large, 1, BlockPool::kLargestBlock + 1);
    EXPECT_EQ(BlockPool::GetUsage().blocks, 0u);
    EXPECT_EQ(BlockPool::GetUsage().slabs, 0u);
    BlockPool::Deallocate(large, BlockPool::kLargestBlock + 1);
}

}  // namespace
