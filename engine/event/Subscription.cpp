/*
 * Runs a stored cancel function at most once, handing it on when moved.
 */
#include "engine/event/Subscription.h"

#include <utility>

namespace engine
{
Subscription::Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        // The handler held until now is unsubscribed before the other is taken over.
        Cancel();
        cancel = std::exchange(other.cancel, nullptr);
    }
    return *this;
}

Subscription::~Subscription()
{
    Cancel();
}

void Subscription::Cancel()
{
    // Emptied before the call, so a nested Cancel finds nothing to run.
    if (auto function = std::exchange(cancel, nullptr))
        function();
}

}  // namespace engine
