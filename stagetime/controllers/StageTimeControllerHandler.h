#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"

namespace holms
{
/// Subscribes a pushed controller's finish handler. With an `owner` (the component that asked for the
/// controller) the handler is dropped when that owner is destroyed and the returned subscription is
/// empty; without one the handler lives as long as the returned subscription, which the controller keeps.
inline engine::Subscription SubscribeControllerHandler(engine::Event<>& event, std::function<void()> handler,
                                                       const engine::Object* owner)
{
    if (!handler)
        return {};
    if (owner)
    {
        event.Add(owner, std::move(handler));
        return {};
    }
    return event.Subscribe(std::move(handler));
}

}  // namespace holms
