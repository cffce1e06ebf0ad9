/*
 * Hands each log entry to the one replaceable sink, or to stdout and stderr while none is set.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <utility>

namespace engine
{
namespace
{
LogSink& CurrentSink()
{
    // Built on first use, so static initialisers elsewhere can already log.
    static LogSink sink;
    return sink;
}
}  // namespace

void DefaultLogSink(const LogEntry& entry)
{
    std::FILE* out = entry.level == LogLevel::Message ? stdout : stderr;
    std::fwrite(entry.text.data(), 1, entry.text.size(), out);
    std::fputc('\n', out);
}

LogSink SetLogSink(LogSink sink)
{
    // The result is empty when the default was in place; passing that back restores it.
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log(LogLevel level, std::string_view text, const Object* context)
{
    LogEntry entry{level, std::string(text), context};
    if (const LogSink& sink = CurrentSink())
        sink(entry);
    else
        DefaultLogSink(entry);
}

}  // namespace engine
