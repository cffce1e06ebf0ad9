#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "foundation/behaviours/GameEvent.h"

namespace holms
{
namespace events_detail
{
/// Identity of a handler: the function and its target. A target that is an engine object is also
/// named by its handle, so a new object at a dead one's address is another handler.
struct DelegateKey
{
    const void* target = nullptr;
    const std::type_info* functionType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    engine::ObjectId owner;

    template <class Class, class Method>
    void SetMethod(Class* self, Method method)
    {
        static_assert(sizeof(Method) <= sizeof(function));
        target = self;
        functionType = &typeid(Method);
        std::memcpy(function.data(), &method, sizeof(Method));
        if constexpr (std::is_polymorphic_v<Class>)
        {
            if (const auto* object = dynamic_cast<const engine::Object*>(self))
                owner = object->GetObjectId();
        }
    }
    template <class Function>
    void SetFunction(Function f)
    {
        target = reinterpret_cast<const void*>(f);
        functionType = &typeid(Function);
    }

    bool SameAs(const DelegateKey& other) const
    {
        return target == other.target && owner == other.owner && functionType && other.functionType &&
               *functionType == *other.functionType && function == other.function;
    }
};
}  // namespace events_detail

/// The game's event bus: typed events (classes derived from `GameEvent`) raised by their exact run-time
/// type to the handlers subscribed to that type. Handlers subscribed to a base type are not called.
///
///     Events::instance().AddListener<UpdateStatusEvent>(this, &StatusUpdates::OnUpdateStatus);
///     Events::instance().Raise(UpdateStatusEvent("Saved", 2.0f));
///
/// A handler is subscribed at most once, whatever the type it is added under, and removing it takes it
/// off the type it was added under. A handler whose target engine object has been destroyed is never
/// called. A world reset empties the bus.
class Events
{
public:
    /// A typed handler: a member function of a target, or a free function, taking the event (or one of
    /// its bases). Two delegates are the same handler when they name the same function on the same
    /// target.
    template <class T>
    class EventDelegate
    {
    public:
        EventDelegate() = default;
        template <class Target, class Class, class U>
        requires std::is_base_of_v<Class, Target> && std::is_base_of_v<U, T> EventDelegate(
            Target* target, void (Class::*method)(const U&))
        {
            if (!target || !method)
                return;
            Class* self = static_cast<Class*>(target);
            call = [self, method](const T& e) { (self->*method)(e); };
            key.SetMethod(self, method);
        }
        template <class U>
        requires std::is_base_of_v<U, T> EventDelegate(void (*function)(const U&))
        {
            if (!function)
                return;
            call = [function](const T& e) { function(e); };
            key.SetFunction(function);
        }

        explicit operator bool() const { return static_cast<bool>(call); }
        void operator()(const T& e) const { call(e); }

    private:
        friend class Events;

        std::function<void(const T&)> call;
        events_detail::DelegateKey key;
    };

    Events() = default;
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    /// The shared bus, created on first use.
    static Events& instance();

    /// Subscribes the handler to events of exactly type T; nothing when it is empty or already
    /// subscribed.
    template <class T>
    requires std::is_base_of_v<GameEvent, T>
    void AddListener(EventDelegate<T> del)
    {
        if (!del)
            return;
        Add(del.key, typeid(T),
            [call = std::move(del.call)](const GameEvent& e) { call(static_cast<const T&>(e)); });
    }
    template <class T, class Target, class Class, class U>
    requires std::is_base_of_v<GameEvent, T>
    void AddListener(Target* target, void (Class::*method)(const U&))
    {
        AddListener<T>(EventDelegate<T>(target, method));
    }
    template <class T, class U>
    requires std::is_base_of_v<GameEvent, T>
    void AddListener(void (*function)(const U&)) { AddListener<T>(EventDelegate<T>(function)); }

    /// Unsubscribes the handler; nothing when it is not subscribed.
    template <class T>
    requires std::is_base_of_v<GameEvent, T>
    void RemoveListener(EventDelegate<T> del) { Remove(del.key); }
    template <class T, class Target, class Class, class U>
    requires std::is_base_of_v<GameEvent, T>
    void RemoveListener(Target* target, void (Class::*method)(const U&))
    {
        RemoveListener<T>(EventDelegate<T>(target, method));
    }
    template <class T, class U>
    requires std::is_base_of_v<GameEvent, T>
    void RemoveListener(void (*function)(const U&)) { RemoveListener<T>(EventDelegate<T>(function)); }

    /// Delivers the event to the handlers of its exact run-time type, in subscription order, over the
    /// list as it stands when the raise begins.
    void Raise(const GameEvent& e);

    /// Some live handler is subscribed to exactly this type.
    bool HasListeners(std::type_index type) const;

private:
    using Handlers = engine::Event<const GameEvent&>;

    struct Entry
    {
        std::type_index type = typeid(void);
        // Shared with a running raise, which keeps it alive if its last handler leaves meanwhile.
        std::shared_ptr<Handlers> handlers;
    };
    struct Lookup
    {
        events_detail::DelegateKey key;
        std::type_index type = typeid(void);
        engine::Subscription subscription;
    };

    void Add(const events_detail::DelegateKey& key, std::type_index type,
             std::function<void(const GameEvent&)> handler);
    void Remove(const events_detail::DelegateKey& key);
    Entry* EntryOf(std::type_index type);
    const Entry* EntryOf(std::type_index type) const;
    void DropEntryIfEmpty(std::type_index type);
    void DropDeadListeners();

    /// One combined list of handlers per event type.
    std::vector<Entry> delegates;
    /// Every subscribed handler with the type it was added under.
    std::vector<Lookup> delegateLookup;
};

}  // namespace holms
