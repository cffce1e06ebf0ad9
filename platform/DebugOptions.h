#pragma once

#include <string_view>

#include "engine/event/Event.h"

namespace holms
{
/// The testers' options object, shown by the debug panel. So far it carries the demo time-out switch
/// (whether an idle game pauses itself, saved in the preference store) and the trailer time display.
class DebugOptions
{
public:
    static constexpr std::string_view DemoTimeoutKey = "DemoTimeoutEnabled";

    /// The one options object.
    static DebugOptions& Current();

    /// The global settings ask for a pause time-out and the saved switch is on (on when never saved).
    bool DemoTimeoutEnabled() const;
    /// Saves the switch and raises `OnDemoTimeoutChanged`; refused (nothing stored, nothing raised) when
    /// the global settings have no pause time-out.
    void DemoTimeoutEnabled(bool value);

    /// The trailer time display's switch: whether a trailer time manager shows its time (false without
    /// one); writing it shows or hides that display, and changes nothing without one.
    bool ShowTimeDisplay() const;
    void ShowTimeDisplay(bool value);

    /// Raised with the new value by every write that is not refused.
    static inline engine::Event<bool> OnDemoTimeoutChanged;
};

}  // namespace holms
