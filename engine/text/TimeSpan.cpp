/*
 * Builds durations from floating-point times, adds and subtracts them with saturation, and
 * converts them to and from text. Both factories go through one rounding helper. Formatting splits
 * an unsigned magnitude into fields after writing the sign; parsing collects unsigned fields,
 * checks their ranges, and applies the sign last. That keeps the most negative tick count, which
 * has no positive counterpart, usable in both directions.
 */
#include "engine/text/TimeSpan.h"

#include "engine/text/TextUtils.h"

#include <cmath>

namespace engine
{
namespace
{
// The largest whole number of milliseconds whose ticks still fit.
constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

TimeSpan FromRoundedMilliseconds(double milliseconds)
{
    if (std::isnan(milliseconds))
        return TimeSpan::Zero();
    const double rounded = std::round(milliseconds);  // halves away from zero
    if (rounded > kMaxMilliseconds)
        return TimeSpan::MaxValue();
    if (rounded < -kMaxMilliseconds)
        return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

// Negates in unsigned arithmetic, so INT64_MIN gives 2^63 instead of overflowing.
uint64_t Magnitude(int64_t ticks)
{
    return ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
}

void AppendPadded(std::string& out, uint64_t value, size_t width)
{
    const std::string digits = std::to_string(value);
    if (digits.size() < width)
        out.append(width - digits.size(), '0');
    out.append(digits);
}

/// Reads one run of decimal digits (at most `maxDigits`) at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t maxDigits, uint64_t& value, size_t& count)
{
    value = 0;
    count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    {
        // A run that is too long fails instead of being cut short. The limits passed in, 10 and 7
        // digits, also keep `value` far from overflowing.
        if (++count > maxDigits)
            return false;
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        ++pos;
    }
    return count > 0;
}

bool Parse(std::string_view text, TimeSpan& result)
{
    text = Trim(text);
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++pos;

    constexpr size_t kMaxFieldDigits = 10;
    uint64_t days = 0;
    uint64_t hours = 0;
    uint64_t minutes = 0;
    uint64_t seconds = 0;
    uint64_t fractionTicks = 0;
    size_t count = 0;

    uint64_t first = 0;
    if (!ReadDigits(text, pos, kMaxFieldDigits, first, count))
        return false;
    // The meaning of the first number depends on what follows it: "1.02:03" is one day and two
    // hours, while "02:03" starts with hours.
    if (pos < text.size() && text[pos] == '.')
    {
        days = first;
        ++pos;
        if (!ReadDigits(text, pos, kMaxFieldDigits, hours, count))
            return false;
    }
    else
    {
        hours = first;
    }
    if (pos >= text.size() || text[pos] != ':')
        return false;
    ++pos;
    if (!ReadDigits(text, pos, kMaxFieldDigits, minutes, count))
        return false;
    if (pos < text.size() && text[pos] == ':')
    {
        ++pos;
        if (!ReadDigits(text, pos, kMaxFieldDigits, seconds, count))
            return false;
        if (pos < text.size() && text[pos] == '.')
        {
            ++pos;
            if (!ReadDigits(text, pos, 7, fractionTicks, count))
                return false;
            // Scales the fraction up to seven digits, which are ticks: ".5" reads as 5 with a
            // count of 1, and six multiplications make it 5000000, half a second.
            for (size_t i = count; i < 7; ++i)
                fractionTicks *= 10;
        }
    }
    if (pos != text.size())
        return false;
    if (hours > 23 || minutes > 59 || seconds > 59)
        return false;

    // Bounding the days before multiplying keeps the unsigned sum from wrapping. The last
    // permitted day can still run past the signed range, which the limit below catches.
    constexpr uint64_t kMaxDays = static_cast<uint64_t>(INT64_MAX / TimeSpan::TicksPerDay);
    if (days > kMaxDays)
        return false;
    const uint64_t magnitude = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                               minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond +
                               fractionTicks;
    // The negative side reaches one tick further, so the text of `MinValue` can be read back.
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1u : 0u);
    if (magnitude > limit)
        return false;
    result = TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromRoundedMilliseconds(seconds * 1000.0);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return FromRoundedMilliseconds(milliseconds);
}

TimeSpan TimeSpan::Duration() const
{
    if (ticks == INT64_MIN)
        return MaxValue();
    return TimeSpan(ticks < 0 ? -ticks : ticks);
}

TimeSpan TimeSpan::Negate() const
{
    if (ticks == INT64_MIN)
        return MaxValue();
    return TimeSpan(-ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of `b` tells which
    // end was passed.
    if (__builtin_add_overflow(a.ticks, b.ticks, &sum))
        return b.ticks > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    int64_t difference = 0;
    // A difference overflows only when the signs differ, so subtracting a negative `b` can only
    // pass the upper end.
    if (__builtin_sub_overflow(a.ticks, b.ticks, &difference))
        return b.ticks < 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const
{
    std::string out;
    const uint64_t magnitude = Magnitude(ticks);
    if (ticks < 0)
        out.push_back('-');
    const uint64_t days = magnitude / TicksPerDay;
    if (days > 0)
    {
        out.append(std::to_string(days));
        out.push_back('.');
    }
    // Hours wrap at 24 because whole days are already written: 25 hours gives "1.01:00:00".
    AppendPadded(out, magnitude / TicksPerHour % 24, 2);
    out.push_back(':');
    AppendPadded(out, magnitude / TicksPerMinute % 60, 2);
    out.push_back(':');
    AppendPadded(out, magnitude / TicksPerSecond % 60, 2);
    const uint64_t fraction = magnitude % TicksPerSecond;
    if (fraction > 0)
    {
        out.push_back('.');
        // Padding to seven digits keeps the place value: a single tick is written ".0000001".
        AppendPadded(out, fraction, 7);
    }
    return out;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result)
{
    // Parsing goes into a separate value, so a failure leaves `result` at zero.
    result = Zero();
    TimeSpan parsed;
    if (!Parse(text, parsed))
        return false;
    result = parsed;
    return true;
}

}  // namespace engine
