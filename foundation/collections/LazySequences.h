#pragma once

// ListUtils, lazy combinators. Each call records its arguments and returns an `Enumerable`; nothing is read
// until a walk begins, each walk starts from the beginning, and a walk that ends early releases the inner
// walk it was in. Include foundation/collections/ListUtils.h.
//
// Arguments are sequences: containers (an lvalue is referred to and must outlive the result, so a walk
// sees the container as it is when the walk begins; an rvalue is kept by the result), views, or other
// `Enumerable`s. All arguments of one call hold the same item type.

#include <cstddef>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/Enumerable.h"
#include "foundation/collections/Generator.h"
#include "foundation/collections/ItemTraits.h"

namespace holms
{
namespace ListUtils
{
namespace detail
{
template <class S>
struct SequenceItem
{
    using Type = std::ranges::range_value_t<S>;
};
template <class T>
struct SequenceItem<Enumerable<T>>
{
    using Type = T;
};

template <class S>
using SequenceItemOf = typename SequenceItem<std::remove_cvref_t<S>>::Type;

template <class T>
bool EnumerableContains(const Enumerable<T>& sequence, const T& item)
{
    for (const T& each : sequence)
    {
        if (ItemEquals(each, item))
            return true;
    }
    return false;
}

template <class T>
Generator<T> AppendWalk(std::vector<Enumerable<T>> sequences)
{
    for (const Enumerable<T>& sequence : sequences)
    {
        for (const T& item : sequence)
            co_yield item;
    }
}

template <class T>
Generator<T> UnionWalk(std::vector<Enumerable<T>> sequences)
{
    for (std::size_t i = 0; i < sequences.size(); ++i)
    {
        for (const T& item : sequences[i])
        {
            bool earlier = false;
            for (std::size_t j = i; j-- > 0 && !earlier;)
                earlier = EnumerableContains(sequences[j], item);
            if (!earlier)
                co_yield item;
        }
    }
}

template <class T>
Generator<T> WithoutWalk(Enumerable<T> source, Enumerable<T> other)
{
    for (const T& item : source)
    {
        if (!EnumerableContains(other, item))
            co_yield item;
    }
}

/// Logs that a batch size is negative.
void ReportNegativeBatchSize(int batchSize);

template <class T>
Generator<std::vector<T>> BatchWalk(Enumerable<T> source, int batchSize)
{
    if (batchSize < 0)
    {
        ReportNegativeBatchSize(batchSize);
        co_return;
    }
    const auto size = static_cast<std::size_t>(batchSize);
    std::vector<T> buffer;
    buffer.reserve(size);
    for (const T& item : source)
    {
        buffer.push_back(item);
        if (buffer.size() >= size)
        {
            co_yield std::move(buffer);
            buffer = std::vector<T>();
            buffer.reserve(size);
        }
    }
    if (!buffer.empty())
        co_yield std::move(buffer);
}

template <class T>
Generator<T> ZipWalk(std::vector<Generator<T>*> walkers)
{
    bool anyRemaining = true;
    while (anyRemaining)
    {
        anyRemaining = false;
        for (Generator<T>* walker : walkers)
        {
            if (walker && walker->MoveNext())
            {
                anyRemaining = true;
                co_yield walker->Current();
            }
        }
    }
}

template <class T>
Generator<T> ZipOwnedWalk(std::shared_ptr<std::vector<Generator<T>>> walkers)
{
    std::vector<Generator<T>*> pointers;
    for (Generator<T>& walker : *walkers)
        pointers.push_back(&walker);
    for (const T& item : ZipWalk<T>(std::move(pointers)))
        co_yield item;
}
}  // namespace detail

/// Every item of the first sequence, then of the second, and so on.
template <class S, class... Rest>
Enumerable<detail::SequenceItemOf<S>> AppendEnumerables(S&& first, Rest&&... rest)
{
    using T = detail::SequenceItemOf<S>;
    std::vector<Enumerable<T>> sequences{Enumerable<T>(std::forward<S>(first)),
                                         Enumerable<T>(std::forward<Rest>(rest))...};
    return Enumerable<T>::FromGenerator([sequences]() { return detail::AppendWalk<T>(sequences); });
}

/// For each sequence in order, its items that no earlier sequence contains; repeats inside one sequence
/// stay. Each test walks the earlier sequences again, latest first: quadratic, for short sequences.
template <class S, class... Rest>
Enumerable<detail::SequenceItemOf<S>> EnumerableUnion(S&& first, Rest&&... rest)
{
    using T = detail::SequenceItemOf<S>;
    std::vector<Enumerable<T>> sequences{Enumerable<T>(std::forward<S>(first)),
                                         Enumerable<T>(std::forward<Rest>(rest))...};
    return Enumerable<T>::FromGenerator([sequences]() { return detail::UnionWalk<T>(sequences); });
}

/// The items of the source that the other sequence does not contain, in source order.
template <class S, class O>
Enumerable<detail::SequenceItemOf<S>> Without(S&& source, O&& other)
{
    using T = detail::SequenceItemOf<S>;
    Enumerable<T> from(std::forward<S>(source));
    Enumerable<T> excluded(std::forward<O>(other));
    return Enumerable<T>::FromGenerator([from, excluded]()
                                        { return detail::WithoutWalk<T>(from, excluded); });
}

/// Consecutive lists of `batchSize` items, the last one shorter when the count is not a multiple. A size
/// of 0 gives every item in a list of its own; a negative size logs an error at the first step and gives
/// nothing.
template <class S>
Enumerable<std::vector<detail::SequenceItemOf<S>>> Batch(S&& source, int batchSize)
{
    using T = detail::SequenceItemOf<S>;
    Enumerable<T> from(std::forward<S>(source));
    return Enumerable<std::vector<T>>::FromGenerator([from, batchSize]()
                                                     { return detail::BatchWalk<T>(from, batchSize); });
}

/// Round-robin over walkers that the caller owns and keeps alive: the first item of each, then the second
/// of each that has one, and so on, until a pass finds none. The walkers are shared by every walk of the
/// result, so a second walk goes on from where the first left them.
template <class T>
Enumerable<T> ZipEnumerators(std::vector<Generator<T>*> walkers)
{
    return Enumerable<T>::FromGenerator([walkers]() { return detail::ZipWalk<T>(walkers); });
}

/// Starts one walker on each sequence now and zips them; the result keeps the walkers.
template <class S, class... Rest>
Enumerable<detail::SequenceItemOf<S>> ZipEnumerables(S&& first, Rest&&... rest)
{
    using T = detail::SequenceItemOf<S>;
    std::vector<Enumerable<T>> sequences{Enumerable<T>(std::forward<S>(first)),
                                         Enumerable<T>(std::forward<Rest>(rest))...};
    auto walkers = std::make_shared<std::vector<Generator<T>>>();
    for (const Enumerable<T>& sequence : sequences)
        walkers->push_back(sequence.GetEnumerator());
    return Enumerable<T>::FromGenerator([walkers]() { return detail::ZipOwnedWalk<T>(walkers); });
}

}  // namespace ListUtils
}  // namespace holms
