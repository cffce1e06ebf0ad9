#pragma once

// A single-pass sequence produced by a coroutine, one item per step:
//
//     Generator<int> CountTo(int n)
//     {
//         for (int i = 1; i <= n; ++i)
//             co_yield i;
//     }
//
// Nothing runs until the first step. A generator is walked either with a range-for or by hand through
// `MoveNext()` and `Current()` (the shape of a started enumerator). Destroying it ends the walk at once and
// releases whatever the coroutine holds, so a walk that stops early frees its inner walkers. Yielded items
// are copied into the generator, so a coroutine may yield temporaries.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

namespace holms
{
template <class T>
class Generator
{
public:
    struct promise_type
    {
        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class U>
        std::suspend_always yield_value(U&& value)
        {
            current.emplace(std::forward<U>(value));
            return {};
        }
        void return_void() {}
        // A caller's function that fails inside the walk ends it; the coroutine's locals are gone by the
        // time the failure reaches the walker.
        void unhandled_exception() { throw; }

        std::optional<T> current;
    };

    class Iterator
    {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Generator* owner) : owner(owner) {}

        const T& operator*() const { return owner->Current(); }
        Iterator& operator++()
        {
            owner->MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t)
        {
            return !it.owner || it.owner->Done();
        }

    private:
        Generator* owner = nullptr;
    };

    Generator() = default;
    Generator(Generator&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Generator& operator=(Generator&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Release(); }

    /// Runs the coroutine to its next item. False once it has ended (and on every call after that).
    bool MoveNext()
    {
        if (Done())
            return false;
        handle.promise().current.reset();
        handle.resume();
        return !handle.done();
    }

    /// The item of the last successful `MoveNext`; valid until the next step.
    const T& Current() const { return *handle.promise().current; }

    bool Done() const { return !handle || handle.done(); }

    /// Takes the first step; a generator is walked once, so call this once.
    Iterator begin()
    {
        MoveNext();
        return Iterator(this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Generator(Handle handle) : handle(handle) {}

    void Release()
    {
        if (handle)
            handle.destroy();
        handle = nullptr;
    }

    Handle handle = nullptr;
};

}  // namespace holms
