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
// allocates nothing. The list and its keeping do not depend on the handlers' signature and live in
// Event.cpp; an event's own template only wraps handlers and calls them, since every signature and every
// member handler instantiated all of it again, which cost a measurable share of the build.

#include <array>
#include <cstddef>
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

/// One handler of an event, whatever the event's signature.
struct EventHandler
{
    /// Function objects: the event's std::function, shared by the copies of the list (it is only
    /// called).
    std::shared_ptr<const void> function;
    /// Member and free functions: the event's caller of `method` (on `target`), stored without its
    /// type; the event casts it back.
    void (*caller)() = nullptr;
    ObjectId owner;
    bool hasOwner = false;
    // Identity of a member or free-function handler; function objects are identified by their token.
    const void* target = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    uint64_t token = 0;

    bool SameAs(const EventHandler& other) const;
    bool IsLive() const { return !hasOwner || Object::IsAlive(owner); }
};

/// The handler list of an event (Event.cpp).
class EventCore
{
public:
    EventCore() = default;
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    EventCore(EventCore&&) noexcept = default;
    EventCore& operator=(EventCore&&) noexcept = default;

    /// Removes every handler whose target or owner is this object.
    void RemoveAll(const Object* owner);
    void Clear();

    /// Live handlers.
    size_t Count() const { return CountLive(CurrentList().get()); }
    bool IsEmpty() const { return Count() == 0; }

protected:
    using List = std::vector<EventHandler>;

    static size_t CountLive(const List* list);
    std::shared_ptr<const List> CurrentList() const;
    uint64_t NextToken();
    void Append(EventHandler handler);
    /// Appends a handler that stays while the returned subscription lives.
    Subscription AppendSubscribed(EventHandler handler);
    /// Removes the last occurrence of an equal handler; nothing when there is none.
    void RemoveLastEqual(const EventHandler& probe);
    /// After a raise that met handlers of dead objects, drops them.
    void DropDead(bool sawDead) const;

private:
    struct State;
    State& EnsureState();

    std::shared_ptr<State> state;
};

template <class R, class... Args>
class EventBase : public EventCore
{
public:
    using Function = std::function<R(Args...)>;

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
        if (function)
            Append(MakeFree(function));
    }
    /// A function object that stays until `owner` (an engine object) is destroyed, `RemoveAll(owner)`
    /// or `Clear`.
    void Add(const Object* owner, Function function)
    {
        if (!owner || !function)
            return;
        EventHandler handler = MakeFunction(std::move(function), owner);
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
        return AppendSubscribed(MakeFunction(std::move(function), owner));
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
        if (function)
            RemoveLastEqual(MakeFree(function));
    }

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
        for (const EventHandler& handler : *list)
        {
            if (!handler.IsLive())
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
    using Caller = R (*)(const EventHandler&, Args&...);

    static R Default()
    {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    static R Call(const EventHandler& handler, Args&... args)
    {
        if (handler.caller)
            return reinterpret_cast<Caller>(handler.caller)(handler, args...);
        return (*static_cast<const Function*>(handler.function.get()))(args...);
    }

    // Calls the live handlers of the list in order; with a result type, returns the last one's.
    static R RaiseOver(const List& list, bool& sawDead, Args&... args)
    {
        if constexpr (std::is_void_v<R>)
        {
            for (const EventHandler& handler : list)
            {
                if (!handler.IsLive())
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
            for (const EventHandler& handler : list)
            {
                if (!handler.IsLive())
                {
                    sawDead = true;
                    continue;
                }
                result = Call(handler, args...);
            }
            return result;
        }
    }

    // Each handler gets its own copy of an argument taken by value, as through a std::function.
    template <class C, class M>
    static R CallMember(const EventHandler& handler, Args&... args)
    {
        M method;
        std::memcpy(&method, handler.method.data(), sizeof(M));
        C* target = static_cast<C*>(const_cast<void*>(handler.target));
        return (target->*method)(static_cast<Args>(args)...);
    }

    static R CallFree(const EventHandler& handler, Args&... args)
    {
        R (*function)(Args...) = nullptr;
        std::memcpy(&function, handler.method.data(), sizeof(function));
        return function(static_cast<Args>(args)...);
    }

    template <class C, class M>
    static EventHandler MakeMember(C* target, M method)
    {
        static_assert(sizeof(M) <= sizeof(EventHandler::method));
        EventHandler handler;
        handler.caller = reinterpret_cast<void (*)()>(&CallMember<C, M>);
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

    static EventHandler MakeFree(R (*function)(Args...))
    {
        static_assert(sizeof(function) <= sizeof(EventHandler::method));
        EventHandler handler;
        handler.caller = reinterpret_cast<void (*)()>(&CallFree);
        handler.target = reinterpret_cast<const void*>(function);
        handler.methodType = &typeid(function);
        std::memcpy(handler.method.data(), &function, sizeof(function));
        return handler;
    }

    // With an owner, the handler dies with it.
    static EventHandler MakeFunction(Function function, const Object* owner)
    {
        EventHandler handler;
        handler.function = std::make_shared<const Function>(std::move(function));
        if (owner)
        {
            handler.owner = owner->GetObjectId();
            handler.hasOwner = true;
        }
        return handler;
    }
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
    size_t Count() const { return CountLive(list.get()); }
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
