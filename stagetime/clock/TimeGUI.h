#pragma once

#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace holms
{
/// Clock values as readable text for the level tools, and back.
class TimeGUI
{
public:
    /// "hh:mm:ss.fff" ("hh:mm:ss" without milliseconds); "Infinity", "NaN", "float.MAX", "float.MIN"
    /// for the special values.
    static std::string FormatTime(float seconds);
    static std::string FormatTime(engine::TimeSpan duration);
    /// "mm:ss.fff" ("mm:ss") below an hour, else the long form; negative seconds as "-(...)".
    static std::string FormatTimeShort(float seconds);
    static std::string FormatTimeShort(engine::TimeSpan duration);
    /// "12.5" is seconds, "1:30" minutes and seconds, else "[-][d.]h:m[:s[.f]]".
    static bool Parse(std::string_view value, engine::TimeSpan& interval);
};

}  // namespace holms
