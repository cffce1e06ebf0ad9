#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "foundation/behaviours/TaskUtils.h"

namespace holms
{
/// One null-safe way to raise every kind of handler list: an `engine::Event` (a multicast list, empty
/// when nobody listens) or a single `std::function` (empty when unset). Handlers get the arguments
/// unchanged and in order; an exception in a handler ends the raise and goes on to the caller.
class EventExtensions
{
public:
    template <class... Params, class... Args>
    static void CallSafe(const engine::Event<Params...>& list, Args&&... args)
    {
        list.Raise(std::forward<Args>(args)...);
    }

    template <class R, class... Params, class... Args>
    static void CallSafe(const std::function<R(Params...)>& list, Args&&... args)
    {
        if (list)
            list(std::forward<Args>(args)...);
    }

    /// Raises the list with these arguments after `delay` scaled seconds, as a routine hosted by the
    /// first argument (a behaviour): the raise is lost when that behaviour is destroyed or its object
    /// deactivated first. With a delay of 0 or less it raises at once; with nobody listening it
    /// schedules nothing. The arguments are copied.
    ///
    /// The raise reaches the handlers subscribed at the call (less any whose target or owner has died
    /// since), not those subscribed when it happens; the event itself may die first.
    template <class... Params, class First, class... Rest>
    requires std::is_convertible_v<First, engine::Behaviour*>
    static void CallDelayed(const engine::Event<Params...>& list, float delay, First&& first, Rest&&... rest)
    {
        if (list.IsEmpty())
            return;
        engine::Behaviour* host = first;
        TaskUtils::DoAfterDelay(
            host, delay,
            [handlers = list.Snapshot(),
             arguments = std::make_tuple(std::forward<First>(first), std::forward<Rest>(rest)...)]
            { std::apply([&handlers](const auto&... values) { handlers.Raise(values...); }, arguments); });
    }

    /// Calls the handlers in order until one returns true, and returns true then; false when nobody is
    /// listening or nobody handled the call.
    static bool SafeCallAllUntilHandled(const engine::Event<bool()>& list)
    {
        return list.RaiseUntilHandled();
    }

    template <class Param, class Arg>
    static bool SafeCallAllUntilHandled(const engine::Event<bool(Param)>& list, Arg&& argument)
    {
        return list.RaiseUntilHandled(std::forward<Arg>(argument));
    }
};

}  // namespace holms
