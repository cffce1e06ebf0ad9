#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace holms::app
{
/// The longest run `holms` makes, in frames, however it is asked for (`--frames`, a scrub script, an
/// input script).
inline constexpr int kMaxFrames = 10'000'000;
/// The frames a run lasts when it plays no script and `--frames` is not given.
inline constexpr int kDefaultFrames = 300;
/// The file name that stands for standard input (`--input`, `--scrub`) or output (`--trace`).
inline constexpr const char* kStandardStream = "-";

enum class Command
{
    Play,          ///< no command: play the road from the boot to the credits and say what happened
    Run,           ///< run a scene, the demo level unless one is named
    CheckContent,  ///< load every content file and report each problem
    Help,          ///< print the help of `Options::helpTopic`
    Version,       ///< print the version
};

/// How much a run writes besides its closing lines.
enum class Verbosity
{
    Quiet,    ///< the closing lines and errors only
    Normal,   ///< the summary lines, and the game's warnings and errors on the error stream
    Verbose,  ///< as normal, with the game's own log messages on the error stream too
};

/// What the command line asked for. Defaults are what `holms` with no arguments does.
struct Options
{
    Command command = Command::Play;
    /// The command whose help `Command::Help` prints (`Play`: the whole help).
    Command helpTopic = Command::Play;
    int frames = kDefaultFrames;
    bool framesSet = false;  ///< `--frames` was given: the run lasts that long whatever scripts it plays
    double deltaTime = 1.0 / 60.0;
    uint32_t seed = 0;
    std::string contentDir;  ///< empty: the content folder found beside the executable or the working folder
    std::string dataDir;     ///< empty: the per-user data folder
    std::string checkDir;    ///< check-content: the folder to check (empty: the content folder)
    std::string scene;       ///< the scene to start in (empty: the road's boot scene without a command,
                             ///< else the demo)
    std::string scrubFile;   ///< a script of stage-time speeds over frames (empty: stage time as the
                             ///< level's own controllers drive it); "-": standard input
    std::string traceFile;   ///< where to write one JSON line per frame (empty: no trace); "-": standard
                             ///< output, the summary then going to the error stream
    std::string inputFile;   ///< a script of device input over frames, replayed as a pad would be (empty:
                             ///< the road's script without a command, the scene's shipped script with
                             ///< `--scene`, else none); "-": standard input
    bool continueGame = false;  ///< the road takes the start menu's continue instead of a new game
    int digestEvery = 0;        ///< print the level's state digest every this many frames (0: never)
    Verbosity verbosity = Verbosity::Normal;
};

struct ParseResult
{
    std::optional<Options> options;  ///< empty when the command line is wrong
    std::string error;               ///< what was wrong, for the user
};

ParseResult ParseOptions(const std::vector<std::string>& args);

/// The help of one command (`Play`: the whole help, every command and option).
std::string UsageText(Command topic = Command::Play);

/// "holms <version>".
std::string VersionText();

}  // namespace holms::app
