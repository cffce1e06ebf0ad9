#pragma once

// Test helpers: a behaviour that records every lifecycle call it receives, and a log capture.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"

namespace coretest
{
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

inline void Record(const std::string& entry)
{
    Calls().push_back(entry);
}

/// Calls recorded since the last `TakeCalls`, then forgets them.
inline std::vector<std::string> TakeCalls()
{
    return std::exchange(Calls(), {});
}

/// Records "<label>.<Handler>" for every lifecycle call but the fixed step.
class Recorder : public engine::Behaviour
{
public:
    explicit Recorder(std::string recorderLabel = "R") : label(std::move(recorderLabel)) {}

    void Awake() override { Record(label + ".Awake"); }
    void OnEnable() override { Record(label + ".OnEnable"); }
    void Start() override { Record(label + ".Start"); }
    void Update() override { Record(label + ".Update"); }
    void LateUpdate() override { Record(label + ".LateUpdate"); }
    void OnDisable() override { Record(label + ".OnDisable"); }
    void OnDestroy() override { Record(label + ".OnDestroy"); }

    std::string label;
};

/// A recorder that records fixed steps too.
class FixedRecorder : public Recorder
{
public:
    using Recorder::Recorder;
    void FixedUpdate() override { Record(label + ".FixedUpdate"); }
};

/// Records "<label>.Update" only; joins no other phase.
class UpdateRecorder : public engine::Behaviour
{
public:
    explicit UpdateRecorder(std::string recorderLabel) : label(std::move(recorderLabel)) {}
    void Update() override { Record(label + ".Update"); }

    std::string label;
};

/// Captures the log while it lives.
class LogSpy
{
public:
    LogSpy()
    {
        previous = engine::SetLogSink([this](const engine::LogEntry& entry) { entries.push_back(entry); });
    }
    ~LogSpy() { engine::SetLogSink(std::move(previous)); }

    int Count(engine::LogLevel level) const
    {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [level](const auto& e) { return e.level == level; }));
    }
    bool Contains(engine::LogLevel level, const std::string& part) const
    {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e)
                           { return e.level == level && e.text.find(part) != std::string::npos; });
    }

    std::vector<engine::LogEntry> entries;

private:
    engine::LogSink previous;
};

}  // namespace coretest
