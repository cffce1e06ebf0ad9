#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace holms
{
enum class AlertResult : int32_t
{
    Success = 0,
    Cancelled = -1,
    Alternate = 1,
};

/// Native system dialogs for messages that must reach the player outside the game's own menus. Texts
/// are already localised by the caller.
class Alert
{
public:
    /// One button. On Android the system dialog shows it (as its negative button); the callback receives
    /// `Success` however the dialog ends, on the game thread (the task runner's next update). Other
    /// platforms show nothing.
    static void ShowInfoAlert(const std::string& heading, const std::string& msg,
                              const std::string& cancelButtonText, std::function<void(AlertResult)> callback);
};

}  // namespace holms
