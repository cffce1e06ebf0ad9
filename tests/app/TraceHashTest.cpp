#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/Game.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
// 64-bit FNV-1a over the exact bytes.
uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes)
    {
        hash ^= static_cast<uint8_t>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The demo level under a fixed scrub script: forwards at normal speed, back, large jumps both ways
// (over the branch, past the gate, to the bridge's end and back to the start), and normal speed again.
// The trace pins every object's place, what the render stand-in was given and the events named in
// every frame (the gate's block is set in the first frame), so any change in how the controllers walk
// their periods shows here first.
//
// To re-pin after an intended change: write the trace with the same script (`holms run --frames 1023
// --scrub script.json --trace trace.jsonl`, the script below in script.json), check that the places in it
// are right, then paste the hash this test prints into kPinnedTraceHash.
constexpr const char* kScript = R"({"steps": [
    {"frames": 600, "speed": 1},
    {"frames": 60, "speed": -5},
    {"frames": 1, "speed": 600},
    {"frames": 1, "speed": -720},
    {"frames": 1, "speed": 1800},
    {"frames": 120, "speed": -1},
    {"frames": 1, "speed": -1860},
    {"frames": 239, "speed": 1}
]})";
constexpr uint64_t kPinnedTraceHash = 0x8e1c379ff13744a8ull;

TEST(Game, AFixedScrubScriptGivesThePinnedTrace)
{
    const engine::test::TempFolder folder("holms-trace-hash-test");

    Options options;
    options.command = Command::Run;
    options.frames = 1023;
    options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();
    options.dataDir = (folder / "data").string();
    options.scrubFile = folder.Write("script.json", kScript).string();
    options.traceFile = (folder / "trace.jsonl").string();
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    ASSERT_EQ(report.frames, 1023);

    std::ifstream in(options.traceFile, std::ios::binary);
    std::stringstream trace;
    trace << in.rdbuf();
    in.close();
    const uint64_t hash = Fnv1a(trace.str());
    EXPECT_EQ(hash, kPinnedTraceHash) << fmt::format("the trace hashes to 0x{:016x}ull", hash);
}

}  // namespace
}  // namespace holms::app
