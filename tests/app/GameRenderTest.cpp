/*
 * Plays the game through RunGame with a trace file and judges the rendering from that trace, which
 * holds one JSON object per frame. One test checks the render record of each frame in an
 * unscrubbed run; the other compares a run that goes back in time with a straight one wherever
 * their stage times meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
// An empty script leaves the scrub file unset. A run error is recorded without stopping, so the
// lines traced so far are still returned; they are parsed into memory before the temporary folder
// goes out of scope.
std::vector<nlohmann::json> RunTraced(const std::string& name, const std::string& scrubScript, int frames)
{
    const engine::test::TempFolder folder("holms-game-render-test");
    Options options;
    options.command = Command::Run;
    options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();
    options.dataDir = (folder / "data").string();
    options.frames = frames;
    options.traceFile = (folder / (name + ".jsonl")).string();
    if (!scrubScript.empty())
        options.scrubFile = folder.Write(name + ".json", scrubScript).string();
    const RunReport report = RunGame(options);
    EXPECT_TRUE(report.error.empty()) << report.error;
    std::vector<nlohmann::json> lines;
    std::ifstream in(options.traceFile);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(GameRender, EveryFrameOfThePlayedLevelRunsTheMasksAndEffectsOfItsCamera)
{
    const std::vector<nlohmann::json> trace = RunTraced("pipeline", "", 30);
    ASSERT_EQ(trace.size(), 30u);
    for (size_t frame = 0; frame < trace.size(); ++frame)
    {
        SCOPED_TRACE(frame);
        const nlohmann::json& render = trace[frame]["render"];
        EXPECT_EQ(render["mask"], 15);
        ASSERT_EQ(render["cameras"].size(), 1u);
        const nlohmann::json& camera = render["cameras"][0];
        EXPECT_EQ(camera["name"], "Main Camera");
        // Three strings make a JSON array here, so the order of the effects is checked as well as
        // their names.
        EXPECT_EQ(camera["effects"], nlohmann::json({"outline", "stencil", "screen"}));
        // The mask buffer is rebuilt and run once in every frame.
        ASSERT_EQ(camera["beforeImageEffects"].size(), 1u);
        EXPECT_EQ(camera["beforeImageEffects"][0][0], "StencilSystem");
        // The trace index starts at 0 and this count at 1: the first line holds 1, the thirtieth
        // 30. A skipped or doubled run would break the match.
        EXPECT_EQ(camera["beforeImageEffects"][0][1], frame + 1);
        EXPECT_GT(camera["beforeImageEffects"][0][2].get<int>(), 0);
        // The image chain: the stencil stage, then the game's screen effect (plain copies without content
        // materials).
        EXPECT_EQ(render["blits"].size(), 2u);
        EXPECT_GT(render["globalWrites"].get<int>(), 0);
        ASSERT_EQ(render["renderers"].size(), 2u);
        EXPECT_EQ(render["renderers"][0][0], "Prop_Cart");
        EXPECT_EQ(render["renderers"][1][0], "Prop_Goose");
    }
}

TEST(GameRender, ScrubbingChangesWhatIsDrawnAndBackGivesTheStraightRunsPicture)
{
    // Stage time (ms) -> the renderers the camera saw.
    const auto drawnByStageTime = [](const std::vector<nlohmann::json>& trace)
    {
        // Rounding to whole milliseconds lets times from two runs match despite floating-point
        // error. A later line with the same key replaces the earlier one, so a time visited again
        // keeps the picture drawn on the way back.
        std::map<long, std::string> drawn;
        for (const nlohmann::json& line : trace)
            drawn[std::lround(line["stageTime"].get<double>() * 1000.0)] = line["render"]["renderers"].dump();
        return drawn;
    };
    // The scrubbed run goes 40 frames forward and 20 back, so the straight run's 60 frames cover
    // its whole range.
    const auto straight = RunTraced("straight", R"({"steps": [{"frames": 60, "speed": 1}]})", 60);
    const auto scrubbed =
        RunTraced("scrubbed", R"({"steps": [{"frames": 40, "speed": 1}, {"frames": 20, "speed": -1}]})", 60);
    ASSERT_EQ(scrubbed.size(), 60u);
    // Index 39 is the last forward frame and 59 the last backward one. Without a difference
    // between them, the comparison below could pass on a picture that never changes.
    EXPECT_NE(scrubbed[39]["render"]["renderers"], scrubbed[59]["render"]["renderers"]);
    const auto straightDrawn = drawnByStageTime(straight);
    int compared = 0;
    for (const auto& [time, drawn] : drawnByStageTime(scrubbed))
    {
        if (const auto found = straightDrawn.find(time); found != straightDrawn.end())
        {
            SCOPED_TRACE(time);
            EXPECT_EQ(drawn, found->second);
            ++compared;
        }
    }
    // Times found in only one run are passed over, so at least 11 matches are demanded to keep the
    // test from passing on nothing.
    EXPECT_GT(compared, 10);
}

}  // namespace
}  // namespace holms::app
