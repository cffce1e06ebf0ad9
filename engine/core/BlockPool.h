#pragma once

#include <cstddef>
#include <new>

namespace engine
{
/// Memory for arrays that many objects keep in the same few sizes and read a little of every frame (the
/// period histories of thousands of moving objects). Blocks of one size are carved side by side out of
/// large slabs, in the order they are first taken, and a block given back is the next one of its size
/// handed out. Such arrays then lie together instead of among everything else on the heap, and a frame
/// that reads a few bytes of each of them reads few pages.
///
/// Sizes are rounded up to whole cache lines (64 bytes), and every block starts on one. A block larger
/// than `kLargestBlock` comes from the heap. The slabs go back to the system once every block is given
/// back. Safe to use from any thread.
class BlockPool
{
public:
    /// What the pool holds, for tests and measurements.
    struct Usage
    {
        /// Blocks handed out and not yet given back (heap blocks above the largest size not counted).
        std::size_t blocks = 0;
        std::size_t slabs = 0;
        std::size_t slabBytes = 0;
    };

    /// A block of at least `bytes` bytes, aligned to `kAlignment`. Throws std::bad_alloc when the system
    /// has no memory left.
    static void* Allocate(std::size_t bytes);
    /// Gives back a block from `Allocate`; `bytes` as asked for then. Nothing for a null block.
    static void Deallocate(void* block, std::size_t bytes) noexcept;
    static Usage GetUsage();

    static constexpr std::size_t kAlignment = 64;
    static constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
};

/// A standard allocator over the block pool, for containers of such arrays.
template <class T>
struct BlockPoolAllocator
{
    static_assert(alignof(T) <= BlockPool::kAlignment);
    using value_type = T;

    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>& /*other*/) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(BlockPool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Deallocate(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockPoolAllocator<U>& /*other*/) const noexcept
    {
        return true;
    }
};

}  // namespace engine
