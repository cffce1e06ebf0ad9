#pragma once

// Multicast events with the game's rules:
// - adding appends; removing takes out the last equal handler (the same member function on the same
//   target, or the same free function);
// - raising calls the handlers in order over a snapshot: handlers added or removed by a handler during a
//   raise do not change that raise;
// - raising with nobody listening does nothing;
// - a handler whose target (or owner) engine object has been destroyed is skipped and dropped, so no
//   handler ever runs on a dead object;
// - a handler that throws ends the raise and the exception propagates to the raiser.
//
//     Event<float, float&> onGlitch;                      // reference arguments pass through
//     onGlitch.Add(this, &Clock::OnGlitch);               // member of an engine object: dies with it
//     Subscription s = onGlitch.Subscribe([](float, float& t) { t = 0; });  // unsubscribes in ~s
//     Event<bool(int)> onAction;                          // handlers that return whether they handled it
//     bool handled = onAction.RaiseUntilHandled(3);
//     auto later = onGlitch.Snapshot();                   // these handlers, raisable once the event is gone
//
// The handler list is an immutable value shared with running raises (copied on change), so a raise
// allocates nothing.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Subscription.h"

namespace engine
{
namespace internal
{
template <class T>
const Object* AsOwnerObject(const T* target)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(target);
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Object*>(target);
    else
        return nullptr;
}

template <class R, class... Args>
class EventBase
{
public:
    using Function = std::function<R(Args...)>;

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    /// A member function of `target` (of its class or a base class). When the target is an engine
    /// object, or an interface implemented by one, the handler dies with it.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Add(T* target, R (C::*method)(Args...))
    {
        if (target)
            Append(MakeMember(static_cast<C*>(target), method));
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Add(const T* target, R (C::*method)(Args...) const)
    {
        if (target)
            Append(MakeMember(static_cast<const C*>(target), method));
    }
    void Add(R (*function)(Args...))
    {
        if (!function)
            return;
        Handler handler;
        handler.call = function;
        handler.target = reinterpret_cast<const void*>(function);
        handler.methodType = &typeid(function);
        Append(std::move(handler));
    }
    /// A function object that stays until `owner` (an engine object) is destroyed, `RemoveAll(owner)`
    /// or `Clear`.
    void Add(const Object* owner, Function function)
    {
        if (!owner || !function)
            return;
        Handler handler;
        handler.call = std::move(function);
        handler.owner = owner->GetObjectId();
        handler.hasOwner = true;
        handler.token = NextToken();
        Append(std::move(handler));
    }

    /// A function object that stays subscribed while the returned subscription lives (and, with an
    /// owner, no longer than the owner).
    [[nodiscard]] Subscription Subscribe(Function function)
    {
        return Subscribe(nullptr, std::move(function));
    }
    [[nodiscard]] Subscription Subscribe(const Object* owner, Function function)
    {
        if (!function)
            return {};
        Handler handler;
        handler.call = std::move(function);
        if (owner)
        {
            handler.owner = owner->GetObjectId();
            handler.hasOwner = true;
        }
        const uint64_t token = handler.token = NextToken();
        Append(std::move(handler));
        std::weak_ptr<State> weak = state;
        return Subscription(
            [weak, token]
            {
                if (auto locked = weak.lock())
                    RemoveWhere(*locked, [token](const Handler& h) { return h.token == token; });
            });
    }

    /// Removes the last occurrence of an equal handler; nothing when there is none.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Remove(T* target, R (C::*method)(Args...))
    {
        if (target)
            RemoveLastEqual(MakeMember(static_cast<C*>(target), method));
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Remove(const T* target, R (C::*method)(Args...) const)
    {
        if (target)
            RemoveLastEqual(MakeMember(static_cast<const C*>(target), method));
    }
    void Remove(R (*function)(Args...))
    {
        Handler handler;
        handler.target = reinterpret_cast<const void*>(function);
        handler.methodType = &typeid(function);
        RemoveLastEqual(handler);
    }
    /// Removes every handler whose target or owner is this object.
    void RemoveAll(const Object* owner)
    {
        if (!owner || !state)
            return;
        const ObjectId id = owner->GetObjectId();
        RemoveWhere(*state, [id](const Handler& h) { return h.hasOwner && h.owner == id; });
    }
    void Clear()
    {
        if (state)
            state->handlers.reset();
    }

    /// Live handlers.
    size_t Count() const
    {
        const auto list = CurrentList();
        if (!list)
            return 0;
        return static_cast<size_t>(
            std::count_if(list->begin(), list->end(), [](const Handler& h) { return IsLive(h); }));
    }
    bool IsEmpty() const { return Count() == 0; }

    /// Calls every handler in order. With a result type, returns the last handler's result (a
    /// value-initialised result when nobody was called).
    R Raise(Args... args) const
    {
        const auto list = CurrentList();
        if (!list)
            return Default();
        bool sawDead = false;
        if constexpr (std::is_void_v<R>)
        {
            RaiseOver(*list, sawDead, args...);
            DropDead(sawDead);
        }
        else
        {
            R result = RaiseOver(*list, sawDead, args...);
            DropDead(sawDead);
            return result;
        }
    }

    /// For handlers that return whether they handled the call: calls them in order until one returns
    /// true, and returns true then; false when nobody is listening or nobody handled it.
    bool RaiseUntilHandled(Args... args) const requires std::is_convertible_v<R, bool>
    {
        const auto list = CurrentList();
        if (!list)
            return false;
        bool sawDead = false;
        bool handled = false;
        for (const Handler& handler : *list)
        {
            if (!IsLive(handler))
            {
                sawDead = true;
                continue;
            }
            if (static_cast<bool>(Call(handler, args...)))
            {
                handled = true;
                break;
            }
        }
        DropDead(sawDead);
        return handled;
    }

    class HandlerList;

    /// The handlers subscribed now, as a value of their own: raising it calls exactly these, in order,
    /// whatever is added to or removed from the event later, and the event need not outlive it. A
    /// handler whose target or owner has died by then is still skipped.
    [[nodiscard]] HandlerList Snapshot() const { return HandlerList(CurrentList()); }

private:
    struct Handler
    {
        /// Function objects and free functions.
        Function call;
        /// Member functions: calls `method` on `target`. A plain function rather than a lambda in
        /// `call`, since every member handler in the game would otherwise instantiate a std::function
        /// of its own, which cost a measurable share of the build.
        R (*member)(const Handler&, Args&...) = nullptr;
        ObjectId owner;
        bool hasOwner = false;
        // Identity of a member or free-function handler; lambdas are identified by their token.
        const void* target = nullptr;
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        uint64_t token = 0;

        bool SameAs(const Handler& other) const
        {
            return token == 0 && other.token == 0 && target == other.target && methodType &&
                   other.methodType && *methodType == *other.methodType && method == other.method;
        }
    };
    using List = std::vector<Handler>;

    struct State
    {
        std::shared_ptr<const List> handlers;
        uint64_t nextToken = 1;
    };

    static R Default()
    {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    static bool IsLive(const Handler& handler) { return !handler.hasOwner || Object::IsAlive(handler.owner); }

    // Calls the live handlers of the list in order; with a result type, returns the last one's.
    static R RaiseOver(const List& list, bool& sawDead, Args&... args)
    {
        if constexpr (std::is_void_v<R>)
        {
            for (const Handler& handler : list)
            {
                if (!IsLive(handler))
                {
                    sawDead = true;
                    continue;
                }
                Call(handler, args...);
            }
        }
        else
        {
            R result{};
            for (const Handler& handler : list)
            {
                if (!IsLive(handler))
                {
                    sawDead = true;
                    continue;
                }
                result = Call(handler, args...);
            }
            return result;
        }
    }

    static R Call(const Handler& handler, Args&... args)
    {
        if (handler.member)
            return handler.member(handler, args...);
        return handler.call(args...);
    }

    // Each handler gets its own copy of an argument taken by value, as through a std::function.
    template <class C, class M>
    static R CallMember(const Handler& handler, Args&... args)
    {
        M method;
        std::memcpy(&method, handler.method.data(), sizeof(M));
        C* target = static_cast<C*>(const_cast<void*>(handler.target));
        return (target->*method)(static_cast<Args>(args)...);
    }

    template <class C, class M>
    static Handler MakeMember(C* target, M method)
    {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
        Handler handler;
        handler.member = &CallMember<C, M>;
        handler.target = static_cast<const void*>(target);
        handler.methodType = &typeid(M);
        std::memcpy(handler.method.data(), &method, sizeof(M));
        if (const Object* object = AsOwnerObject(target))
        {
            handler.owner = object->GetObjectId();
            handler.hasOwner = true;
        }
        return handler;
    }

    std::shared_ptr<const List> CurrentList() const { return state ? state->handlers : nullptr; }

    uint64_t NextToken()
    {
        EnsureState();
        return state->nextToken++;
    }

    void EnsureState()
    {
        if (!state)
            state = std::make_shared<State>();
    }

    void Append(Handler handler)
    {
        EnsureState();
        auto next = state->handlers ? std::make_shared<List>(*state->handlers) : std::make_shared<List>();
        next->push_back(std::move(handler));
        state->handlers = std::move(next);
    }

    void RemoveLastEqual(const Handler& probe)
    {
        if (!state || !state->handlers)
            return;
        const List& list = *state->handlers;
        for (size_t i = list.size(); i-- > 0;)
        {
            if (!list[i].SameAs(probe))
                continue;
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            state->handlers = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
            return;
        }
    }

    template <class Pred>
    static void RemoveWhere(State& target, Pred pred)
    {
        if (!target.handlers || std::none_of(target.handlers->begin(), target.handlers->end(), pred))
            return;
        auto next = std::make_shared<List>(*target.handlers);
        std::erase_if(*next, pred);
        target.handlers = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
    }

    void DropDead(bool sawDead) const
    {
        if (sawDead && state)
            RemoveWhere(*state, [](const Handler& h) { return !IsLive(h); });
    }

    std::shared_ptr<State> state;
};

/// A copy of an event's handlers at one moment (see `Snapshot`). Copying it copies no handler.
template <class R, class... Args>
class EventBase<R, Args...>::HandlerList
{
public:
    HandlerList() = default;

    /// Calls the captured handlers in order, skipping any whose target or owner has died. With a
    /// result type, returns the last handler's result (a value-initialised result when nobody was
    /// called).
    R Raise(Args... args) const
    {
        if (!list)
            return Default();
        bool sawDead = false;
        return RaiseOver(*list, sawDead, args...);
    }

    /// Captured handlers still live.
    size_t Count() const
    {
        if (!list)
            return 0;
        return static_cast<size_t>(
            std::count_if(list->begin(), list->end(), [](const Handler& h) { return IsLive(h); }));
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    friend class EventBase;
    explicit HandlerList(std::shared_ptr<const List> handlers) : list(std::move(handlers)) {}

    std::shared_ptr<const List> list;
};
}  // namespace internal

/// An event whose handlers take `Args...` and return nothing: `Event<>`, `Event<float, float&>`.
template <class... Args>
class Event : public internal::EventBase<void, Args...>
{
};

/// An event whose handlers return a value: `Event<bool(int)>` (see `RaiseUntilHandled`).
template <class R, class... Args>
class Event<R(Args...)> : public internal::EventBase<R, Args...>
{
};

}  // namespace engine
