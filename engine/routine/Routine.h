#pragma once

// Routines: multi-frame procedures written as C++20 coroutines and hosted by a behaviour.
//
//     Routine Fade(float seconds)
//     {
//         for (float t = 0; t < seconds; t += Time::GetDeltaTime())
//         {
//             Apply(t / seconds);
//             co_await NextFrame{};
//         }
//     }
//     RoutineHandle fade = StartRoutine(Fade(0.5f));
//
// The first step runs inside `StartRoutine`. After that the frame driver resumes a routine at one of two
// points of the frame: the routine phase (after every Update handler) for frame, seconds, frames,
// condition and operation waits, and the end of the frame for `WaitForEndOfFrame`. Every wait lasts at
// least until the next such point: a routine never resumes in the phase in which it suspended.
//
// The scheduler owns the coroutine frame. When the host behaviour is destroyed or its scene object is
// deactivated, the frame is destroyed and never resumed again; disabling the behaviour alone does not
// stop it. So a routine body may use `this` after every `co_await`, but other objects it refers to must
// be re-resolved through their handles. Write routines as member functions or as free functions taking
// their arguments by value: a lambda's captures do not live in the coroutine frame.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine
{
class Behaviour;
class Routine;

namespace internal
{
struct RoutineEntry;

// Tag of the types a routine may `co_await` directly.
struct RoutineWait
{
};

enum class WaitKind : uint8_t
{
    None,
    NextFrame,
    Frames,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    Condition,
    Routine,
};

void Suspend(RoutineEntry* entry, WaitKind kind, double amount);
void SuspendOnCondition(RoutineEntry* entry, std::function<bool()> condition);
// Return whether the awaiting routine has to suspend (false: carry on at once).
bool StartNested(RoutineEntry* parent, Routine&& child);
bool AwaitRoutine(RoutineEntry* waiter, uint64_t id);
}  // namespace internal

/// Identifies a started routine. Empty when starting failed; stays valid as an identity after the
/// routine has ended (then `IsRunning()` is false).
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t routineId) : id(routineId) {}

    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    uint64_t GetId() const { return id; }
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    uint64_t id = 0;
};

/// Something that reports completion through `IsDone()`, held directly or through a pointer (an engine
/// operation such as a scene load, held as `std::shared_ptr`).
template <class T>
concept DoneReporting = requires(const T& t)
{
    {
        t.IsDone()
        } -> std::convertible_to<bool>;
};
template <class T>
concept DoneReportingPointer = requires(const T& t)
{
    {
        t->IsDone()
        } -> std::convertible_to<bool>;
};

/// The return type of a routine. Until it is handed to `StartRoutine` it owns the (not yet started)
/// coroutine frame; dropping it destroys the frame without running any of it.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    /// Gives up ownership of the frame (to the scheduler).
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }

    Handle handle;
};

namespace internal
{
struct ConditionAwaiter : RoutineWait
{
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct NestedAwaiter
{
    Routine child;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct HandleAwaiter
{
    uint64_t id = 0;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace internal

struct Routine::promise_type
{
    internal::RoutineEntry* entry = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    template <class W>
    requires std::is_base_of_v<internal::RoutineWait, std::remove_cvref_t<W>> W && await_transform(W&& wait)
    {
        return std::forward<W>(wait);
    }
    /// `co_await Other()`: runs another routine on the same host (its first step at once) and resumes
    /// when it finishes. Stopping the outer routine stops the inner one too.
    internal::NestedAwaiter await_transform(Routine&& child)
    {
        return internal::NestedAwaiter{std::move(child)};
    }
    /// `co_await handle`: resumes when that routine (on any host) has finished or been stopped.
    internal::HandleAwaiter await_transform(RoutineHandle handle)
    {
        return internal::HandleAwaiter{handle.GetId()};
    }
    /// `co_await operation`: polled once per routine phase until `IsDone()`.
    template <class Op>
    requires DoneReportingPointer<Op> && std::copy_constructible<std::remove_cvref_t<Op>>
        internal::ConditionAwaiter await_transform(Op&& operation)
    {
        return internal::ConditionAwaiter{{},
                                          [op = std::remove_cvref_t<Op>(operation)] { return op->IsDone(); }};
    }
    template <class Op>
    requires DoneReporting<Op> internal::ConditionAwaiter await_transform(const Op& operation)
    {
        // The operation object outlives the wait: it lives in the awaiting expression or the frame.
        return internal::ConditionAwaiter{{}, [op = &operation] { return op->IsDone(); }};
    }
};

/// Resumes in the routine phase of the next frame.
struct NextFrame : internal::RoutineWait
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        internal::Suspend(h.promise().entry, internal::WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

/// Resumes in the routine phase of the `frames`-th following frame (1 is the same as `NextFrame`);
/// zero or fewer frames do not wait at all.
struct WaitForFrames : internal::RoutineWait
{
    explicit WaitForFrames(int count) : frames(count) {}
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const
    {
        internal::Suspend(h.promise().entry, internal::WaitKind::Frames, frames);
    }
    void await_resume() const noexcept {}

    int frames = 1;
};

/// Resumes in the first routine phase at which the scaled clock (`Time::GetTime`) has advanced by
/// `seconds` since the wait began, and never before the next frame. A time scale of 0 holds it.
struct WaitForSeconds : internal::RoutineWait
{
    explicit WaitForSeconds(float value) : seconds(value) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        internal::Suspend(h.promise().entry, internal::WaitKind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}

    float seconds = 0.0f;
};

/// As `WaitForSeconds`, on the unscaled real-time clock (`Time::GetRealtimeSinceStartup`).
struct WaitForSecondsRealtime : internal::RoutineWait
{
    explicit WaitForSecondsRealtime(float value) : seconds(value) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        internal::Suspend(h.promise().entry, internal::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}

    float seconds = 0.0f;
};

/// Resumes at the end of the current frame, after rendering and before the destruction flush; from the
/// end-of-frame phase itself, at the end of the next frame.
struct WaitForEndOfFrame : internal::RoutineWait
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        internal::Suspend(h.promise().entry, internal::WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

/// Polls the predicate once per routine phase, from the next frame on, until it returns true.
struct WaitUntil : internal::ConditionAwaiter
{
    explicit WaitUntil(std::function<bool()> predicate) : ConditionAwaiter{{}, std::move(predicate)} {}
};

/// Polls the predicate once per routine phase, from the next frame on, until it returns false.
struct WaitWhile : internal::ConditionAwaiter
{
    explicit WaitWhile(std::function<bool()> predicate)
        : ConditionAwaiter{{}, [p = std::move(predicate)] { return !p(); }}
    {
    }
};

}  // namespace engine
