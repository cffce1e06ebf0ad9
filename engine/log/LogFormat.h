#pragma once

#include "engine/log/Log.h"
#include "engine/text/Format.h"

// Log calls that take a composite format ("{0} already exists") and its arguments, and the one-line
// "log and return" helper for bad data.

namespace engine
{
template <class... Args>
void LogMessageFormat(std::string_view format, const Args&... args)
{
    Log(LogLevel::Message, Format(format, args...));
}

template <class... Args>
void LogMessageFormat(const Object* context, std::string_view format, const Args&... args)
{
    Log(LogLevel::Message, Format(format, args...), context);
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args)
{
    Log(LogLevel::Warning, Format(format, args...));
}

template <class... Args>
void LogWarningFormat(const Object* context, std::string_view format, const Args&... args)
{
    Log(LogLevel::Warning, Format(format, args...), context);
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args)
{
    Log(LogLevel::Error, Format(format, args...));
}

template <class... Args>
void LogErrorFormat(const Object* context, std::string_view format, const Args&... args)
{
    Log(LogLevel::Error, Format(format, args...), context);
}

}  // namespace engine

/// Logs an error (a composite format and its arguments) and returns `retval` when `cond` holds. For
/// bad data and missing references, never for broken invariants (those are asserts).
/// `ENGINE_FAIL_IF(!asset, false, "No asset at {0}", path);`
#define ENGINE_FAIL_IF(cond, retval, ...)          \
    do                                             \
    {                                              \
        if (cond)                                  \
        {                                          \
            ::engine::LogErrorFormat(__VA_ARGS__); \
            return retval;                         \
        }                                          \
    } while (false)
