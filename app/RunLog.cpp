/*
 * Puts a sink in the engine's log for as long as a `RunLog` lives, and writes the entries its
 * verbosity lets through to the given stream. The constructor keeps the sink that was there and
 * the destructor puts it back, so nested logs must end in reverse order.
 */
#include "app/RunLog.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace holms::app
{
namespace
{
// As wide as the time column: six for the number, two for " s" and two spaces make ten.
constexpr std::string_view kIndent = "          ";

const char* LevelName(engine::LogLevel level)
{
    switch (level)
    {
        case engine::LogLevel::Message:
            return "log";
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
    }
    return "log";
}

bool Shown(Verbosity verbosity, engine::LogLevel level)
{
    switch (verbosity)
    {
        case Verbosity::Quiet:
            return level == engine::LogLevel::Error;
        case Verbosity::Normal:
            return level != engine::LogLevel::Message;
        case Verbosity::Verbose:
            return true;
    }
    return true;
}
}  // namespace

RunLog::RunLog(Verbosity verbosity, std::ostream& err)
{
    // The sink holds the stream by reference, so `err` must outlive this object.
    previous = engine::SetLogSink(
        [verbosity, &err](const engine::LogEntry& entry)
        {
            if (Shown(verbosity, entry.level))
                err << Line(entry) << '\n';
        });
}

RunLog::~RunLog()
{
    engine::SetLogSink(std::move(previous));
}

std::string RunLog::Line(const engine::LogEntry& entry)
{
    std::string line =
        fmt::format("{:6.2f} s  {}: ", engine::Time::GetUnscaledTime(), LevelName(entry.level));
    // The further lines of a text stand under its first, past the time, so that each line of the
    // stream still says where it belongs.
    for (const char c : entry.text)
    {
        line.push_back(c);
        if (c == '\n')
            line.append(kIndent);
    }
    // The object's name comes last, after the final line of a text with several lines.
    if (entry.context && !entry.context->GetName().empty())
        line += fmt::format(" (on {})", entry.context->GetName());
    return line;
}

}  // namespace holms::app
