#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class Object;

enum class LogLevel
{
    Message,
    Warning,
    Error,
};

/// One line of the log. `context` is the object the line is about (may be null); it is valid only for
/// the duration of the sink call.
struct LogEntry
{
    LogLevel level = LogLevel::Message;
    std::string text;
    const Object* context = nullptr;
};

using LogSink = std::function<void(const LogEntry&)>;

/// The sink in place when no other is set: messages to stdout, warnings and errors to stderr, one a
/// line. A capturing sink can pass entries on to it.
void DefaultLogSink(const LogEntry& entry);

/// Replaces the one log sink; an empty function restores the default sink (stderr). Returns the previous
/// sink so that a caller (a test's capture) can put it back.
LogSink SetLogSink(LogSink sink);

/// Plain text, no prefix: the text is written as it stands.
void Log(LogLevel level, std::string_view text, const Object* context = nullptr);

inline void LogMessage(std::string_view text, const Object* context = nullptr)
{
    Log(LogLevel::Message, text, context);
}
inline void LogWarning(std::string_view text, const Object* context = nullptr)
{
    Log(LogLevel::Warning, text, context);
}
inline void LogError(std::string_view text, const Object* context = nullptr)
{
    Log(LogLevel::Error, text, context);
}

}  // namespace engine
