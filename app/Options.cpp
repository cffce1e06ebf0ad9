#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace holms::app
{
namespace
{
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

struct Parser
{
    const std::vector<std::string>& args;
    size_t next = 0;
    Options options;
    std::string error;

    bool Fail(std::string message)
    {
        error = std::move(message);
        return false;
    }

    bool TakeValue(const std::string& option, std::string& value)
    {
        if (next >= args.size())
            return Fail(option + " needs a value");
        value = args[next++];
        return true;
    }

    // A whole number of frames from `least` to the longest run.
    bool TakeFrameCount(const std::string& option, int least, int& out)
    {
        std::string value;
        if (!TakeValue(option, value))
            return false;
        int frames = 0;
        if (!ParseNumber(value, frames) || frames < least || frames > kMaxFrames)
            return Fail(option + " takes a whole number from " + std::to_string(least) + " to " +
                        std::to_string(kMaxFrames) + ", not '" + value + "'");
        out = frames;
        return true;
    }

    bool ParseOption(const std::string& option)
    {
        std::string value;
        if (option == "--help" || option == "-h")
        {
            options.command = Command::Help;
            return true;
        }
        if (option == "--frames")
        {
            if (!TakeFrameCount(option, 0, options.frames))
                return false;
            options.framesSet = true;
            return true;
        }
        if (option == "--digest-every")
            return TakeFrameCount(option, 1, options.digestEvery);
        if (option == "--dt")
        {
            if (!TakeValue(option, value))
                return false;
            double dt = 0.0;
            if (!ParseNumber(value, dt) || !std::isfinite(dt) || dt < 0.0 || dt > 1.0)
                return Fail("--dt takes a frame time in seconds from 0 to 1, not '" + value + "'");
            options.deltaTime = dt;
            return true;
        }
        if (option == "--seed")
        {
            if (!TakeValue(option, value))
                return false;
            uint32_t seed = 0;
            if (!ParseNumber(value, seed))
                return Fail("--seed takes a whole number from 0 to 4294967295, not '" + value + "'");
            options.seed = seed;
            return true;
        }
        if (option == "--content")
            return TakeValue(option, options.contentDir);
        if (option == "--data-dir")
            return TakeValue(option, options.dataDir);
        if (option == "--continue")
        {
            options.continueGame = true;
            return true;
        }
        if (option == "--scene")
        {
            if (!TakeValue(option, options.scene))
                return false;
            if (options.scene.empty())
                return Fail("--scene needs a scene name");
            return true;
        }
        if (option == "--scrub")
            return TakeValue(option, options.scrubFile) &&
                   (!options.scrubFile.empty() || Fail("--scrub needs a file"));
        if (option == "--input")
            return TakeValue(option, options.inputFile) &&
                   (!options.inputFile.empty() || Fail("--input needs a file"));
        if (option == "--trace")
            return TakeValue(option, options.traceFile) &&
                   (!options.traceFile.empty() || Fail("--trace needs a file"));
        return Fail("unknown option '" + option + "'");
    }

    bool Parse()
    {
        if (next < args.size() && !args[next].starts_with("-"))
        {
            const std::string& command = args[next++];
            if (command == "run")
                options.command = Command::Run;
            else if (command == "check-content")
            {
                options.command = Command::CheckContent;
                if (next < args.size() && !args[next].starts_with("-"))
                    options.checkDir = args[next++];
            }
            else if (command == "help")
                options.command = Command::Help;
            else
                return Fail("unknown command '" + command + "'");
        }
        while (next < args.size())
        {
            const std::string option = args[next++];
            if (!ParseOption(option))
                return false;
        }
        if (options.continueGame &&
            (options.command != Command::Play || !options.inputFile.empty() || !options.scene.empty()))
            return Fail(
                "--continue plays the road's own continue from the boot; it takes no --input or --scene");
        return true;
    }
};
}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args)
{
    Parser parser{args, 0, Options{}, std::string()};
    ParseResult result;
    if (parser.Parse())
        result.options = parser.options;
    else
        result.error = parser.error;
    return result;
}

std::string UsageText()
{
    return R"(holms: the game, headless.

usage:
  holms [options]                  play the road on a built-in pad script (content/input/Boot.input.json):
                                   the boot, the start menu's new game, each level of the memory Road to
                                   its beacon with the constellation between them, the snapshot, the
                                   outro and the credits, ending on the overworld map; one line for each
                                   game state, scene and level loaded, level finished, achievement
                                   unlocked and save written, and each second where everyone is
  holms run [options]              run a number of frames; `holms run --scene Holm_Lantern` plays that
                                   level on its shipped script (content/input/Holm_Lantern.input.json)
  holms check-content [DIR]        load every content file (default: the content folder) and report
                                   each problem with its file, object and field; exits 1 on any problem
  holms --help                     this text

options:
  --frames N        frames to run (default 300, or the length of the script played)
  --dt S            frame time in seconds (default 1/60)
  --seed K          seed of the shared random source (default 0)
  --content DIR     the content folder (default: ./content, or beside the executable)
  --data-dir DIR    where the preference store keeps its file, the save among it (default: the per-user
                    data folder); a file there that cannot be read is kept aside and a new game starts
  --continue        the road takes the start menu's continue (the save's progress) instead of a new
                    game, and goes on to the map at the last level played
  --scene NAME      the scene to start in (default: Boot without a command, Holm_Demo with `run`)
  --input FILE      a script of device input over frames (JSON, see engine/input/InputScript.h), replayed
                    into the pad, keyboard and touch screen, and the device turned (the screen's size and
                    safe area); without it `holms` plays the built-in road and `--scene NAME` the scene's
                    content/input/NAME.input.json if there is one
  --scrub FILE      a script of stage-time speeds over frames, as JSON (see app/ScrubScript.h):
                      {"steps": [{"frames": 600, "speed": 1}, {"frames": 1, "speed": -1800}]}
                    each step plays its frames at its speed in stage seconds per second, then stage
                    time holds; without it stage time runs at speed 1, or as the input script scrubs it
  --trace FILE      write one JSON object per frame: frame, stage time, every stage-time object's
                    name, spline, offset and world position, the level's events of the frame and the
                    voices of its sound content started and ended in it
  --digest-every N  every N frames print "digest <frame> <stage time> <hash>": a hash of everything
                    the stage clock drives (see app/StateDigest.h), so that two runs can be compared
Runs, scrub scripts and input scripts are held to at most 10000000 frames.
)";
}

}  // namespace holms::app
