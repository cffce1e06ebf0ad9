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

enum class Command
{
    Play,          ///< no command: play the road from the boot to the credits and say what happened
    Run,           ///< run N frames
    CheckContent,  ///< load every content file and report each problem
    Help,
};

/// What the command line asked for. Defaults are what `holms` with no arguments does.
struct Options
{
    Command command = Command::Play;
    int frames = 300;
    bool framesSet = false;  ///< `--frames` was given
    double deltaTime = 1.0 / 60.0;
    uint32_t seed = 0;
    std::string contentDir;  ///< empty: the content folder found beside the executable or the working folder
    std::string dataDir;     ///< empty: the per-user data folder
    std::string checkDir;    ///< check-content: the folder to check (empty: the content folder)
    std::string scene;       ///< the scene to start in (empty: the road's boot scene without a command,
                             ///< else the demo)
    std::string scrubFile;   ///< a script of stage-time speeds over frames (empty: play at speed 1, or
                             ///< the built-in script when `holms` runs without arguments)
    std::string traceFile;   ///< where to write one JSON line per frame (empty: no trace)
    std::string inputFile;   ///< a script of device input over frames, replayed as a pad would be (empty:
                             ///< the built-in road when `holms` runs without a command, the scene's
                             ///< shipped script with `run --scene`, else none)
    bool continueGame = false;  ///< the road takes the start menu's continue instead of a new game
    int digestEvery = 0;     ///< print the level's state digest every this many frames (0: never)
};

struct ParseResult
{
    std::optional<Options> options;  ///< empty when the command line is wrong
    std::string error;               ///< what was wrong, for the user
};

ParseResult ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace holms::app
