/*
 * Edits an event's handler list by building a new vector and swapping the state's pointer to it,
 * so a list handed out by CurrentList never changes under its holder. The state is made on first
 * need, and a null list stands for no handlers. Subscriptions reach the state through a weak
 * reference and remove their handler by token.
 */
#include "engine/event/Event.h"

#include <algorithm>

namespace engine::internal
{
// Lives on the heap, so a subscription's weak reference still finds it after the event is moved.
struct EventCore::State
{
    std::shared_ptr<const List> handlers;
    // Starts at 1 because 0 marks member and free-function handlers.
    uint64_t nextToken = 1;
};

namespace
{
template <class Pred>
void RemoveWhere(std::shared_ptr<const std::vector<EventHandler>>& handlers, Pred pred)
{
    // Nothing is copied unless some handler matches.
    if (!handlers || std::none_of(handlers->begin(), handlers->end(), pred))
        return;
    auto next = std::make_shared<std::vector<EventHandler>>(*handlers);
    std::erase_if(*next, pred);
    handlers = next->empty() ? nullptr : std::shared_ptr<const std::vector<EventHandler>>(std::move(next));
}
}  // namespace

bool EventHandler::SameAs(const EventHandler& other) const
{
    // A handler with a token equals none, not even itself. The type is compared as well as the
    // bytes, since methods of different classes can share a representation.
    return token == 0 && other.token == 0 && target == other.target && methodType && other.methodType &&
           *methodType == *other.methodType && method == other.method;
}

void EventCore::RemoveAll(const Object* owner)
{
    if (!owner || !state)
        return;
    const ObjectId id = owner->GetObjectId();
    RemoveWhere(state->handlers, [id](const EventHandler& h) { return h.hasOwner && h.owner == id; });
}

void EventCore::Clear()
{
    if (state)
        state->handlers.reset();
}

size_t EventCore::CountLive(const List* list)
{
    if (!list)
        return 0;
    return static_cast<size_t>(
        std::count_if(list->begin(), list->end(), [](const EventHandler& h) { return h.IsLive(); }));
}

std::shared_ptr<const EventCore::List> EventCore::CurrentList() const
{
    return state ? state->handlers : nullptr;
}

EventCore::State& EventCore::EnsureState()
{
    if (!state)
        state = std::make_shared<State>();
    return *state;
}

uint64_t EventCore::NextToken()
{
    return EnsureState().nextToken++;
}

void EventCore::Append(EventHandler handler)
{
    EnsureState();
    auto next = state->handlers ? std::make_shared<List>(*state->handlers) : std::make_shared<List>();
    next->push_back(std::move(handler));
    state->handlers = std::move(next);
}

Subscription EventCore::AppendSubscribed(EventHandler handler)
{
    const uint64_t token = handler.token = NextToken();
    Append(std::move(handler));
    // A strong reference here would keep the handlers alive after the event; with a weak one,
    // cancelling then does nothing.
    std::weak_ptr<State> weak = state;
    return Subscription(
        [weak, token]
        {
            if (auto locked = weak.lock())
                RemoveWhere(locked->handlers, [token](const EventHandler& h) { return h.token == token; });
        });
}

void EventCore::RemoveLastEqual(const EventHandler& probe)
{
    if (!state || !state->handlers)
        return;
    const List& list = *state->handlers;
    // Searches from the back: with equal handlers at 0 and 2 of three, index 2 goes and 0 stays.
    for (size_t i = list.size(); i-- > 0;)
    {
        if (!list[i].SameAs(probe))
            continue;
        auto next = std::make_shared<List>(list);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        // This may free the vector `list` refers to, so nothing may read it afterwards.
        state->handlers = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
        return;
    }
}

void EventCore::DropDead(bool sawDead) const
{
    // Filters the current list, not the one that was raised, so handlers added during the raise
    // are kept.
    if (sawDead && state)
        RemoveWhere(state->handlers, [](const EventHandler& h) { return !h.IsLive(); });
}

}  // namespace engine::internal
