#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/Options.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

// The demo level's bridge gate blocks stage time forwards at 13 s; its zone starts at 12.8 s. The cart
// walks 2 m of path a second of stage time and reaches the gate, 6 m onto the bridge, at 13 s.
constexpr float kHardTime = 13.0f;
constexpr float kSoftTime = 12.8f;
constexpr float kGateOffset = 6.0f;
constexpr float kBackInputSpeed = 2.5f;
constexpr int kFramesPerSecond = 60;

// At 60 frames a second: full stick forwards from the start until frame 900 (the clock meets the zone
// at about frame 512), let go for three seconds, then full stick back for four seconds and let go.
constexpr int kRelease = 900;
constexpr int kScrubBack = 1080;
constexpr int kLetGo = 1320;
constexpr int kFrames = 1380;
constexpr const char* kInput = R"({
    "pad": "Xbox One Controller",
    "events": [
        {"frame": 0, "axis": "pad:LeftStickX", "value": 1.0},
        {"frame": 900, "axis": "pad:LeftStickX", "value": 0},
        {"frame": 1080, "axis": "pad:LeftStickX", "value": -1.0},
        {"frame": 1320, "axis": "pad:LeftStickX", "value": 0}
    ]
})";

struct Placed
{
    std::string name;
    std::string spline;
    float offset = 0.0f;
};

struct TraceFrame
{
    int frame = 0;
    float stageTime = 0.0f;
    std::vector<Placed> objects;
};

std::vector<TraceFrame> ReadTrace(const fs::path& file)
{
    std::vector<TraceFrame> frames;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        TraceFrame frame;
        frame.frame = entry["frame"].get<int>();
        frame.stageTime = entry["stageTime"].get<float>();
        for (const nlohmann::json& object : entry["objects"])
        {
            frame.objects.push_back({object["name"].get<std::string>(),
                                     object["spline"].is_string() ? object["spline"].get<std::string>() : "",
                                     object["offset"].get<float>()});
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

const Placed* Find(const TraceFrame& frame, const std::string& name)
{
    for (const Placed& placed : frame.objects)
    {
        if (placed.name == name)
            return &placed;
    }
    return nullptr;
}

class PushBack : public testing::Test
{
protected:
    void SetUp() override { inputFile = folder.Write("input.json", kInput); }

    /// `holms run --input FILE --trace FILE`, read back frame by frame.
    std::vector<TraceFrame> Run()
    {
        const ParseResult parsed =
            ParseOptions({"run", "--frames", std::to_string(kFrames), "--input", inputFile.string(),
                          "--trace", traceFile.string(), "--content",
                          (fs::path(HOLMS_SOURCE_DIR) / "content").string(), "--data-dir", dataDir.string()});
        EXPECT_TRUE(parsed.options) << parsed.error;
        if (!parsed.options)
            return {};
        const RunReport report = RunGame(*parsed.options);
        EXPECT_TRUE(report.error.empty()) << report.error;
        EXPECT_EQ(report.frames, kFrames);
        return ReadTrace(traceFile);
    }

    const engine::test::TempFolder folder{"holms-push-back-test"};
    fs::path inputFile;
    fs::path traceFile = folder / "trace.jsonl";
    fs::path dataDir = folder / "data";
};

TEST_F(PushBack, HoldingIntoTheGateStopsShortOfItReleasingSpringsBackToTheZonesEdge)
{
    const std::vector<TraceFrame> trace = Run();
    ASSERT_EQ(trace.size(), static_cast<size_t>(kFrames));
    for (const TraceFrame& frame : trace)
    {
        SCOPED_TRACE(frame.frame);
        ASSERT_LT(frame.stageTime, kHardTime) << "the clock never reaches the gate's hard time";
        for (const Placed& placed : frame.objects)
        {
            if (placed.spline == "Path_Bridge")
            {
                ASSERT_LE(placed.offset, kGateOffset) << placed.name << " walks through the gate";
            }
        }
    }

    // Held forwards: the clock climbs, meets the zone and comes to rest inside it.
    for (int frame = 1; frame < kRelease; ++frame)
    {
        SCOPED_TRACE(frame);
        ASSERT_GE(trace[frame].stageTime, trace[frame - 1].stageTime - 1e-5f);
    }
    const float held = trace[kRelease - 1].stageTime;
    EXPECT_GT(held, kSoftTime + 0.02f) << "the push reaches well into the zone";
    for (int frame = kRelease - 5 * kFramesPerSecond; frame < kRelease; ++frame)
        EXPECT_NEAR(trace[frame].stageTime, held, 1e-4f) << "frame " << frame;
    const Placed* cart = Find(trace[kRelease - 1], "Prop_Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->spline, "Path_Bridge");
    EXPECT_GT(cart->offset, 5.6f) << "the cart leans into the gate";

    // Let go: the zone pushes the clock back, frame by frame rather than at once, to its edge and no
    // further.
    EXPECT_LT(trace[kRelease].stageTime, held);
    EXPECT_GT(trace[kRelease].stageTime, kSoftTime + 0.01f);
    for (int frame = kRelease + 1; frame < kScrubBack; ++frame)
    {
        SCOPED_TRACE(frame);
        ASSERT_LE(trace[frame].stageTime, trace[frame - 1].stageTime);
        ASSERT_GE(trace[frame].stageTime, kSoftTime - 1e-4f);
    }
    EXPECT_NEAR(trace[kScrubBack - 1].stageTime, kSoftTime, 1e-3f);

    // Scrubbing back leaves the zone at once and runs at the back speed until the stick is let go.
    EXPECT_LT(trace[kScrubBack].stageTime, kSoftTime);
    for (int frame = kScrubBack + 1; frame < kLetGo; ++frame)
    {
        SCOPED_TRACE(frame);
        ASSERT_LT(trace[frame].stageTime, trace[frame - 1].stageTime);
    }
    const float scrubbedBack = kSoftTime - kBackInputSpeed * (kLetGo - kScrubBack) / kFramesPerSecond;
    EXPECT_NEAR(trace[kLetGo - 1].stageTime, scrubbedBack, 0.05f);
    EXPECT_NEAR(trace.back().stageTime, trace[kLetGo - 1].stageTime, 0.05f) << "and stays once let go";
    for (const Placed& placed : trace.back().objects)
        EXPECT_EQ(placed.spline, "Path_Meadow") << placed.name << " is back before the junction";
}

}  // namespace
}  // namespace holms::app
