/*
 * Turns the command line into an Options value or one error message, and holds the help texts.
 * CLI11 splits the arguments into plain strings; the parser then goes through leftovers, help and
 * version, the command, the values and at last the combinations, and the first failure ends the
 * parse. The order matters, since the combination checks read the command and file names that the
 * earlier steps filled in. A parser keeps the state of a single parse, so ParseOptions makes a new
 * one for each call.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

#include <CLI/CLI.hpp>

#ifndef HOLMS_VERSION
// A build that defines no version still compiles and prints "holms unknown".
#define HOLMS_VERSION "unknown"
#endif

namespace holms::app
{
namespace
{
// Accepts text that is a number from its first character to its last. "12x" stops at the x and
// fails, as do empty text, a leading space or plus sign, and a value too large for T. On failure
// out may still have been written ("12x" leaves 12 in it), so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

/// The options' values as the command line spelt them: CLI11 takes the syntax (`--opt value`,
/// `--opt=value`, the commands), the checks below take the values, so that every bad value gets the
/// same message however it was written.
struct Given
{
    std::string frames;
    std::string dt;
    std::string seed;
    std::string content;
    std::string dataDir;
    std::string scene;
    std::string scrub;
    std::string input;
    std::string trace;
    std::string digestEvery;
    std::string checkDir;
    bool continueGame = false;
    bool verbose = false;
    bool quiet = false;
    bool help = false;
    bool version = false;
};

// Runs one parse. The Option pointers belong to the CLI::App that is local to Parse, so they are
// good only until Parse returns; the checks that ask them for counts have to run inside it.
class Parser
{
public:
    ParseResult Parse(std::vector<std::string> args)
    {
        // Copied before the arguments are reversed; it later tells a mistyped command from a stray
        // argument.
        const std::string first = args.empty() ? std::string() : args.front();
        CLI::App app("holms", "holms");
        // With no arguments this removes CLI11's built-in help flag, so that --help becomes an
        // ordinary flag and does not end the parse with an exception.
        app.set_help_flag();
        // Arguments CLI11 does not know are collected instead of thrown, which lets the code below
        // word the message.
        app.allow_extras();
        // A later value of an option replaces an earlier one, as in most command lines.
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        AddRunOptions(app);
        app.add_flag("-h,--help", given.help);
        app.add_flag("--version", given.version);
        CLI::App* run = app.add_subcommand("run");
        // The run options are registered on the app, so "run --frames 30" works because what run
        // does not know is passed up to its parent.
        run->fallthrough();
        run->add_flag("-h,--help", runHelp);
        CLI::App* check = app.add_subcommand("check-content");
        // Without fallthrough the leftovers stay with this command: "check-content --frames 3"
        // ends in its own remaining list and gets its own message.
        check->allow_extras();
        check->add_option("dir", given.checkDir);
        // The command needs a --content of its own, because one written after check-content does
        // not reach the app's option. The two are merged further down.
        checkContentOption = check->add_option("--content", checkContent);
        check->add_flag("-h,--help", checkHelp);
        CLI::App* help = app.add_subcommand("help");
        // Words after help are accepted and not examined, so "holms help foo" still prints the
        // whole help.
        help->allow_extras();

        // CLI11 takes the arguments last first.
        std::reverse(args.begin(), args.end());
        // ArgumentMismatch derives from ParseError, so its handler has to come first or the
        // general one would take it.
        try
        {
            app.parse(args);
        }
        catch (const CLI::ArgumentMismatch& mismatch)
        {
            // "--frames: 1 required TEXT missing": the option is named before the colon.
            const std::string what = mismatch.what();
            return Fail(NeedsValue(what.substr(0, what.find(':'))));
        }
        catch (const CLI::ParseError& error)
        {
            return Fail(error.what());
        }

        if (!app.remaining().empty())
        {
            const std::string extra = app.remaining().front();
            // A lone "-" is a file name here and not an option, so a stray one is reported as an
            // unexpected argument.
            if (extra.starts_with("-") && extra != kStandardStream)
                return Fail("unknown option '" + extra + "'");
            // "holms foo" is an unknown command, since foo came first and no command was
            // recognised. In "holms --seed 1 foo" the first argument was --seed, so foo is an
            // unexpected argument.
            if (extra == first && !run->parsed() && !check->parsed() && !help->parsed())
                return Fail("unknown command '" + extra + "'");
            return Fail("unexpected argument '" + extra + "'");
        }
        if (!check->remaining().empty())
        {
            const std::string extra = check->remaining().front();
            return Fail(extra.starts_with("-")
                            ? "check-content takes a folder, --content and --help, not '" + extra + "'"
                            : "check-content takes one folder, not also '" + extra + "'");
        }

        // Help is settled before the values are checked, so "holms run --frames abc --help" prints
        // the help of run instead of complaining about abc.
        if (runHelp || checkHelp || given.help || help->parsed())
        {
            options.command = Command::Help;
            options.helpTopic = runHelp ? Command::Run : checkHelp ? Command::CheckContent : Command::Play;
            return Done();
        }
        if (given.version)
        {
            options.command = Command::Version;
            return Done();
        }
        if (run->parsed())
            options.command = Command::Run;
        if (check->parsed())
        {
            options.command = Command::CheckContent;
            options.checkDir = given.checkDir;
            // The command's own --content wins over one written before it: "--content a
            // check-content --content b" checks b.
            if (checkContentOption->count() > 0)
                given.content = checkContent;
            // A run's options mean nothing to the check: taking them silently would hide a mistake.
            for (const CLI::Option* option : app.get_options())
            {
                if (option->count() > 0 && option != contentOption)
                    return Fail("check-content takes a folder, --content and --help, not " +
                                option->get_name());
            }
        }
        if (!TakeValues())
            return Fail(error);
        return CheckCombinations() ? Done() : Fail(error);
    }

private:
    // Registers the options on the app, so that playing the road and run share them. The targets
    // are strings, which leaves range and number checks to TakeValues, and the returned pointers
    // are kept because a count tells a missing option from one given empty.
    void AddRunOptions(CLI::App& app)
    {
        frames = app.add_option("--frames", given.frames);
        dt = app.add_option("--dt", given.dt);
        seed = app.add_option("--seed", given.seed);
        contentOption = app.add_option("--content", given.content);
        dataDir = app.add_option("--data-dir", given.dataDir);
        scene = app.add_option("--scene", given.scene);
        scrub = app.add_option("--scrub", given.scrub);
        input = app.add_option("--input", given.input);
        trace = app.add_option("--trace", given.trace);
        digestEvery = app.add_option("--digest-every", given.digestEvery);
        app.add_flag("--continue", given.continueGame);
        app.add_flag("-v,--verbose", given.verbose);
        app.add_flag("-q,--quiet", given.quiet);
    }

    // Serves both ways a value can be absent: CLI11 finding none after the option, and TakeText
    // finding an empty one. The names must match the registered ones exactly, or the message drops
    // to the general wording.
    static std::string NeedsValue(const std::string& option)
    {
        if (option == "--scene")
            return "--scene needs a scene name";
        if (option == "--scrub" || option == "--input" || option == "--trace")
            return option + " needs a file";
        if (option == "--content" || option == "--data-dir")
            return option + " needs a folder";
        return option + " needs a value";
    }

    // Returns false so that a check can store its message and fail in one statement; Parse then
    // hands the stored message to Fail.
    bool Refuse(std::string message)
    {
        error = std::move(message);
        return false;
    }

    // A whole number of frames from `least` to the longest run.
    bool TakeFrameCount(const char* option, const std::string& value, int least, int& out)
    {
        // Parsed into a local so that a refused value leaves the option's default untouched. With
        // least 0, "0" and "10000000" pass while "-1" and "10000001" are refused; a number too
        // large for int fails in ParseNumber and gets the same message.
        int count = 0;
        if (!ParseNumber(value, count) || count < least || count > kMaxFrames)
            return Refuse(std::string(option) + " takes a whole number from " + std::to_string(least) +
                          " to " + std::to_string(kMaxFrames) + ", not '" + value + "'");
        out = count;
        return true;
    }

    /// A given option's text, which must not be empty (an empty folder or file would quietly mean the
    /// default one).
    bool TakeText(const CLI::Option* option, const std::string& value, std::string& out)
    {
        // An option that was not given is no error and keeps its default.
        if (option->count() == 0)
            return true;
        if (value.empty())
            return Refuse(NeedsValue(option->get_name()));
        out = value;
        return true;
    }

    // Checks the values in a fixed order, not in the order they were typed: with both --seed and
    // --frames wrong, the message is about --frames.
    bool TakeValues()
    {
        if (frames->count() > 0)
        {
            if (!TakeFrameCount("--frames", given.frames, 0, options.frames))
                return false;
            // Tells an explicit "--frames 300" from the default 300, which the number alone
            // cannot.
            options.framesSet = true;
        }
        // The least is 1 here because 0 is the default that means no digest; it cannot be asked
        // for by hand.
        if (digestEvery->count() > 0 &&
            !TakeFrameCount("--digest-every", given.digestEvery, 1, options.digestEvery))
            return false;
        if (dt->count() > 0)
        {
            double value = 0.0;
            // from_chars reads "nan" and "inf" as doubles, and a NaN would slip past both
            // comparisons because each is false for it. The isfinite test is what stops it.
            if (!ParseNumber(given.dt, value) || !std::isfinite(value) || value <= 0.0 || value > 1.0)
                return Refuse("--dt takes a frame time in seconds, more than 0 and at most 1, not '" +
                              given.dt + "'");
            options.deltaTime = value;
        }
        // The seed is unsigned, so "-1" fails to parse, and "4294967296" is one past the largest
        // value and fails too.
        if (seed->count() > 0 && !ParseNumber(given.seed, options.seed))
            return Refuse("--seed takes a whole number from 0 to 4294967295, not '" + given.seed + "'");
        // By now given.content holds the folder that won, whichever of the two options it came
        // from.
        if (contentOption->count() > 0 || checkContentOption->count() > 0)
        {
            if (given.content.empty())
                return Refuse("--content needs a folder");
            options.contentDir = given.content;
        }
        return TakeText(dataDir, given.dataDir, options.dataDir) &&
               TakeText(scene, given.scene, options.scene) &&
               TakeText(scrub, given.scrub, options.scrubFile) &&
               TakeText(input, given.input, options.inputFile) &&
               TakeText(trace, given.trace, options.traceFile);
    }

    // Has to run after the command is chosen and TakeValues has stored the file and scene names,
    // since the rules compare them with each other.
    bool CheckCombinations()
    {
        options.continueGame = given.continueGame;
        if (given.quiet && given.verbose)
            return Refuse("--quiet and --verbose cannot go together");
        options.verbosity = given.quiet     ? Verbosity::Quiet
                            : given.verbose ? Verbosity::Verbose
                                            : Verbosity::Normal;
        // The command is tested as well, because run passes --continue up to the app: "holms run
        // --continue" parses and is refused here.
        if (options.continueGame &&
            (options.command != Command::Play || !options.inputFile.empty() || !options.scene.empty()))
            return Refuse(
                "--continue plays the road's own continue from the boot; it takes no --input or --scene");
        // "holms --scrub FILE" is refused, but "holms run --scrub FILE" passes without a scene,
        // since run has a demo level to fall back on.
        if (!options.scrubFile.empty() && options.command == Command::Play && options.scene.empty())
            return Refuse(
                "--scrub drives the stage time of a level, and the road starts on the boot's menus: "
                "name the level with --scene (holms run --scene Holm_Lantern --scrub FILE)");
        // Two scripts cannot share one input stream. A trace to "-" is no conflict, as it goes to
        // standard output.
        if (options.scrubFile == kStandardStream && options.inputFile == kStandardStream)
            return Refuse("--scrub and --input cannot both read standard input");
        return true;
    }

    ParseResult Done()
    {
        ParseResult result;
        result.options = options;
        return result;
    }

    // The options stay empty on failure, the counterpart of Done, which fills them and leaves the
    // error empty.
    ParseResult Fail(std::string message)
    {
        ParseResult result;
        result.error = std::move(message);
        return result;
    }

    Given given;
    std::string checkContent;
    bool runHelp = false;
    bool checkHelp = false;
    CLI::Option* frames = nullptr;
    CLI::Option* dt = nullptr;
    CLI::Option* seed = nullptr;
    CLI::Option* contentOption = nullptr;
    CLI::Option* checkContentOption = nullptr;
    CLI::Option* dataDir = nullptr;
    CLI::Option* scene = nullptr;
    CLI::Option* scrub = nullptr;
    CLI::Option* input = nullptr;
    CLI::Option* trace = nullptr;
    CLI::Option* digestEvery = nullptr;
    Options options;
    std::string error;
};

// The 300 and 10000000 are written out in the text, so a change to kDefaultFrames or kMaxFrames
// has to be made here too.
constexpr const char* kRunRule =
    R"(A run lasts as long as the longest script it plays (the input script and the scrub script), or 300
frames when it plays none, unless --frames says otherwise; runs and scripts are held to at most 10000000
frames. Options take their value as "--frames 30" or "--frames=30"; "-" as the file of --input or
--scrub reads standard input, and as the file of --trace writes standard output (the summary then goes
to the error stream). The file formats are described in content/FORMATS.md.
)";

constexpr const char* kOutput =
    R"(output:
  The summary goes to standard output: one line for each thing that happens (game states, scenes and
  levels loaded, levels finished, saves written with what they hold, the scene's own events), one line a
  second with the stage time and where each character is, and the closing "holms:" lines. The game's
  warnings and errors go to the error stream with the time and the object they are about; its own log
  messages are held back unless --verbose.
  -v, --verbose     also write the game's log messages to the error stream
  -q, --quiet       write only the closing lines and errors
)";

// Shared by the whole help and the help of run. UsageText adds the lines that differ between them,
// such as --continue and --version, right after it, so the text must end with a line break. The
// defaults quoted here repeat those in Options by hand.
constexpr const char* kRunOptions =
    R"(options:
  --frames N        frames to run (default: as long as the longest script played, else 300)
  --dt S            frame time in seconds, more than 0 and at most 1 (default 1/60)
  --seed K          seed of the shared random source (default 0)
  --content DIR     the content folder (default: ./content, the installed content, or a content folder
                    beside the executable or above it)
  --data-dir DIR    where the preference store keeps its file, the save among it (default: the per-user
                    data folder); a file there that cannot be read is kept aside and a new game starts
  --scene NAME      the scene to start in (default: Boot without a command, Holm_Demo with `run`); a
                    scene with a script of its own (content/input/NAME.input.json) plays it
  --input FILE      a script of device input over frames, replayed into the pad, keyboard and touch
                    screen, and the device turned (the screen's size and safe area), instead of the
                    road's or the scene's own
  --scrub FILE      a script of stage-time speeds over frames, for a level: each step plays its frames
                    at its speed, then stage time holds; the input script still plays the pad
  --trace FILE      write one JSON object per frame: frame, stage time, every stage-time object's
                    place, what was drawn, the events and voices of the frame
  --digest-every N  every N frames print "digest <frame> <stage time> <hash>": a hash of everything
                    the stage clock drives, so that two runs can be compared
)";
}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args)
{
    return Parser().Parse(args);
}

// Topics other than Run and CheckContent get the whole help, Help and Version among them.
std::string UsageText(Command topic)
{
    // The first literal is made a std::string because two character pointers cannot be added.
    if (topic == Command::Run)
        return std::string(R"(holms run: play one scene headless.

usage:
  holms run [options]              play the demo level Holm_Demo for 300 frames
  holms run --scene NAME [options] play the scene NAME on its own script when it has one
                                   (content/input/NAME.input.json), e.g. holms run --scene Holm_Lantern

)") + kRunOptions +
               "  -h, --help        this text\n\n" + kOutput + "\n" + kRunRule;
    if (topic == Command::CheckContent)
        return R"(holms check-content: check the content folder.

usage:
  holms check-content [DIR]        load every content file of DIR (default: the content folder) and the
                                   input scripts of DIR/input, then play each scene for a few frames;
                                   print each problem with its file, object and field; exit 1 on any
options:
  --content DIR     the folder to check when DIR is not given
  -h, --help        this text
)";
    return std::string(R"(holms: the game, headless.

usage:
  holms [options]                  play the road on its script (content/input/Boot.input.json): the
                                   boot, the start menu's new game, each level of the memory Road to
                                   its beacon with the constellation between them, the snapshot, the
                                   outro and the credits, ending on the overworld map
  holms --continue [options]       the start menu's continue (content/input/Boot.continue.input.json):
                                   the save's progress, on to the map at the last level played; without
                                   a save to continue, says so and plays the new game
  holms run [options]              play one scene (holms run --help)
  holms check-content [DIR]        check every content file (holms check-content --help)
  holms --version                  the version
  holms --help                     this text

)") + kRunOptions +
           "  --continue        the road takes the start menu's continue instead of a new game\n"
           "  --version         the version\n"
           "  -h, --help        this text\n\n" +
           kOutput + "\n" + kRunRule;
}

std::string VersionText()
{
    return std::string("holms ") + HOLMS_VERSION;
}

}  // namespace holms::app
