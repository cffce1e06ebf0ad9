#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "app/StandardStreams.h"

namespace holms::app
{
/// What one run did, for the summary.
struct RunReport
{
    int frames = 0;
    double virtualSeconds = 0.0;
    int openScenes = 0;
    int rootObjects = 0;
    /// The stage time after the last frame.
    float stageTime = 0.0f;
    /// Per second of play: the stage time and where each stage-time object is (empty when the lines
    /// went to a summary sink instead).
    std::vector<std::string> summary;
    /// The road's events in the order they happened, each "<seconds> s  <what happened>".
    std::vector<std::string> events;
    /// The level has an end beacon; whether it was lit, and whether the level ended.
    bool hasBeacon = false;
    bool beaconLit = false;
    bool levelEnded = false;
    /// The game states entered, in order, and the levels whose completion advanced the save.
    std::vector<std::string> gameStates;
    std::vector<std::string> levelsFinished;
    /// Why the run could not start (no level, a bad script, an unwritable trace); empty when it ran.
    std::string error;
    /// Saves of the game or of the preferences that did not reach the disk (each logged): the run played,
    /// but its exit code says it failed. The folder they were meant for.
    int failedSaves = 0;
    std::string dataFolder;
};

/// Takes each summary line as soon as it is written, so a long run does not hold them all until exit.
using SummarySink = std::function<void(const std::string& line)>;

/// The level `holms run` plays when no scene is named.
inline constexpr const char* kDemoSceneName = "Holm_Demo";
/// The first scene of the game: `holms` without a command plays the road from it.
inline constexpr const char* kBootSceneName = "Boot";
/// The shipped level with a play-through of its own (`holms run --scene Holm_Lantern`).
inline constexpr const char* kLanternSceneName = "Holm_Lantern";

/// The road's script, below the content folder: from the boot through a new game to the credits and
/// the map.
inline constexpr const char* kRoadInputFile = "input/Boot.input.json";
/// The script of `holms --continue`: the start menu's continue, then the map.
inline constexpr const char* kContinueInputFile = "input/Boot.continue.input.json";

/// Boots the engine for a headless run (clocks, random seed, preference store, content folder, the
/// game's types), loads the first scene (the boot scene, a level), runs its frames with the scripts it
/// plays and shuts down again (the preference store is saved on the way out). The run lasts
/// `Options::frames` when `--frames` was given, else as long as the longest script it plays, else
/// `kDefaultFrames`. `executablePath` helps find the content folder when none is given. With a
/// `summarySink` the summary lines go to it as they are written and `RunReport::summary` stays empty.
/// `streams` serve the files named "-": the input or scrub script read from `in`, the trace written to
/// `out`.
RunReport RunGame(const Options& options, std::string_view executablePath = {},
                  const SummarySink& summarySink = {}, const StandardStreams& streams = {});

/// `RunGame` a frame at a time: the constructor boots the engine and loads the first scene, each
/// `PlayFrame` plays one frame of the run loop (the road's frame number, the stage-time speeds, the
/// engine's frame, the road's events, the summary, trace and digest lines that fall due) and `Finish`
/// shuts down (at the latest, the destructor does).
class GameRun
{
public:
    /// The arguments are `RunGame`'s; the output stream of `streams` must outlive the run when the trace
    /// goes to it.
    GameRun(const Options& options, std::string_view executablePath = {}, SummarySink summarySink = {},
            const StandardStreams& streams = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// False once the run is over: it could not start (`GetReport().error` says why), its frames are
    /// played, the game asked to quit or writing the trace failed.
    bool PlayFrame();
    /// Shuts down and gives the whole report; later calls give the same report.
    RunReport Finish();
    /// The report so far.
    const RunReport& GetReport() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

std::string DescribeRun(const RunReport& report);

/// The exit code of a run that played: 0, or 1 when a save could not be written.
int RunExitCode(const RunReport& report);

}  // namespace holms::app
