#pragma once

// A lazy sequence that can be walked any number of times. It holds only how to start a walk: every
// `begin()` (and every `GetEnumerator()`) starts a fresh walk from the beginning, so what the sequence
// reads is read when a walk begins, never when the sequence is made.
//
// Made from a container it walks the container itself (an lvalue is referred to and must outlive the
// sequence; an rvalue is moved into the sequence and shared by its copies). Made from a generator
// function it calls the function once per walk. Copies share the way they start.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/Generator.h"

namespace holms
{
template <class T>
class Enumerable
{
public:
    using value_type = T;

    /// One walk. It owns its generator, so it may be moved but not copied.
    class Iterator
    {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Generator<T> walk) : walk(std::move(walk)) { this->walk.MoveNext(); }
        Iterator(Iterator&&) noexcept = default;
        Iterator& operator=(Iterator&&) noexcept = default;

        const T& operator*() const { return walk.Current(); }
        Iterator& operator++()
        {
            walk.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.walk.Done(); }

    private:
        Generator<T> walk;
    };

    /// The empty sequence.
    Enumerable() = default;

    /// A sequence whose every walk is a new run of `start`.
    static Enumerable FromGenerator(std::function<Generator<T>()> start)
    {
        Enumerable sequence;
        sequence.start = std::move(start);
        return sequence;
    }

    /// A sequence over a container or view that can be walked more than once.
    template <std::ranges::forward_range R>
    requires(!std::is_same_v<std::remove_cvref_t<R>, Enumerable> &&
             std::is_convertible_v<std::ranges::range_reference_t<R>, T>)
        Enumerable(R&& range)  // NOLINT: converting on purpose, as a list is a sequence
    {
        using Range = std::remove_cvref_t<R>;
        if constexpr (std::is_lvalue_reference_v<R> || std::ranges::borrowed_range<R> ||
                      (std::ranges::view<Range> && std::copyable<Range>))
        {
            // The range itself, not `std::views::all` of it, which clang 14 cannot build over
            // libstdc++ 12: a list by reference (the caller keeps it alive, as with a view of it), a
            // view or borrowed range by copy.
            if constexpr (std::is_lvalue_reference_v<R>)
            {
                std::remove_reference_t<R>* items = &range;
                start = [items]() { return WalkReferenced(items); };
            }
            else
            {
                Range copy(std::forward<R>(range));
                start = [copy]() { return Walk(copy); };
            }
        }
        else
        {
            auto items =
                std::make_shared<const std::vector<T>>(std::ranges::begin(range), std::ranges::end(range));
            start = [items]() { return WalkShared(items); };
        }
    }

    /// Starts a walk that the caller steps with `MoveNext()` and `Current()`.
    Generator<T> GetEnumerator() const { return start ? start() : Generator<T>(); }

    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    // The view is taken by value, so the coroutine frame keeps its own copy for the whole walk.
    template <class View>
    static Generator<T> Walk(View view)
    {
        for (auto&& item : view)
            co_yield static_cast<T>(item);
    }

    template <class Range>
    static Generator<T> WalkReferenced(Range* items)
    {
        for (auto&& item : *items)
            co_yield static_cast<T>(item);
    }

    static Generator<T> WalkShared(std::shared_ptr<const std::vector<T>> items)
    {
        for (const T& item : *items)
            co_yield item;
    }

    std::function<Generator<T>()> start;
};

}  // namespace holms
