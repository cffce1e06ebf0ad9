/*
 * Runs coroutines in steps on behalf of host behaviours. Start wraps a coroutine frame in an entry
 * and resumes it at once; the body runs until a co_await, whose awaiter records in the entry what
 * it waits for, and AfterStep then ends the routine or leaves it suspended. ResumeFrameWaits and
 * ResumeEndOfFrameWaits walk the entries and resume those whose wait is over. All state sits in
 * one scheduler without locks, so calls must not overlap between threads. Routine code can call
 * back in while it runs, so ended entries are only marked dead and are erased later.
 */
#include "engine/routine/RoutineScheduler.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/Guard.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine
{
namespace internal
{
struct RoutineEntry
{
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* host = nullptr;
    // Checked before host is dereferenced, since the pointer alone cannot tell that the behaviour
    // is gone.
    ObjectId hostId;

    WaitKind wait = WaitKind::None;
    int64_t suspendFrame = 0;
    // The walk count at suspension. It separates waits that began before an end-of-frame walk from
    // those begun during it, which the frame number cannot do.
    uint64_t suspendTick = 0;
    // The clock reading at which a seconds wait is over, on the scaled or the real-time clock
    // depending on the wait kind.
    double until = 0.0;
    int frames = 0;
    std::function<bool()> condition;
    uint64_t awaited = 0;
    // Set by End when the waiter is not resumed on the spot; IsFrameWaitReady picks it up in a
    // later routine phase.
    bool awaitedEnded = false;
    // Routines that wait for this one to end.
    std::vector<uint64_t> waiters;
    // Started by `co_await` of a routine: ends when this one ends.
    uint64_t nestedChild = 0;

    // True while a step of this routine is on the stack. Its frame must not be destroyed then, so
    // Kill only sets stopRequested.
    bool executing = false;
    bool stopRequested = false;
    bool dead = false;
};
// How many routines a behaviour hosts, so that deactivating or destroying one without routines costs
// nothing.
struct RoutineBookkeeping
{
    static int& Count(const Behaviour* host) { return const_cast<Behaviour*>(host)->routineCount; }
};
}  // namespace internal

namespace
{
using internal::RoutineBookkeeping;
using internal::RoutineEntry;
using internal::WaitKind;

struct Scheduler
{
    // In start order; ended entries stay as tombstones until the next walk ends, so pointers held on
    // the stack while routines run stay valid.
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    // Holds only routines that have not ended, so a failed lookup by id means ended or never
    // started.
    std::unordered_map<uint64_t, RoutineEntry*> running;
    // Starts at 1 because id 0 is the empty handle. Ids are not reused, so an old handle cannot
    // match a newer routine.
    uint64_t nextId = 1;
    // Counts routine walks: a routine suspended during a walk is not resumed by that same walk.
    uint64_t tick = 0;
    int walking = 0;
};

Scheduler& S()
{
    // Never deleted, so it is still there for destructors of static objects that run at exit.
    static Scheduler* scheduler = new Scheduler;
    return *scheduler;
}

RoutineEntry* Find(uint64_t id)
{
    Scheduler& s = S();
    auto it = s.running.find(id);
    return it == s.running.end() ? nullptr : it->second;
}

void Resume(RoutineEntry* entry);
void Kill(RoutineEntry* entry);

// Whether the host is alive, not being destroyed and active in the scene. Whether the behaviour is
// enabled is not asked, so disabling it does not stop its routines.
bool HostCanRun(const RoutineEntry* entry)
{
    if (!Object::IsAlive(entry->hostId))
        return false;
    const GameObject* object = entry->host->GetGameObject();
    return object && !entry->host->IsBeingDestroyed() && !object->IsBeingDestroyed() &&
           object->GetActiveInHierarchy();
}

RoutineEntry* Create(Behaviour* host, Routine::Handle handle)
{
    Scheduler& s = S();
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = s.nextId++;
    entry->handle = handle;
    entry->host = host;
    entry->hostId = host->GetObjectId();
    // Awaiters reach the entry through the promise, so this must be set before the first resume.
    // The entry is heap-allocated and keeps its address when the vector grows.
    handle.promise().entry = entry.get();
    ++RoutineBookkeeping::Count(host);
    RoutineEntry* raw = entry.get();
    s.running[raw->id] = raw;
    s.entries.push_back(std::move(entry));
    return raw;
}

void Stamp(RoutineEntry* entry, WaitKind kind)
{
    entry->wait = kind;
    entry->suspendFrame = Time::GetFrameCount();
    entry->suspendTick = S().tick;
}

// Ends a routine: destroys its frame (never resumed again), ends its nested routine and releases the
// routines waiting for it. Those resume at once when it finished normally, else at the next walk.
void End(RoutineEntry* entry, bool finished)
{
    if (entry->dead)
        return;
    Scheduler& s = S();
    // Marked dead and taken out of the running set before the frame is destroyed, because
    // destructors of its locals may call back into the scheduler and must find this routine ended.
    entry->dead = true;
    s.running.erase(entry->id);
    if (Object::IsAlive(entry->hostId))
        --RoutineBookkeeping::Count(entry->host);

    const std::vector<uint64_t> waiters = std::move(entry->waiters);
    const uint64_t child = entry->nestedChild;
    const Routine::Handle handle = std::exchange(entry->handle, {});
    entry->condition = nullptr;
    // The frame's locals are destroyed here; the entry is already out of the running set.
    if (handle)
        handle.destroy();
    if (RoutineEntry* nested = Find(child))
        Kill(nested);
    for (uint64_t id : waiters)
    {
        RoutineEntry* waiter = Find(id);
        // The waiter may have ended or moved on to another wait since it registered.
        if (!waiter || waiter->wait != WaitKind::Routine || waiter->awaited != entry->id)
            continue;
        // Resumes the waiter inside this call, so an outer routine continues in the same phase in
        // which its inner one finished. After a stop or an exception it continues in a later
        // routine phase instead; the exception is not passed on to it.
        if (finished && !waiter->executing && HostCanRun(waiter))
            Resume(waiter);
        else
            waiter->awaitedEnded = true;
    }
}

void Kill(RoutineEntry* entry)
{
    if (entry->dead)
        return;
    if (entry->executing)
    {
        // It is on the stack: it ends when it next suspends.
        entry->stopRequested = true;
        return;
    }
    End(entry, false);
}

void AfterStep(RoutineEntry* entry)
{
    Routine::promise_type& promise = entry->handle.promise();
    // Tested before done(), because a routine that threw is also at its final suspension and would
    // otherwise count as finished normally.
    if (promise.exception)
    {
        const std::string what = internal::DescribeException(promise.exception);
        const bool hostAlive = Object::IsAlive(entry->hostId);
        LogError(fmt::format("A routine of '{}' threw and was stopped: {}",
                             hostAlive ? entry->host->GetName() : "", what),
                 hostAlive ? entry->host : nullptr);
        End(entry, false);
        return;
    }
    if (entry->handle.done())
        End(entry, true);
    else if (entry->stopRequested)
        End(entry, false);
}

void Resume(RoutineEntry* entry)
{
    entry->executing = true;
    // Cleared before resume(), since the body records its next wait while resume() is still
    // running.
    entry->wait = WaitKind::None;
    entry->awaitedEnded = false;
    entry->handle.resume();
    entry->executing = false;
    AfterStep(entry);
}

bool IsFrameWaitReady(RoutineEntry* entry, int64_t frame)
{
    const bool nextFrame = frame > entry->suspendFrame;
    switch (entry->wait)
    {
        case WaitKind::NextFrame:
            return nextFrame;
        case WaitKind::Frames:
            // A wait of 3 frames begun in frame 10 is ready in frame 13.
            return frame >= entry->suspendFrame + entry->frames;
        case WaitKind::ScaledSeconds:
            // The frame test keeps a wait of zero seconds from ending in the frame it began.
            return nextFrame && Time::GetTimeAsDouble() >= entry->until;
        case WaitKind::RealSeconds:
            return nextFrame && Time::GetRealtimeSinceStartupAsDouble() >= entry->until;
        case WaitKind::Condition:
        {
            if (!nextFrame || !entry->condition)
                return false;
            try
            {
                return entry->condition();
            }
            catch (const std::exception& e)
            {
                LogError(fmt::format(
                             "The wait condition of a routine of '{}' threw and the routine was stopped: {}",
                             entry->host->GetName(), e.what()),
                         entry->host);
                Kill(entry);
                return false;
            }
        }
        case WaitKind::Routine:
            return entry->awaitedEnded;
        default:
            return false;
    }
}

template <class Ready>
void Walk(Ready&& ready)
{
    Scheduler& s = S();
    ++s.tick;
    ++s.walking;
    // Routines started during the walk are appended and not visited: their first step already ran.
    const size_t count = s.entries.size();
    // Goes by index because a resumed routine may start others, and the append can reallocate the
    // vector.
    for (size_t i = 0; i < count; ++i)
    {
        RoutineEntry* entry = s.entries[i].get();
        if (entry->dead || entry->executing)
            continue;
        if (!HostCanRun(entry))
        {
            Kill(entry);
            continue;
        }
        // The readiness test can itself end the routine, as when its condition throws, so dead is
        // checked again.
        if (ready(entry) && !entry->dead)
            Resume(entry);
    }
    // Only the outermost walk erases; an inner one would shift the entries and free those an outer
    // walk still uses.
    if (--s.walking == 0)
        std::erase_if(s.entries, [](const auto& e) { return e->dead; });
}
}  // namespace

namespace internal
{
void Suspend(RoutineEntry* entry, WaitKind kind, double amount)
{
    Stamp(entry, kind);
    switch (kind)
    {
        case WaitKind::ScaledSeconds:
            entry->until = Time::GetTimeAsDouble() + amount;
            break;
        case WaitKind::RealSeconds:
            entry->until = Time::GetRealtimeSinceStartupAsDouble() + amount;
            break;
        case WaitKind::Frames:
            entry->frames = static_cast<int>(amount);
            break;
        default:
            break;
    }
}

void SuspendOnCondition(RoutineEntry* entry, std::function<bool()> condition)
{
    Stamp(entry, WaitKind::Condition);
    entry->condition = std::move(condition);
}

// Runs the child's first step while the parent is still inside its co_await. The result goes to
// await_suspend: false lets the parent carry on without suspending, true suspends it. A pending
// stop therefore returns true, so that control comes back to AfterStep, which ends the parent.
bool StartNested(RoutineEntry* parent, Routine&& child)
{
    if (!child.IsValid())
        return parent->stopRequested;
    RoutineEntry* nested = Create(parent->host, child.Release());
    const uint64_t id = nested->id;
    parent->nestedChild = id;
    Resume(nested);
    if (!Find(id))
    {
        // Finished within its first step: carry on at once (unless stopped meanwhile).
        parent->nestedChild = 0;
        return parent->stopRequested;
    }
    Stamp(parent, WaitKind::Routine);
    parent->awaited = id;
    // Registered only after the first step, so a child that finishes within it does not try to
    // resume a parent that is still on the stack.
    nested->waiters.push_back(parent->id);
    return true;
}

bool AwaitRoutine(RoutineEntry* waiter, uint64_t id)
{
    RoutineEntry* target = Find(id);
    // An ended routine or an empty handle leaves nothing to wait for, so the waiter carries on
    // unless it was asked to stop.
    if (!target)
        return waiter->stopRequested;
    if (target == waiter)
    {
        LogError("A routine cannot wait for itself; it carries on");
        return false;
    }
    Stamp(waiter, WaitKind::Routine);
    waiter->awaited = id;
    target->waiters.push_back(waiter->id);
    return true;
}

void ConditionAwaiter::await_suspend(Routine::Handle h)
{
    SuspendOnCondition(h.promise().entry, std::move(condition));
}

bool NestedAwaiter::await_suspend(Routine::Handle h)
{
    return StartNested(h.promise().entry, std::move(child));
}

bool HandleAwaiter::await_suspend(Routine::Handle h)
{
    return AwaitRoutine(h.promise().entry, id);
}
}  // namespace internal

bool RoutineHandle::IsRunning() const
{
    return RoutineScheduler::IsRunning(*this);
}

// Takes the routine by value, so each refusal below destroys the unstarted frame on return. A
// routine that finishes in its first step still gives a non-empty handle, whose IsRunning is
// false.
RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine)
{
    if (!routine.IsValid())
    {
        LogError("An empty routine cannot be started");
        return {};
    }
    if (!host || !Object::IsAlive(host->GetObjectId()))
    {
        LogError("A routine cannot be started without a live host");
        return {};
    }
    const GameObject* object = host->GetGameObject();
    if (!object || host->IsBeingDestroyed() || object->IsBeingDestroyed())
    {
        LogError(fmt::format("A routine cannot be started on '{}': it is being destroyed", host->GetName()),
                 host);
        return {};
    }
    if (!object->GetActiveInHierarchy())
    {
        LogError(fmt::format("A routine cannot be started because the scene object '{}' is inactive",
                             host->GetName()),
                 host);
        return {};
    }
    RoutineEntry* entry = Create(host, routine.Release());
    const RoutineHandle handle(entry->id);
    Resume(entry);
    return handle;
}

void RoutineScheduler::Stop(const Behaviour* host, RoutineHandle handle)
{
    RoutineEntry* entry = Find(handle.GetId());
    // A handle of a routine on another host is ignored.
    if (entry && entry->host == host)
        Kill(entry);
}

void RoutineScheduler::StopAll(const Behaviour* host)
{
    if (!host || RoutineBookkeeping::Count(host) == 0)
        return;
    Scheduler& s = S();
    // The size is read again each time, so routines started by destructors during the loop are
    // stopped too.
    for (size_t i = 0; i < s.entries.size(); ++i)
    {
        RoutineEntry* entry = s.entries[i].get();
        if (!entry->dead && entry->host == host)
            Kill(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle)
{
    return handle && Find(handle.GetId()) != nullptr;
}

size_t RoutineScheduler::GetRunningCount()
{
    return S().running.size();
}

void RoutineScheduler::ResumeFrameWaits()
{
    const int64_t frame = Time::GetFrameCount();
    Walk([frame](RoutineEntry* entry) { return IsFrameWaitReady(entry, frame); });
}

void RoutineScheduler::ResumeEndOfFrameWaits()
{
    // The number Walk is about to give itself. If the count is 7, this walk is 8: waits stamped 7
    // or lower resume, while one stamped 8 during the walk is left for the next end of frame.
    const uint64_t tick = S().tick + 1;
    Walk([tick](RoutineEntry* entry)
         { return entry->wait == WaitKind::EndOfFrame && entry->suspendTick < tick; });
}

void RoutineScheduler::Reset()
{
    Scheduler& s = S();
    // Destroying a frame runs its locals' destructors, which may start or stop routines: repeat.
    for (int round = 0; round < 16 && !s.running.empty(); ++round)
    {
        for (size_t i = 0; i < s.entries.size(); ++i)
        {
            RoutineEntry* entry = s.entries[i].get();
            if (!entry->dead)
            {
                entry->executing = false;
                End(entry, false);
            }
        }
    }
    // A walk in progress still indexes the entries, so clearing is left to its own clean-up.
    if (s.walking == 0)
        s.entries.clear();
}

}  // namespace engine
