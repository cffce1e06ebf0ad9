#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
/// A duration as a signed 64-bit count of 100-nanosecond ticks, so its ends lie at about +-10675199
/// days. Arithmetic that would leave that range saturates at `MinValue` or `MaxValue` instead of
/// wrapping.
class TimeSpan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t tickCount) : ticks(tickCount) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    /// Seconds rounded to the nearest millisecond, halves away from zero. Not-a-number gives `Zero`;
    /// values beyond the range give `MinValue` or `MaxValue`.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t GetTicks() const { return ticks; }

    /// Components, each with the sign of the duration (as integer division truncates).
    int32_t GetDays() const { return static_cast<int32_t>(ticks / TicksPerDay); }
    int32_t GetHours() const { return static_cast<int32_t>(ticks / TicksPerHour % 24); }
    int32_t GetMinutes() const { return static_cast<int32_t>(ticks / TicksPerMinute % 60); }
    int32_t GetSeconds() const { return static_cast<int32_t>(ticks / TicksPerSecond % 60); }
    int32_t GetMilliseconds() const { return static_cast<int32_t>(ticks / TicksPerMillisecond % 1000); }

    double GetTotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double GetTotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double GetTotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double GetTotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double GetTotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// The absolute value (`MinValue` gives `MaxValue`).
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    /// The constant form `[-][d.]hh:mm:ss[.fffffff]`: days only when there are any, the seven
    /// fraction digits only when the fraction is not zero.
    std::string ToString() const;

    /// Reads `[-][days.]hours:minutes[:seconds[.fraction]]` with optional white space around: hours
    /// 0-23, minutes and seconds 0-59, one to seven fraction digits. On failure `result` is `Zero` and
    /// the answer is false.
    static bool TryParse(std::string_view text, TimeSpan& result);

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan operator-() const { return Negate(); }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;

private:
    int64_t ticks = 0;
};

}  // namespace engine
