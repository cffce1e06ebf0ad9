#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine
{
namespace
{
// The first slab of a size is small, so that a level of a few objects takes little; each further slab
// of that size is twice the one before, up to the largest.
constexpr std::size_t kFirstSlabBytes = std::size_t{64} << 10;
constexpr std::size_t kLargestSlabBytes = std::size_t{4} << 20;
constexpr std::size_t kMinBlocksPerSlab = 4;

std::size_t RoundUp(std::size_t bytes, std::size_t to)
{
    return (bytes + to - 1) / to * to;
}

std::size_t BlockBytes(std::size_t bytes)
{
    return RoundUp(std::max<std::size_t>(bytes, 1), BlockPool::kAlignment);
}

struct SizeClass
{
    std::size_t blockBytes = 0;
    /// Blocks given back: the last one given is the first one taken. Room is kept for every block
    /// carved, so that giving one back never allocates.
    std::vector<void*> given;
    std::size_t carved = 0;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t nextSlabBytes = kFirstSlabBytes;
};

struct Pool
{
    std::mutex lock;
    std::vector<SizeClass> sizes;
    std::vector<void*> slabs;
    std::size_t slabBytes = 0;
    std::size_t blocks = 0;
};

// Never destroyed: arrays that statics hold may be given back while the program exits.
Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
}

void* NewSlab(std::size_t bytes)
{
    void* slab = std::aligned_alloc(BlockPool::kAlignment, bytes);
    if (!slab)
        throw std::bad_alloc();
    return slab;
}

SizeClass* FindClass(Pool& pool, std::size_t blockBytes)
{
    const auto found =
        std::find_if(pool.sizes.begin(), pool.sizes.end(),
                     [blockBytes](const SizeClass& size) { return size.blockBytes == blockBytes; });
    return found == pool.sizes.end() ? nullptr : &*found;
}

void Carve(Pool& pool, SizeClass& size)
{
    std::size_t bytes = std::max(size.nextSlabBytes, size.blockBytes * kMinBlocksPerSlab);
    bytes = RoundUp(bytes, BlockPool::kAlignment);
    const std::size_t count = bytes / size.blockBytes;
    size.given.reserve(size.carved + count);
    pool.slabs.reserve(pool.slabs.size() + 1);
    char* slab = static_cast<char*>(NewSlab(bytes));
    pool.slabs.push_back(slab);
    pool.slabBytes += bytes;
    size.carved += count;
    size.next = slab;
    size.end = slab + count * size.blockBytes;
    size.nextSlabBytes = std::min(size.nextSlabBytes * 2, kLargestSlabBytes);
}

void ReleaseAll(Pool& pool)
{
    for (void* slab : pool.slabs)
        std::free(slab);
    pool.slabs.clear();
    pool.sizes.clear();
    pool.slabBytes = 0;
}

}  // namespace

void* BlockPool::Allocate(std::size_t bytes)
{
    const std::size_t blockBytes = BlockBytes(bytes);
    if (blockBytes > kLargestBlock)
        return ::operator new (blockBytes, std::align_val_t{kAlignment});
    Pool& pool = ThePool();
    const std::lock_guard guard(pool.lock);
    SizeClass* size = FindClass(pool, blockBytes);
    if (!size)
    {
        size = &pool.sizes.emplace_back();
        size->blockBytes = blockBytes;
    }
    void* block = nullptr;
    if (!size->given.empty())
    {
        block = size->given.back();
        size->given.pop_back();
    }
    else
    {
        if (size->next == size->end)
            Carve(pool, *size);
        block = size->next;
        size->next += blockBytes;
    }
    ++pool.blocks;
    return block;
}

void BlockPool::Deallocate(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    const std::size_t blockBytes = BlockBytes(bytes);
    if (blockBytes > kLargestBlock)
    {
        ::operator delete (block, std::align_val_t{kAlignment});
        return;
    }
    Pool& pool = ThePool();
    const std::lock_guard guard(pool.lock);
    if (--pool.blocks == 0)
    {
        ReleaseAll(pool);
        return;
    }
    if (SizeClass* size = FindClass(pool, blockBytes))
        size->given.push_back(block);
}

BlockPool::Usage BlockPool::GetUsage()
{
    Pool& pool = ThePool();
    const std::lock_guard guard(pool.lock);
    return Usage{.blocks = pool.blocks, .slabs = pool.slabs.size(), .slabBytes = pool.slabBytes};
}

}  // namespace engine
