/*
 * Turns times into text and text into time spans. The float overloads first answer for values that
 * a TimeSpan cannot hold, then pass the rest to the TimeSpan overloads, which choose the layout;
 * the short form falls back to the long one from an hour upwards.
 */
#include "stagetime/clock/TimeGUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Format.h"
#include "engine/text/NumberText.h"

namespace holms
{
std::string TimeGUI::FormatTime(float seconds)
{
    // Either sign of infinity gives the same text.
    if (std::isinf(seconds))
        return "Infinity";
    if (std::isnan(seconds))
        return "NaN";
    if (seconds == std::numeric_limits<float>::max())
        return "float.MAX";
    if (seconds == -std::numeric_limits<float>::max())
        return "float.MIN";
    return FormatTime(engine::TimeSpan::FromSeconds(seconds));
}

std::string TimeGUI::FormatTime(engine::TimeSpan duration)
{
    // Total hours fold whole days in, while the other parts are remainders: 93784.5 seconds gives
    // "26:03:04.500".
    const int64_t hours = static_cast<int64_t>(duration.GetTotalHours());
    const int32_t minutes = duration.GetMinutes(), secs = duration.GetSeconds(),
                  millis = duration.GetMilliseconds();
    if (millis != 0)
        return engine::Format("{0:00}:{1:00}:{2:00}.{3:000}", hours, minutes, secs, millis);
    return engine::Format("{0:00}:{1:00}:{2:00}", hours, minutes, secs);
}

std::string TimeGUI::FormatTimeShort(float seconds)
{
    if (std::isinf(seconds))
        return "Infinity";
    if (std::isnan(seconds))
        return "NaN";
    // The largest number of seconds whose ticks fit in 64 bits. Testing against it first keeps the
    // conversion from overflowing, so the largest float reads "TimeSpan.MAX" here.
    constexpr double limit =
        static_cast<double>(std::numeric_limits<int64_t>::max()) / engine::TimeSpan::TicksPerSecond;
    if (seconds <= -limit)
        return "TimeSpan.MIN";
    if (seconds >= limit)
        return "TimeSpan.MAX";
    if (seconds >= 0.0f)
        return FormatTimeShort(engine::TimeSpan::FromSeconds(seconds));
    // The sign is taken off before formatting, so the layout is chosen by magnitude: -65.25 gives
    // "-(01:05.250)".
    return engine::Format("-({0})", FormatTimeShort(engine::TimeSpan::FromSeconds(-seconds)));
}

std::string TimeGUI::FormatTimeShort(engine::TimeSpan duration)
{
    if (static_cast<int64_t>(duration.GetTotalHours()) > 0)
        return FormatTime(duration);
    const int32_t minutes = duration.GetMinutes(), secs = duration.GetSeconds(),
                  millis = duration.GetMilliseconds();
    if (millis == 0)
        return engine::Format("{0:00}:{1:00}", minutes, secs);
    return engine::Format("{0:00}:{1:00}.{2:000}", minutes, secs, millis);
}

bool TimeGUI::Parse(std::string_view value, engine::TimeSpan& interval)
{
    const auto colons = std::count(value.begin(), value.end(), ':');
    std::string text(value);
    float number = 0.0f;
    // Missing leading fields are filled in because the parser would read "1:30" as hours and
    // minutes. "12.5" becomes "00:00:12.5" and "1:30" becomes "00:1:30"; other text goes through
    // unchanged, and the parser decides whether it is valid.
    if (colons == 0 && engine::TryParseFloat(value, number))
        text = "00:00:" + text;
    else if (colons == 1)
        text = "00:" + text;
    return engine::TimeSpan::TryParse(text, interval);
}

}  // namespace holms
