#pragma once

#include <functional>

namespace engine
{
/// Keeps one handler subscribed to an event for as long as it lives: destroying it (or `Cancel`)
/// unsubscribes. Move-only. Safe to outlive the event it came from.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancelFunction) : cancel(std::move(cancelFunction)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Cancel();
    /// The handler stays subscribed for good (or until its owner object dies); this stops managing it.
    void Release() { cancel = nullptr; }
    bool IsActive() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

}  // namespace engine
