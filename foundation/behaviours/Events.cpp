/*
 * Delivers game events to the handlers registered for their type, through one instance that is
 * made on first use. One table holds a handler list per event type, the other maps each listener
 * key to its type and subscription. Adding and removing change both tables together, and a type's
 * handler list goes when no key refers to it any more.
 */
#include "foundation/behaviours/Events.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace holms
{
namespace
{
std::unique_ptr<Events> instanceInternal;
}  // namespace

Events& Events::instance()
{
    // The static makes the reset hook register once, though the instance may be dropped and made
    // again many times.
    static const bool resetRegistered = []
    {
        engine::Engine::AddResetHook([] { instanceInternal.reset(); });
        return true;
    }();
    (void)resetRegistered;
    if (!instanceInternal)
        instanceInternal = std::make_unique<Events>();
    return *instanceInternal;
}

void Events::Add(const events_detail::DelegateKey& key, std::type_index type,
                 std::function<void(const GameEvent&)> handler)
{
    // Clears the keys of destroyed owners before the duplicate check, so they don't pile up.
    DropDeadListeners();
    // Only the key is compared, so a key already listed under one type is not added under another.
    const bool known = std::any_of(delegateLookup.begin(), delegateLookup.end(),
                                   [&key](const Lookup& entry) { return entry.key.SameAs(key); });
    if (known)
        return;
    Entry* entry = EntryOf(type);
    if (!entry)
        entry = &delegates.emplace_back(Entry{type, std::make_shared<Handlers>()});
    // A handler on an engine object goes with it: the list skips it once the object is destroyed.
    const engine::Object* owner = engine::Object::Resolve(key.owner);
    delegateLookup.push_back(Lookup{key, type, entry->handlers->Subscribe(owner, std::move(handler))});
}

void Events::Remove(const events_detail::DelegateKey& key)
{
    auto found = std::find_if(delegateLookup.begin(), delegateLookup.end(),
                              [&key](const Lookup& entry) { return entry.key.SameAs(key); });
    if (found == delegateLookup.end())
        return;
    // Off the list of the type it was added under, whichever type the caller names now.
    const std::type_index type = found->type;
    // The type was copied above because the erase below invalidates the found entry.
    found->subscription.Cancel();
    delegateLookup.erase(found);
    DropEntryIfEmpty(type);
}

void Events::Raise(const GameEvent& e)
{
    const Entry* entry = EntryOf(typeid(e));
    if (!entry)
        return;
    // This copy keeps the handler list alive if a handler removes the last listener and so erases
    // the entry during the raise.
    const std::shared_ptr<Handlers> handlers = entry->handlers;
    handlers->Raise(e);
}

bool Events::HasListeners(std::type_index type) const
{
    const Entry* entry = EntryOf(type);
    return entry && !entry->handlers->IsEmpty();
}

Events::Entry* Events::EntryOf(std::type_index type)
{
    auto found = std::find_if(delegates.begin(), delegates.end(),
                              [type](const Entry& entry) { return entry.type == type; });
    return found == delegates.end() ? nullptr : &*found;
}

const Events::Entry* Events::EntryOf(std::type_index type) const
{
    return const_cast<Events*>(this)->EntryOf(type);
}

void Events::DropEntryIfEmpty(std::type_index type)
{
    // The lookup table decides whether a type is still in use, so callers erase their key there
    // first.
    const bool used = std::any_of(delegateLookup.begin(), delegateLookup.end(),
                                  [type](const Lookup& entry) { return entry.type == type; });
    if (!used)
        std::erase_if(delegates, [type](const Entry& entry) { return entry.type == type; });
}

void Events::DropDeadListeners()
{
    std::vector<std::type_index> touched;
    std::erase_if(delegateLookup,
                  [&touched](Lookup& entry)
                  {
                      // A key without an owner is never dropped here; it stays until it is removed
                      // explicitly.
                      if (entry.key.owner.IsNone() || engine::Object::IsAlive(entry.key.owner))
                          return false;
                      touched.push_back(entry.type);
                      entry.subscription.Cancel();
                      return true;
                  });
    // Waits until the erase is finished, because the check for remaining listeners scans the same
    // table. A type noted twice does no harm.
    for (std::type_index type : touched)
        DropEntryIfEmpty(type);
}

}  // namespace holms
