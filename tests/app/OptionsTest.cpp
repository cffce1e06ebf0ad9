/*
 * Checks how ParseOptions turns a list of command-line words into a ParseResult, without running a
 * game. An accepted line sets `options`, which the tests then compare with the expected values; a
 * refused one leaves `options` empty and gives its reason in `error`. Accepted lines are mostly
 * tested one by one, while refusals sit in tables of arguments with a piece of the expected
 * message. Those pieces are matched as substrings, so rewording a message in the parser can fail a
 * test here.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace holms::app
{
namespace
{
// The list starts after the program's name, so its first word is already a command or an option.
ParseResult Parse(std::vector<std::string> args)
{
    return ParseOptions(args);
}

TEST(Options, NoArgumentsPlaysWithDefaults)
{
    const ParseResult result = Parse({});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->command, Command::Play);
    EXPECT_EQ(result.options->frames, kDefaultFrames);
    // Tells the default frame count from one that was given: it stays false here and turns true
    // once --frames is parsed, whatever its value.
    EXPECT_FALSE(result.options->framesSet);
    EXPECT_FALSE(result.options->continueGame);
    EXPECT_TRUE(result.options->scene.empty()) << "the road starts from the boot scene";
    EXPECT_DOUBLE_EQ(result.options->deltaTime, 1.0 / 60.0);
}

TEST(Options, ContinueTakesTheRoadsOwnContinueAndNothingThatReplacesIt)
{
    const ParseResult result = Parse({"--data-dir", "/tmp/x", "--continue"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_TRUE(result.options->continueGame);
    EXPECT_EQ(result.options->dataDir, "/tmp/x");
    // Each list pairs --continue with something that would choose the play differently: an input
    // script, a scene, or the run command.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--continue", "--input", "i.json"},
          std::vector<std::string>{"--continue", "--scene", "Holm_RoadA"},
          std::vector<std::string>{"run", "--continue"}})
    {
        SCOPED_TRACE(args.back());
        const ParseResult refused = Parse(args);
        EXPECT_FALSE(refused.options);
        // The reason has to name --continue itself, so a refusal for some other cause does not
        // pass.
        EXPECT_NE(refused.error.find("--continue"), std::string::npos) << refused.error;
    }
}

TEST(Options, RunTakesFramesTimeStepAndSeed)
{
    const ParseResult result =
        Parse({"run", "--frames", "12", "--dt", "0.02", "--seed", "7", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->command, Command::Run);
    EXPECT_EQ(result.options->frames, 12);
    EXPECT_TRUE(result.options->framesSet);
    EXPECT_DOUBLE_EQ(result.options->deltaTime, 0.02);
    EXPECT_EQ(result.options->seed, 7u);
    EXPECT_EQ(result.options->dataDir, "/tmp/x");
}

TEST(Options, CheckContentTakesAnOptionalFolder)
{
    ParseResult result = Parse({"check-content", "some/dir"});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->command, Command::CheckContent);
    EXPECT_EQ(result.options->checkDir, "some/dir");
    result = Parse({"check-content"});
    ASSERT_TRUE(result.options);
    // The parser leaves an omitted folder empty and does not fill in a path of its own.
    EXPECT_EQ(result.options->checkDir, "");
}

TEST(Options, BadCommandLinesAreRefusedWithAReason)
{
    // A word after an option that needs a value is taken as that value even with a leading dash:
    // "--frames -3" fails on its range, not as a missing value. Numbers must be read whole, so
    // "12x" is not 12. NaN needs its own row because every ordered comparison with it is false.
    // The seed 99999999999 is above 4294967295, the largest 32-bit unsigned value. In "--frames 1
    // 2" the option consumes the 1, which leaves the 2 unexpected.
    const struct
    {
        std::vector<std::string> args;
        const char* reasonContains;
    } cases[] = {
        {{"fly"}, "unknown command 'fly'"},
        {{"run", "--bogus"}, "unknown option '--bogus'"},
        {{"run", "--frames"}, "--frames needs a value"},
        {{"run", "--frames", "-3"}, "--frames takes"},
        {{"run", "--frames", "12x"}, "--frames takes"},
        {{"run", "--dt", "nan"}, "--dt takes"},
        {{"run", "--dt", "2"}, "--dt takes"},
        {{"run", "--dt", "0"}, "--dt takes a frame time in seconds, more than 0"},
        {{"run", "--dt=-0.5"}, "--dt takes"},
        {{"run", "--frames", "1", "2"}, "unexpected argument '2'"},
        {{"run", "--scene="}, "--scene needs a scene name"},
        {{"--content", ""}, "--content needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"check-content", "--content="}, "--content needs a folder"},
        {{"--trace"}, "--trace needs a file"},
        {{"run", "--seed", "-1"}, "--seed takes"},
        {{"run", "--seed", "99999999999"}, "--seed takes"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args.back());
        const ParseResult result = Parse(c.args);
        EXPECT_FALSE(result.options);
        EXPECT_NE(result.error.find(c.reasonContains), std::string::npos) << result.error;
    }
}

TEST(Options, HelpWinsOverCommandsAndIsEachCommandsOwn)
{
    // The topic comes from the command on the same line, and Play stands for no command. The row
    // with "--frames 3" shows that help still wins after other options have been parsed.
    const struct
    {
        std::vector<std::string> args;
        Command topic;
    } cases[] = {
        {{"--help"}, Command::Play},
        {{"-h"}, Command::Play},
        {{"help"}, Command::Play},
        {{"run", "--help"}, Command::Run},
        {{"run", "--frames", "3", "-h"}, Command::Run},
        {{"check-content", "--help"}, Command::CheckContent},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args.front());
        const ParseResult result = Parse(c.args);
        // A failed ASSERT leaves the whole test, so the rows after it are not tried; it must come
        // before `options` is dereferenced.
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->command, Command::Help);
        EXPECT_EQ(result.options->helpTopic, c.topic);
    }
    EXPECT_NE(UsageText(Command::Run), UsageText(Command::CheckContent));
    EXPECT_NE(UsageText(Command::Run).find("--scrub FILE"), std::string::npos);
    EXPECT_EQ(UsageText(Command::CheckContent).find("--scrub"), std::string::npos);
    EXPECT_NE(UsageText().find("holms check-content"), std::string::npos);
}

TEST(Options, ValuesMayFollowAnEqualsSignAndALaterValueWins)
{
    // Mixes both spellings of a value: --seed is given as 1 and then as 2, and 2 stays. A lone
    // dash counts as a value and reaches traceFile unchanged.
    const ParseResult result = Parse(
        {"run", "--frames=30", "--dt=0.5", "--scene=Holm_Demo", "--seed", "1", "--seed=2", "--trace=-"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->frames, 30);
    EXPECT_TRUE(result.options->framesSet);
    EXPECT_DOUBLE_EQ(result.options->deltaTime, 0.5);
    EXPECT_EQ(result.options->scene, "Holm_Demo");
    EXPECT_EQ(result.options->seed, 2u);
    EXPECT_EQ(result.options->traceFile, "-");
    // Options may come before the command too.
    const ParseResult before = Parse({"--frames", "7", "run"});
    ASSERT_TRUE(before.options) << before.error;
    EXPECT_EQ(before.options->command, Command::Run);
    EXPECT_EQ(before.options->frames, 7);
}

TEST(Options, VersionVerboseAndQuiet)
{
    ParseResult result = Parse({"--version"});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->command, Command::Version);
    // Only the prefix is compared, so a new version number does not break the test.
    EXPECT_TRUE(VersionText().starts_with("holms ")) << VersionText();
    EXPECT_EQ(Parse({}).options->verbosity, Verbosity::Normal);
    EXPECT_EQ(Parse({"--verbose"}).options->verbosity, Verbosity::Verbose);
    EXPECT_EQ(Parse({"run", "-q"}).options->verbosity, Verbosity::Quiet);
}

TEST(Options, OptionsThatCannotGoTogetherAreRefused)
{
    // Order matters for check-content: an option after the command is quoted in the message, one
    // before it is not. So --frames is refused on either side of the command, but with a different
    // text.
    const struct
    {
        std::vector<std::string> args;
        const char* reasonContains;
    } cases[] = {
        {{"--quiet", "--verbose"}, "--quiet and --verbose cannot go together"},
        {{"--scrub", "s.json"}, "--scrub drives the stage time of a level"},
        {{"run", "--scrub", "-", "--input", "-"}, "cannot both read standard input"},
        {{"check-content", "--frames", "3"},
         "check-content takes a folder, --content and --help, not '--frames'"},
        {{"--frames", "3", "check-content"},
         "check-content takes a folder, --content and --help, not --frames"},
        {{"check-content", "a", "b"}, "check-content takes one folder, not also 'b'"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args.front());
        const ParseResult result = Parse(c.args);
        EXPECT_FALSE(result.options);
        EXPECT_NE(result.error.find(c.reasonContains), std::string::npos) << result.error;
    }
    // A level named makes a scrub script sensible on the road's command too.
    EXPECT_TRUE(Parse({"--scene", "Holm_Demo", "--scrub", "s.json"}).options);
}

}  // namespace
}  // namespace holms::app

namespace holms::app
{
namespace
{
// Joins the same Options suite as the tests above, so its name must differ from all of theirs.
TEST(Options, SceneScrubAndTraceAreTaken)
{
    const ParseResult parsed =
        ParseOptions({"run", "--scene", "Holm_Demo", "--scrub", "s.json", "--trace", "t.jsonl"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->scene, "Holm_Demo");
    EXPECT_EQ(parsed.options->scrubFile, "s.json");
    EXPECT_EQ(parsed.options->traceFile, "t.jsonl");
    // Each option is tried as the last word, with no value left to take, and then with an empty
    // value; both must be refused.
    for (const char* option : {"--scene", "--scrub", "--trace"})
    {
        SCOPED_TRACE(option);
        EXPECT_FALSE(ParseOptions({"run", option}).options);
        EXPECT_FALSE(ParseOptions({"run", option, ""}).options);
    }
}

}  // namespace
}  // namespace holms::app
