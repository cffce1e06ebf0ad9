#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/Options.h"
#include "app/ScrubScript.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
class RunLimits : public ::testing::Test
{
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) const
    {
        return folder.Write(name, text);
    }

    Options Demo(Command command = Command::Run)
    {
        Options options;
        options.command = command;
        options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();
        options.dataDir = (folder / "data").string();
        options.scene = "Holm_Demo";
        return options;
    }

    const engine::test::TempFolder folder{"holms-run-limits"};
};

// Play runs to the input script's last event; one at the largest frame number used to overflow the
// frame count (and in release builds skip the script), and one at frame 2e9 ran for hours.
TEST_F(RunLimits, AnInputScriptPastTheLongestRunIsRefused)
{
    for (const long long frame : {2147483647LL, 2000000000LL, static_cast<long long>(kMaxFrames)})
    {
        SCOPED_TRACE(frame);
        Options options = Demo(Command::Play);
        options.inputFile =
            Write("input.json",
                  fmt::format(R"({{"events": [{{"frame": {}, "press": "key:Space"}}]}})", frame))
                .string();
        const RunReport report = RunGame(options);
        EXPECT_NE(report.error.find("past the longest run"), std::string::npos) << report.error;
        EXPECT_EQ(report.frames, 0);
    }
}

TEST_F(RunLimits, AScrubScriptLongerThanTheLongestRunIsRefused)
{
    std::string steps;
    for (int i = 0; i < 300; ++i)
        steps += fmt::format("{}{{\"frames\": 10000000, \"speed\": 1}}", i ? ", " : "");
    std::string error;
    EXPECT_FALSE(ScrubScript::Parse("{\"steps\": [" + steps + "]}", error));
    EXPECT_EQ(error, "steps[1]: the steps come to more than 10000000 frames");

    // Exactly the longest run is still a script.
    EXPECT_TRUE(ScrubScript::Parse(
        R"({"steps": [{"frames": 9999999, "speed": 1}, {"frames": 1, "speed": 0}]})", error))
        << error;
}

// A scrub script was parsed by the JSON library directly, past the engine's limits: 30 million nested
// arrays took seconds and gigabytes and were taken for a script.
TEST_F(RunLimits, AScrubScriptIsHeldToTheEnginesJsonLimits)
{
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {std::string(3'000'000, '[') + std::string(3'000'000, ']'), "nesting deeper than 512 levels"},
        {R"({"steps": [{"frames": 1, "speed": 1}]})" + std::string(1, '\0') + "{", "a NUL byte at line 1"},
        {R"({"steps": []} {"steps": []})", "syntax error"},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.error);
        std::string error;
        EXPECT_FALSE(ScrubScript::Parse(each.text, error));
        EXPECT_TRUE(error.starts_with("not valid JSON: ")) << error;
        EXPECT_NE(error.find(each.error), std::string::npos) << error;
    }
}

// The speed of each frame was found by walking the steps from the first one: a script of many steps
// played over a long run took steps times frames.
TEST_F(RunLimits, ALongScriptIsSteppedInOrderQuickly)
{
    std::string steps;
    for (int i = 0; i < 100'000; ++i)
        steps += fmt::format("{}{{\"frames\": 100, \"speed\": {}}}", i ? ", " : "", i % 7);
    std::string error;
    const std::optional<ScrubScript> script = ScrubScript::Parse("{\"steps\": [" + steps + "]}", error);
    ASSERT_TRUE(script) << error;
    double sum = 0.0;
    const int frames = script->TotalFrames() + 5;
    for (int frame = 0; frame < frames; ++frame)
        sum += script->SpeedAtFrame(frame);
    EXPECT_EQ(sum, 100.0 * (100'000 / 7 * 21 + 0 + 1 + 2 + 3 + 4));
    // Asked out of order, it still answers each frame's own step.
    EXPECT_EQ(script->SpeedAtFrame(250), 2.0f);
    EXPECT_EQ(script->SpeedAtFrame(99), 0.0f);
    EXPECT_EQ(script->SpeedAtFrame(100 * 100'000), 0.0f);
    EXPECT_EQ(script->SpeedAtFrame(701), 0.0f);
}

// A scrub script used to be read whole whatever it was: /dev/zero filled memory in seconds.
TEST_F(RunLimits, AScrubFileIsHeldToTheContentFileCap)
{
    const std::filesystem::path huge = folder / "huge.json";
    std::ofstream(huge, std::ios::binary).close();
    std::filesystem::resize_file(huge, 64ull * 1024 * 1024 + 1);  // sparse: takes no disk
    for (const std::filesystem::path& path : {huge, std::filesystem::path("/dev/zero")})
    {
        SCOPED_TRACE(path.string());
        std::string error;
        EXPECT_FALSE(ScrubScript::Load(path.string(), error));
        EXPECT_TRUE(error.starts_with(path.string() + ": cannot be read")) << error;
    }
}

// Writing the trace to a full disk used to end the run as a success.
TEST_F(RunLimits, ATraceThatCannotBeWrittenIsAnError)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    Options options = Demo();
    options.frames = 30;
    options.traceFile = "/dev/full";
    const RunReport report = RunGame(options);
    EXPECT_NE(report.error.find("/dev/full: writing the trace failed"), std::string::npos) << report.error;
}

TEST_F(RunLimits, DigestEveryPrintsTheSameDigestsOnEveryRun)
{
    Options options = Demo();
    options.frames = 240;
    options.digestEvery = 60;
    std::vector<std::string> runs[2];
    for (std::vector<std::string>& lines : runs)
    {
        const RunReport report = RunGame(options, {},
                                         [&lines](const std::string& line)
                                         {
                                             if (line.starts_with("digest "))
                                                 lines.push_back(line);
                                         });
        ASSERT_TRUE(report.error.empty()) << report.error;
    }
    ASSERT_EQ(runs[0].size(), 4u);
    EXPECT_TRUE(runs[0][0].starts_with("digest 59 ")) << runs[0][0];
    EXPECT_TRUE(runs[0][3].starts_with("digest 239 ")) << runs[0][3];
    EXPECT_EQ(runs[0], runs[1]);
    // The level moves, so the digests do too.
    EXPECT_NE(runs[0][0].substr(runs[0][0].rfind(' ')), runs[0][3].substr(runs[0][3].rfind(' ')));
}

TEST(RunOptions, DigestEveryTakesAWholeNumberOfFrames)
{
    const ParseResult parsed = ParseOptions({"run", "--digest-every", "60"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->digestEvery, 60);
    for (const char* bad : {"0", "-1", "x", "10000001"})
    {
        SCOPED_TRACE(bad);
        const ParseResult refused = ParseOptions({"run", "--digest-every", bad});
        EXPECT_FALSE(refused.options);
        EXPECT_NE(refused.error.find("--digest-every takes"), std::string::npos) << refused.error;
    }
}

// The help names where the file formats are written down, and that text describes each of them.
TEST(RunOptions, TheHelpPointsAtTheFormatsDocumentation)
{
    const std::string help = UsageText();
    EXPECT_NE(help.find("content/FORMATS.md"), std::string::npos);
    EXPECT_NE(help.find("--digest-every N"), std::string::npos);
    std::ifstream file(std::filesystem::path(HOLMS_SOURCE_DIR) / "content" / "FORMATS.md");
    ASSERT_TRUE(file) << "content/FORMATS.md";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* format :
         {"Scenes", "Blueprints", "Data assets", "Input scripts", "Scrub scripts", "The trace", "The digest"})
        EXPECT_NE(text.find("## " + std::string(format)), std::string::npos) << format;
}

}  // namespace
}  // namespace holms::app
