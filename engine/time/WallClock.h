#pragma once

#include <optional>

namespace engine
{
/// A moment of the device's local calendar.
struct LocalDateTime
{
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

/// The device's wall clock, for the few things that are named by the time of day (photo files). The
/// game's clocks never read it. A test (or the app) can hold it at a moment; back to the real clock at
/// `Engine::Reset`.
class WallClock
{
public:
    /// The local time now, or the moment it is held at.
    static LocalDateTime Now();
    static void Hold(std::optional<LocalDateTime> moment);
};

}  // namespace engine
