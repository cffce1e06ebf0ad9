/*
 * Records log entries by standing in as the engine's log sink. The constructor swaps the sink in,
 * `Record` receives each entry, and the queries read the list under the same mutex, so logging
 * from other threads can go on meanwhile.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace engine::test
{
LogCapture::LogCapture(Output captureOutput) : output(captureOutput)
{
    previous = SetLogSink([this](const LogEntry& entry) { Record(entry); });
}

LogCapture::~LogCapture()
{
    // Puts back whatever was installed at construction, so nested captures must end in reverse
    // order, as scoped locals do.
    SetLogSink(std::move(previous));
}

void LogCapture::Record(const LogEntry& entry)
{
    {
        // The lock covers only the list. It is released before forwarding, so a sink that logs
        // again or queries this capture does not deadlock.
        std::lock_guard lock(mutex);
        // The id is read now, while the context object still exists.
        entries.push_back(Entry{entry.level, entry.text, entry.context,
                                entry.context ? entry.context->GetObjectId() : ObjectId{}});
    }
    if (output == Output::Forward)
    {
        // An empty previous sink means none was installed, so the default one takes the entry.
        if (previous)
            previous(entry);
        else
            DefaultLogSink(entry);
    }
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsPart(LogLevel level, std::string_view part) const
{
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e)
                       { return e.level == level && e.text.find(part) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.level == level; }));
}

int LogCapture::Count() const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(entries.size());
}

std::vector<LogCapture::Entry> LogCapture::Entries() const
{
    std::lock_guard lock(mutex);
    // A copy, made under the lock: later entries or `Clear` do not affect it.
    return entries;
}

std::vector<std::string> LogCapture::Texts() const
{
    std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const Entry& e : entries)
        texts.push_back(e.text);
    return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const
{
    std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const Entry& e : entries)
    {
        if (e.level == level)
            texts.push_back(e.text);
    }
    return texts;
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex);
    entries.clear();
}

std::string LogCapture::Describe() const
{
    std::lock_guard lock(mutex);
    std::string text = "captured log (" + std::to_string(entries.size()) + " entries):\n";
    for (const Entry& e : entries)
        text += std::string("  ") + LevelName(e.level) + ": " + e.text + "\n";
    return text;
}

const char* LevelName(LogLevel level)
{
    switch (level)
    {
        case LogLevel::Message:
            return "message";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace engine::test
