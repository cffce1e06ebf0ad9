#pragma once

// What the tests of a `holms` run share: reading the events of its trace.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace holms::test
{
/// The events of every frame of a trace file, in order.
inline std::vector<std::string> TracedEvents(const std::string& traceFile)
{
    std::vector<std::string> traced;
    std::ifstream trace(traceFile);
    std::string line;
    while (std::getline(trace, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.contains("events"))
        {
            for (const auto& event : entry["events"])
                traced.push_back(event.get<std::string>());
        }
    }
    return traced;
}

/// The trace names the run's events ("<seconds> s  <what happened>"), one for one, in the frames they
/// happened in. What the run writes as it closes, after its last frame, can only be saves.
inline void ExpectTraceNamesTheEvents(const std::string& traceFile, const std::vector<std::string>& events)
{
    const std::vector<std::string> traced = TracedEvents(traceFile);
    ASSERT_LE(traced.size(), events.size());
    for (size_t i = 0; i < traced.size(); ++i)
        EXPECT_NE(events[i].find(traced[i]), std::string::npos) << events[i];
    for (size_t i = traced.size(); i < events.size(); ++i)
        EXPECT_NE(events[i].find("s  save written: "), std::string::npos) << events[i];
}

}  // namespace holms::test
