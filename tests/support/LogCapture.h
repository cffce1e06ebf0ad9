#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace engine::test
{
/// Captures the engine log for the life of the object: installs its own sink, records every entry,
/// and puts the previous sink back when destroyed. By default the entries are only recorded (the
/// expected output of a test stays quiet); `Forward` also passes them on to the previous sink.
///
///     LogCapture log;
///     store.Load();
///     EXPECT_TRUE(log.Contains(LogLevel::Error, "exact text")) << log.Describe();
class LogCapture
{
public:
    enum class Output
    {
        Silent,
        Forward,
    };

    struct Entry
    {
        LogLevel level = LogLevel::Message;
        std::string text;
        /// For identity only: the object may be gone by the time the test looks.
        const Object* context = nullptr;
        ObjectId contextId;
    };

    explicit LogCapture(Output output = Output::Silent);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// An entry of this level with exactly this text.
    bool Contains(LogLevel level, std::string_view text) const;
    /// An entry of this level whose text includes `part`.
    bool ContainsPart(LogLevel level, std::string_view part) const;
    int Count(LogLevel level) const;
    int Count() const;
    std::vector<Entry> Entries() const;
    /// The texts of every entry, in order.
    std::vector<std::string> Texts() const;
    /// The texts of the entries of this level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear();

    /// Every entry, one a line, for assertion messages.
    std::string Describe() const;

private:
    void Record(const LogEntry& entry);

    LogSink previous;
    Output output = Output::Silent;
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

const char* LevelName(LogLevel level);

}  // namespace engine::test
