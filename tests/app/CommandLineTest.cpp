// `holms` as a person runs it: what goes to standard output and to the error stream, the exit codes, the
// files named "-", and the run's rules and refusals.

#include "app/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "tests/support/ChildProcess.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

struct Outcome
{
    int code = -1;
    std::string out;
    std::string err;

    std::vector<std::string> OutLines() const { return Lines(out); }
    std::vector<std::string> ErrLines() const { return Lines(err); }

    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder =
            fs::temp_directory_path() / ("holms-command-line-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    /// `holms ARGS --content <shipped> --data-dir <folder>/data` with `input` on standard input.
    Outcome Holms(std::vector<std::string> args, const std::string& input = {}, bool withFolders = true)
    {
        if (withFolders)
            args.insert(args.end(),
                        {"--content", kContent.string(), "--data-dir", (folder / "data").string()});
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        Outcome outcome;
        outcome.code = RunCommandLine(args, {}, StandardStreams{&in, &out, &err});
        outcome.out = out.str();
        outcome.err = err.str();
        return outcome;
    }

    fs::path Write(const std::string& name, const std::string& text)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    fs::path folder;
};

// An event line ("  9.98 s  level ended"), a second's line ("  1.00 s  stage time ..."), a digest line or
// one of the closing "holms:" lines.
const std::regex kSummaryLine(R"(^ *[0-9]+\.[0-9]{2} s  .+|^digest .+|^holms: .+)");

TEST_F(CommandLineTest, TheRoadsStandardOutputHoldsOnlySummaryLinesAndItsLogNoWarning)
{
    const Outcome road = Holms({});
    ASSERT_EQ(road.code, 0) << road.err;
    ASSERT_GT(road.OutLines().size(), 100u);
    for (const std::string& line : road.OutLines())
        EXPECT_TRUE(std::regex_match(line, kSummaryLine)) << "not a summary line: " << line;
    EXPECT_NE(road.out.find("level finished: RoadSnapshot"), std::string::npos);
    // The game's own messages are held back; the shipped content makes it warn of nothing.
    EXPECT_EQ(road.out.find("Previous loaded holm"), std::string::npos);
    EXPECT_EQ(road.err, "") << "the shipped road logs no warning or error";

    // Verbose: the game's messages go to the error stream, each with its time and level (the further
    // lines of a message indented under its first).
    const Outcome verbose = Holms({"--verbose", "--frames", "120"});
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    const std::regex logLine(R"(^ *[0-9]+\.[0-9]{2} s  (log|warning|error): .+|^ {10}.+)");
    ASSERT_FALSE(verbose.ErrLines().empty());
    for (const std::string& line : verbose.ErrLines())
        EXPECT_TRUE(std::regex_match(line, logLine)) << line;
    EXPECT_NE(verbose.err.find("s  log: Previous loaded holm: NULL"), std::string::npos) << verbose.err;
    EXPECT_EQ(verbose.out.find("Previous loaded holm"), std::string::npos);

    // Quiet: the closing lines alone.
    const Outcome quiet = Holms({"--quiet"});
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    ASSERT_FALSE(quiet.OutLines().empty());
    for (const std::string& line : quiet.OutLines())
        EXPECT_TRUE(line.starts_with("holms: ")) << line;
    EXPECT_NE(quiet.out.find("holms: levels finished: RoadA RoadB RoadSnapshot"), std::string::npos);
}

TEST_F(CommandLineTest, VersionAndHelpAnswerOnStandardOutput)
{
    const Outcome version = Holms({"--version"}, {}, false);
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("holms [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
    const Outcome help = Holms({"run", "--help"}, {}, false);
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("holms run:")) << help.out;
    EXPECT_EQ(help.err, "");
}

// The trace as JSON lines on standard output; the summary keeps out of its way, on the error stream.
TEST_F(CommandLineTest, ATraceToStandardOutputHoldsOnlyTheTrace)
{
    const Outcome traced = Holms({"run", "--scene", "Holm_Lantern", "--trace", "-", "--frames=30"});
    ASSERT_EQ(traced.code, 0) << traced.err;
    const std::vector<std::string> lines = traced.OutLines();
    ASSERT_EQ(lines.size(), 30u);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const nlohmann::json entry = nlohmann::json::parse(lines[i], nullptr, false);
        ASSERT_TRUE(entry.is_object()) << lines[i];
        EXPECT_EQ(entry.value("frame", -1), static_cast<int>(i));
    }
    EXPECT_NE(traced.err.find("holms: ran 30 frames"), std::string::npos) << traced.err;
}

TEST_F(CommandLineTest, ScriptsAreReadFromStandardInputForADash)
{
    const Outcome input = Holms({"run", "--scene", "Holm_Demo", "--input", "-"},
                                R"({"events": [{"frame": 44, "press": "key:Space"}]})");
    ASSERT_EQ(input.code, 0) << input.err;
    EXPECT_NE(input.out.find("holms: ran 45 frames"), std::string::npos) << input.out;

    const Outcome scrub =
        Holms({"run", "--scene", "Holm_Demo", "--scrub", "-"}, R"({"steps": [{"frames": 50, "speed": 2}]})");
    ASSERT_EQ(scrub.code, 0) << scrub.err;
    EXPECT_NE(scrub.out.find("holms: ran 50 frames"), std::string::npos) << scrub.out;
    EXPECT_NE(scrub.out.find("stage time 1.67 s"), std::string::npos) << "50 frames at speed 2";

    const Outcome broken = Holms({"run", "--scene", "Holm_Demo", "--input", "-"}, "{\"events\": 3}");
    EXPECT_EQ(broken.code, 2);
    EXPECT_TRUE(broken.err.starts_with("holms: standard input: the input script does not read"))
        << broken.err;
}

// One rule for every command: as long as the longest script played, unless --frames says otherwise.
TEST_F(CommandLineTest, ARunLastsAsLongAsItsLongestScriptUnlessFramesSaysOtherwise)
{
    const fs::path longScrub = Write("long.json", R"({"steps": [{"frames": 450, "speed": 1}]})");
    const fs::path shortScrub = Write("short.json", R"({"steps": [{"frames": 20, "speed": 1}]})");
    const fs::path shortInput = Write("input.json", R"({"events": [{"frame": 99, "press": "key:Space"}]})");
    const struct
    {
        std::vector<std::string> args;
        int frames;
    } cases[] = {
        {{"--frames", "30"}, 30},                                        // the road, cut short
        {{"run"}, kDefaultFrames},                                       // no script
        {{"run", "--scrub", longScrub.string()}, 450},                   // not cut to 300
        {{"run", "--scrub", longScrub.string(), "--frames", "60"}, 60},  // unless asked
        {{"run", "--scrub", shortScrub.string(), "--input", shortInput.string()}, 100},
        {{"run", "--scrub", longScrub.string(), "--input", shortInput.string()}, 450},
        // The lantern level's own script (1,230 frames) plays beside the scrub script.
        {{"run", "--scene", "Holm_Lantern", "--scrub", shortScrub.string()}, 1230},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome outcome = Holms(c.args);
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("holms: ran " + std::to_string(c.frames) + " frames"), std::string::npos)
            << outcome.out.substr(outcome.out.rfind("holms: ran"));
    }
}

TEST_F(CommandLineTest, MistakesAreRefusedWithAMessageAndExitTwo)
{
    const fs::path file = Write("a-file", "x");
    const fs::path missing = folder / "missing";
    const struct
    {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"run", "--dt", "0", "--content", kContent.string()},
         "holms: --dt takes a frame time in seconds, more than 0 and at most 1, not '0'"},
        {{"--content", ""}, "holms: --content needs a folder"},
        {{"--data-dir", "", "--content", kContent.string()}, "holms: --data-dir needs a folder"},
        {{"--content", missing.string()},
         "holms: the content folder '" + missing.string() + "' does not exist"},
        {{"--content", file.string()},
         "holms: the content folder '" + file.string() + "' is a file, not a folder"},
        {{"--content", kContent.string(), "--data-dir", file.string()},
         "holms: the data folder '" + file.string() + "' is a file, not a folder"},
        {{"--content", kContent.string(), "--data-dir", "/dev/null"},
         "holms: the data folder '/dev/null' is a device, not a folder"},
        {{"run", "--scene", "Holm_Lanter", "--content", kContent.string()},
         "holms: scene 'Holm_Lanter' is not in " + (kContent / "scenes").string() +
             "; the nearest: Holm_Lantern"},
        {{"run", "--scene", "holm_jumpr", "--content", kContent.string()}, "the nearest: Holm_Jumper"},
        {{"--scrub", "s.json"}, "holms: --scrub drives the stage time of a level"},
        {{"fly"}, "holms: unknown command 'fly'"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome outcome = Holms(c.args, {}, false);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with(c.message) || outcome.err.find(c.message) != std::string::npos)
            << outcome.err;
    }
    EXPECT_FALSE(fs::exists(missing)) << "nothing is made for a run that does not start";
}

// A save that does not reach the disk is said on both streams and the run, which played on, exits 1.
// Every write to a file fails here (EFBIG, which stops root too); the streams are the test's own.
TEST_F(CommandLineTest, ASaveThatCannotBeWrittenEndsARunThatPlayedWithExitOne)
{
    const int code = engine::test::RunInChild(
        [this]
        {
            engine::test::LimitFileSizeInChild(0);
            const Outcome road = Holms({"--frames", "300"});
            if (road.out.find("s  save not written (the disk refused it): highest level completed 0") ==
                std::string::npos)
                return 10;
            if (road.out.find("s  save written") != std::string::npos)
                return 11;
            if (road.out.find("\nholms: ran 300 frames") == std::string::npos ||
                road.out.find(" could not be written to " + (folder / "data").string()) == std::string::npos)
                return 12;
            if (road.err.find("error: Preferences not saved") == std::string::npos)
                return 13;
            return road.code;
        });
    EXPECT_EQ(code, 1) << "10 to 13: the save's lines are missing";
    EXPECT_FALSE(fs::exists(folder / "data" / "prefs.json"));
    // The same run with a disk that takes the save exits 0.
    EXPECT_EQ(Holms({"--frames", "300"}).code, 0);
}

// --continue without a save says so and plays the new game instead of stopping in the first level.
TEST_F(CommandLineTest, ContinueWithoutASaveSaysSoAndStartsANewGame)
{
    const Outcome continued = Holms({"--continue"});
    ASSERT_EQ(continued.code, 0) << continued.err;
    EXPECT_NE(continued.out.find("  0.00 s  no save to continue in " + (folder / "data").string() +
                                 ": the road starts a new game instead"),
              std::string::npos)
        << continued.out;
    EXPECT_NE(continued.out.find("holms: levels finished: RoadA RoadB RoadSnapshot"), std::string::npos);
    EXPECT_NE(continued.out.find("holms: the game ended in state Map"), std::string::npos);

    // With the save that run left, the continue goes to the map at once.
    const Outcome again = Holms({"--continue"});
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out.find("no save to continue"), std::string::npos);
    EXPECT_EQ(again.out.find("level loaded"), std::string::npos);
    EXPECT_NE(again.out.find("holms: the game ended in state Map"), std::string::npos);

    // A store that cannot be read holds no save to continue either: both are said.
    fs::remove_all(folder / "data");
    fs::create_directories(folder / "data");
    Write("data/prefs.json", "{\"entries\": [");
    const Outcome damaged = Holms({"--continue"});
    ASSERT_EQ(damaged.code, 0) << damaged.err;
    EXPECT_NE(damaged.out.find("no save to continue"), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.out.find("kept aside as " + (folder / "data" / "prefs.json.corrupt-1").string()),
              std::string::npos)
        << damaged.out;
}

}  // namespace
}  // namespace holms::app
