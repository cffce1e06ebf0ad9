#include "app/Game.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/CheckContent.h"
#include "app/GameTypes.h"
#include "app/RoadEvents.h"
#include "app/RunFiles.h"
#include "app/ScrubScript.h"
#include "app/StandardStreams.h"
#include "app/StateDigest.h"
#include "app/TimeEvents.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentFields.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldContext.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/FieldJsonReader.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/render/RenderPipeline.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "flow/GamePreferences.h"
#include "flow/GameProgression.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/menus/DebugOptions.h"
#include "flow/menus/TimePauseDistortEffect.h"
#include "platform/PreferenceStorePlatformSaveHandler.h"
#include "rendering/RenderFrameDigest.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms::app
{
namespace
{
struct ObjectPlace
{
    std::string name;
    std::string spline;
    float offset = 0.0f;
    engine::Vector3 position{0.0f};
};

// Whether the component's object is in a loaded scene (what `FindComponentsInLoadedScenes` gives).
bool InLoadedScene(const engine::Component& component)
{
    const engine::GameObject* object = component.GetGameObject();
    return object && object->GetScene().IsLoaded();
}

std::vector<ObjectPlace> PlaceObjects()
{
    std::vector<ObjectPlace> places;
    for (StageTimeObjectController* controller :
         engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
    {
        const SplineObject* object = controller->splineObject();
        ObjectPlace place;
        place.name = object ? object->GetGameObject()->GetName() : controller->GetGameObject()->GetName();
        if (object)
        {
            place.spline = object->spline() ? object->spline()->GetGameObject()->GetName() : std::string();
            place.offset = object->splineOffset();
            place.position = object->GetPosition();
        }
        places.push_back(std::move(place));
    }
    return places;
}

/// The voices started and ended since `taken`, as trace entries; `taken` moves past them.
nlohmann::json NewVoices(size_t& taken)
{
    const std::vector<engine::VoiceLogEntry>& log = engine::SoundBank::GetVoiceLog();
    nlohmann::json voices = nlohmann::json::array();
    for (; taken < log.size(); ++taken)
    {
        const engine::VoiceLogEntry& entry = log[taken];
        voices.push_back({{"voice", entry.started ? "started" : "ended"},
                          {"group", entry.group},
                          {"variation", entry.variation},
                          {"time", entry.time},
                          {"volume", entry.volume}});
    }
    return voices;
}

/// The strengths of the screen effects that follow the clock, for the trace; empty without any.
nlohmann::json TimeEffects()
{
    nlohmann::json effects = nlohmann::json::array();
    for (const TimePauseDistortEffect* distort :
         engine::FindComponentsInLoadedScenes<TimePauseDistortEffect>())
    {
        if (distort->IsActiveAndEnabled())
            effects.push_back({{"effect", "distort"},
                               {"strength", distort->effectStrength},
                               {"speed", distort->timeSpeed},
                               {"block", distort->blockPower}});
    }
    for (VHSEffectOnRewind* rewind : engine::FindComponentsInLoadedScenes<VHSEffectOnRewind>())
    {
        if (!rewind->IsActiveAndEnabled())
            continue;
        const VHSRewindFilter* filter = rewind->_rewindEffect.Get();
        effects.push_back({{"effect", "rewind"},
                           {"amount", rewind->currentValue},
                           {"blend", filter && filter->IsActiveAndEnabled() ? filter->Blend : 0.0f}});
    }
    AppendTimeLooks(effects);
    return effects;
}

std::string TraceLine(int frame, float stageTime, const std::vector<ObjectPlace>& places,
                      nlohmann::json render, const std::vector<RoadEvents::Entry>& events,
                      nlohmann::json voices)
{
    nlohmann::json line;
    line["frame"] = frame;
    line["stageTime"] = stageTime;
    nlohmann::json objects = nlohmann::json::array();
    for (const ObjectPlace& place : places)
    {
        objects.push_back(
            {{"name", place.name},
             {"spline", place.spline.empty() ? nlohmann::json(nullptr) : nlohmann::json(place.spline)},
             {"offset", place.offset},
             {"position", {place.position.x, place.position.y, place.position.z}}});
    }
    line["objects"] = std::move(objects);
    line["render"] = std::move(render);
    if (!events.empty())
    {
        nlohmann::json texts = nlohmann::json::array();
        for (const RoadEvents::Entry& event : events)
            texts.push_back(event.text);
        line["events"] = std::move(texts);
    }
    if (!voices.empty())
        line["voices"] = std::move(voices);
    if (nlohmann::json effects = TimeEffects(); !effects.empty())
        line["timeEffects"] = std::move(effects);
    return line.dump();
}

std::string SummaryLine(double seconds, float stageTime, const std::vector<ObjectPlace>& places)
{
    std::string text = fmt::format("{:6.2f} s  stage time {:7.2f} s", seconds, stageTime);
    for (const ObjectPlace& place : places)
        text += fmt::format("  {} on {} at {:.2f}", place.name,
                            place.spline.empty() ? "nothing" : place.spline, place.offset);
    return text;
}

std::string EventLine(const RoadEvents::Entry& event)
{
    return fmt::format("{:6.2f} s  {}", event.seconds, event.text);
}

/// The records a save document holds, read by their own readers; false when it holds no progression.
bool ReadSave(const std::string& saveData, GameProgression& progress, GamePreferences& preferences)
{
    engine::Json document;
    if (saveData.empty() || !engine::ParseJson(saveData, document) || !document.is_object())
        return false;
    const auto found = document.find("gameProgression");
    if (found == document.end() || !found->is_object())
        return false;
    engine::FieldErrors errors;
    engine::FieldContext context(errors);
    engine::ReadRecord(*found, progress, context);
    if (const auto options = document.find("gamePreferences");
        options != document.end() && options->is_object())
        engine::ReadRecord(*options, preferences, context);
    return true;
}

/// What a save document holds, for its line: the progression, and the options that differ from
/// a new game's.
std::string DescribeSave(const std::string& saveData)
{
    GameProgression progress;
    GamePreferences options;
    if (!ReadSave(saveData, progress, options))
        return "a document without progression";
    std::string text = fmt::format("highest level completed {}, last level played {}",
                                   progress.HighestLevelCompleted(), progress.LastLevelPlayed());
    const GamePreferences fresh;
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    if (options.MusicVolume() != fresh.MusicVolume())
        text += fmt::format("; music volume {:.2f}", options.MusicVolume());
    if (options.SoundVolume() != fresh.SoundVolume())
        text += fmt::format("; sound volume {:.2f}", options.SoundVolume());
    if (options.VibrationEnabled() != fresh.VibrationEnabled())
        text += fmt::format("; vibration {}", onOff(options.VibrationEnabled()));
    if (options.ControllerSoundsEnabled() != fresh.ControllerSoundsEnabled())
        text += fmt::format("; controller sounds {}", onOff(options.ControllerSoundsEnabled()));
    if (options.TouchUIVisible() != fresh.TouchUIVisible())
        text += fmt::format("; touch controls {}", options.TouchUIVisible() ? "shown" : "hidden");
    return text;
}

/// The stored save has progress to continue: the start menu offers its continue only then.
bool HasSaveToContinue()
{
    GameProgression progress;
    GamePreferences options;
    const std::string stored =
        engine::PlayerPrefs::GetString(std::string(PreferenceStorePlatformSaveHandler::SAVE_DATA_KEY), "");
    return ReadSave(stored, progress, options) && progress.HighestLevelCompleted() > 0;
}

/// The preference store's handler, telling the run each time the save is written (or could not be), with
/// what the document holds, or an unreadable save is kept aside. `failedSaves` counts the saves that did
/// not reach the disk.
class ReportingSaveHandler : public PreferenceStorePlatformSaveHandler
{
public:
    ReportingSaveHandler(RoadEvents& road, int& failedSaves) : road(road), failedSaves(failedSaves) {}

    void Save(const std::string& saveData) override
    {
        const bool written = StoreSaveData(saveData);
        if (!written)
            ++failedSaves;
        // What the save carries (a level finished in this frame) is told before the save itself.
        road.Poll();
        road.Note(fmt::format("{}: {}", written ? "save written" : "save not written (the disk refused it)",
                              DescribeSave(saveData)));
    }

    void KeepUnreadableSaveData(const std::string& saveData, bool remote) override
    {
        const std::string key = StoreUnreadableSaveData(saveData, remote);
        if (key.empty())
            road.Note("save data could not be read, and could not be kept aside; a new game starts");
        else
            road.Note(
                fmt::format("save data could not be read: kept aside under \"{}\"; a new game starts", key));
    }

private:
    RoadEvents& road;
    int& failedSaves;
};

/// The files the preference store has moved aside in the folder, by name.
std::vector<std::string> FilesKeptAside(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    const std::string prefix = std::string(engine::PreferenceStore::kFileName) + ".corrupt-";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

struct GameRun::State
{
    Options options;
    SummarySink summarySink;
    RunReport report;
    std::optional<ScrubScript> script;
    std::optional<engine::InputScript> input;
    TraceOutput trace;
    // Made before the first scene loads and kept until the engine is reset (it listens to level objects).
    std::optional<RoadEvents> road;
    engine::InputScriptPlayer inputPlayer;
    RenderFrameDigest renderDigest;
    size_t voicesTaken = 0;
    float dt = 0.0f;
    int frames = 0;
    int frame = 0;
    int framesPerSecond = 60;
    /// The engine was booted and the scene loaded: `Finish` shuts it down.
    bool started = false;
    bool finished = false;

    // Each line goes out as it is written when the caller takes them so; otherwise the report keeps it.
    void Summarise(std::string line)
    {
        if (summarySink)
            summarySink(line);
        else
            report.summary.push_back(std::move(line));
    }

    void SummariseNewEvents()
    {
        for (const RoadEvents::Entry& event : road->TakeNew())
        {
            report.events.push_back(EventLine(event));
            Summarise(EventLine(event));
        }
    }
};

GameRun::GameRun(const Options& options, std::string_view executablePath, SummarySink summarySink,
                 const StandardStreams& streams)
    : state(std::make_unique<State>())
{
    State& s = *state;
    s.options = options;
    s.summarySink = std::move(summarySink);
    RunReport& report = s.report;
    if (!options.scrubFile.empty())
    {
        s.script = LoadScrubScript(options.scrubFile, streams.In(), report.error);
        if (!s.script)
            return;
    }
    const std::filesystem::path content = options.contentDir.empty()
                                              ? FindContentFolder(executablePath)
                                              : std::filesystem::path(options.contentDir);
    if (content.empty())
    {
        report.error = "no content folder was given and none was found";
        return;
    }
    if (report.error = FolderProblem("the content folder", content, true); !report.error.empty())
        return;
    const std::filesystem::path dataFolder = options.dataDir.empty()
                                                 ? engine::PreferenceStore::DefaultFolder()
                                                 : std::filesystem::path(options.dataDir);
    if (report.error = FolderProblem("the data folder", dataFolder, false); !report.error.empty())
        return;
    const std::string scene = !options.scene.empty()             ? options.scene
                              : options.command == Command::Play ? std::string(kBootSceneName)
                                                                 : std::string(kDemoSceneName);
    engine::ContentFolder::SetRoot(content);
    if (!engine::SceneLoader::HasScene(scene))
    {
        report.error = MissingSceneMessage(scene, content);
        return;
    }

    // A store that cannot be read is moved aside as it opens (to look for a save to continue, or for the
    // run); the run says so.
    const std::vector<std::string> asideBefore = FilesKeptAside(dataFolder);
    // The input played: the one asked for, else the road's own (its continue when asked and there is a
    // save to continue), else a named scene's own when it ships one.
    const bool playsRoad = options.command == Command::Play && options.scene.empty();
    std::string inputFile = options.inputFile;
    bool noSaveToContinue = false;
    if (inputFile.empty() && playsRoad)
    {
        bool continuing = false;
        if (options.continueGame)
        {
            engine::PlayerPrefs::Open(dataFolder);
            continuing = HasSaveToContinue();
            engine::PlayerPrefs::Close();
            noSaveToContinue = !continuing;
        }
        inputFile = (content / (continuing ? kContinueInputFile : kRoadInputFile)).string();
    }
    else if (inputFile.empty())
        inputFile = ShippedInputFor(content, options.scene).string();
    if (!inputFile.empty())
    {
        s.input = LoadInputScript(inputFile, streams.In(), report.error);
        if (!s.input)
            return;
    }
    // Unless `--frames` says otherwise, a run lasts as long as the longest script it plays; counted wide,
    // since an input script's last event may sit at the largest frame number there is.
    s.frames = options.frames;
    if (!options.framesSet && (s.input || s.script))
    {
        const int64_t inputFrames = s.input ? static_cast<int64_t>(s.input->GetLastFrame()) + 1 : 0;
        if (inputFrames > kMaxFrames)
        {
            report.error =
                fmt::format("{}: the input script runs to frame {}, past the longest run ({} frames)",
                            inputFile, s.input->GetLastFrame(), kMaxFrames);
            return;
        }
        s.frames = std::max(static_cast<int>(inputFrames), s.script ? s.script->TotalFrames() : 0);
    }

    if (!options.traceFile.empty() && !s.trace.Open(options.traceFile, streams.Out()))
    {
        report.error = fmt::format("{}: cannot be written", options.traceFile);
        return;
    }

    engine::Engine::Reset();
    RegisterGameTypes();
    // The debug panel package finds the game's one options object (it opens only in development builds).
    DebugOptions::Current().ShowInDebugPanel();
    engine::Application::SetIsPlaying(true);
    // Cameras run their callbacks, masks and screen effects in every frame's render phase.
    engine::RenderPipeline::Install();
    engine::Random::InitState(static_cast<int32_t>(options.seed));
    engine::PlayerPrefs::Open(dataFolder);
    report.dataFolder = dataFolder.string();
    // The device's media folder is one of the data folder, so photos taken in play land beside the save
    // (the folder is made with the first photo).
    engine::AndroidRuntime::Device().externalMediaDirs = {
        engine::AndroidDirectory{(dataFolder / "Pictures").string()}};
    std::vector<std::string> keptAside;
    for (const std::string& name : FilesKeptAside(dataFolder))
        if (std::find(asideBefore.begin(), asideBefore.end(), name) == asideBefore.end())
            keptAside.push_back(name);
    engine::ContentFolder::SetRoot(content);

    s.road.emplace();
    if (noSaveToContinue)
        s.road->Note(fmt::format("no save to continue in {}: the road starts a new game instead",
                                 dataFolder.string()));
    for (const std::string& name : keptAside)
        s.road->Note(fmt::format("save could not be read: {} kept aside as {}; a new game starts",
                                 (dataFolder / engine::PreferenceStore::kFileName).string(),
                                 (dataFolder / name).string()));
    Progression::SetSaveHandlerFactory(
        [&s] { return std::make_unique<ReportingSaveHandler>(*s.road, s.report.failedSaves); });
    if (!engine::SceneLoader::LoadScene(scene))
    {
        report.error = fmt::format("scene '{}' could not be loaded", scene);
        engine::PlayerPrefs::Close();
        engine::RenderPipeline::Uninstall();
        engine::Engine::Reset();
        return;
    }
    s.started = true;

    // Replayed as a pad would be: the level's input manager reads it through the input mapping.
    if (s.input)
        s.inputPlayer.Start(*s.input);
    // Without stage-time speeds the level's input manager is the clock's default controller; with them
    // the speeds drive the clock and the input still plays the pad's buttons.
    if (s.input && !s.script)
    {
        const std::vector<StageTimeSpeedControl*> controls = StageTimeSpeedControl::GetAll();
        for (StageTimeSpeedControl* control : controls)
        {
            if (InLoadedScene(*control))
                engine::Object::DestroyImmediate(control);
        }
    }

    s.dt = static_cast<float>(options.deltaTime);
    s.framesPerSecond = s.dt > 0.0f ? std::max(1, static_cast<int>(std::lround(1.0 / s.dt))) : 60;
}

GameRun::~GameRun()
{
    Finish();
}

const RunReport& GameRun::GetReport() const
{
    return state->report;
}

bool GameRun::PlayFrame()
{
    State& s = *state;
    if (!s.started || s.finished || s.frame >= s.frames || engine::Application::IsQuitRequested())
        return false;
    const int frame = s.frame++;
    RunReport& report = s.report;
    s.road->SetFrame(frame);
    const float speed = s.script ? s.script->SpeedAtFrame(frame) : 1.0f;
    for (StageTimeSpeedControl* control : StageTimeSpeedControl::GetAll())
    {
        if (InLoadedScene(*control))
            control->speed = speed;
    }
    engine::FrameDriver::RunFrame(s.dt);
    // Android's UI thread, which runs beside the game's on a device, takes what the frame queued for it
    // (window attributes, dialogs, the window insets of a turned screen) between frames.
    engine::AndroidRuntime::RunUiThreadQueue();
    ++report.frames;

    const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
    s.road->Poll();
    const std::vector<RoadEvents::Entry> events = s.road->TakeNew();
    for (const RoadEvents::Entry& event : events)
    {
        report.events.push_back(EventLine(event));
        s.Summarise(EventLine(event));
    }
    if (s.trace.IsOpen() || (frame + 1) % s.framesPerSecond == 0)
    {
        const std::vector<ObjectPlace> places = PlaceObjects();
        if (s.trace.IsOpen())
        {
            s.trace.Stream() << TraceLine(frame, stageTime, places, s.renderDigest.Take(), events,
                                          NewVoices(s.voicesTaken))
                             << '\n';
            if (!s.trace.Stream())
            {
                report.error =
                    fmt::format("{}: writing the trace failed at frame {}", s.options.traceFile, frame);
                s.frame = s.frames;
                return false;
            }
        }
        if ((frame + 1) % s.framesPerSecond == 0)
            s.Summarise(SummaryLine(engine::Time::GetUnscaledTime(), stageTime, places));
    }
    if (s.options.digestEvery > 0 && (frame + 1) % s.options.digestEvery == 0)
        s.Summarise(fmt::format("digest {} {:.9g} {:016x}", frame, stageTime, StateDigest::Take().Hash()));
    return true;
}

RunReport GameRun::Finish()
{
    State& s = *state;
    if (!s.started || s.finished)
        return s.report;
    s.finished = true;
    RunReport& report = s.report;
    // A trace is only written once the file is closed: a full disk may show only here.
    if (!s.trace.Close() && report.error.empty())
        report.error = fmt::format("{}: writing the trace failed", s.options.traceFile);
    s.inputPlayer.Stop();
    report.hasBeacon = s.road->hasBeacon();
    report.beaconLit = s.road->beaconLit();
    report.levelEnded = s.road->levelEnded();
    report.gameStates = s.road->gameStates();
    report.stageTime = StageTimeManager::GetTime(TimeType::StageTime);
    report.virtualSeconds = engine::Time::GetUnscaledTime();
    report.openScenes = engine::SceneManager::GetSceneCount();
    for (int i = 0; i < report.openScenes; ++i)
        report.rootObjects +=
            static_cast<int>(engine::SceneManager::GetSceneAt(i).GetRootGameObjects().size());

    // A save still waiting for its two-second spacing is written before the store is closed.
    Progression::SavePendingChanges();
    s.SummariseNewEvents();
    engine::RenderPipeline::Uninstall();
    // The store stays open while the scenes are torn down: objects that save as they go (the map records
    // the last level played) must write to this run's folder, not reopen the default one and overwrite
    // the player's own save there. Their saves are reported like any other. Then, like the engine on a
    // phone, what the game changed in the store is written on the way out.
    engine::Engine::Reset();
    s.SummariseNewEvents();
    report.levelsFinished = s.road->levelsFinished();
    if (engine::PlayerPrefs::IsOpen() && engine::PlayerPrefs::Store().IsDirty() &&
        !engine::PlayerPrefs::Save())
        ++report.failedSaves;
    engine::PlayerPrefs::Close();
    return report;
}

RunReport RunGame(const Options& options, std::string_view executablePath, const SummarySink& summarySink,
                  const StandardStreams& streams)
{
    GameRun run(options, executablePath, summarySink, streams);
    while (run.PlayFrame())
    {
    }
    return run.Finish();
}

int RunExitCode(const RunReport& report)
{
    return report.failedSaves > 0 ? 1 : 0;
}

std::string DescribeRun(const RunReport& report)
{
    std::string text;
    for (const std::string& line : report.summary)
        text += line + "\n";
    text += fmt::format(
        "holms: ran {} frames ({:.2f} s of virtual time, stage time {:.2f} s); {} open scenes, "
        "{} root objects",
        report.frames, report.virtualSeconds, report.stageTime, report.openScenes, report.rootObjects);
    if (!report.levelsFinished.empty())
    {
        text += "\nholms: levels finished:";
        for (const std::string& level : report.levelsFinished)
            text += " " + level;
    }
    if (!report.gameStates.empty())
        text += "\nholms: the game ended in state " + report.gameStates.back();
    if (report.levelEnded)
        text += "\nholms: the beacon was lit and the level ended";
    else if (report.beaconLit)
        text += "\nholms: the beacon was lit, but the level had not ended when the run stopped";
    else if (report.hasBeacon)
        text += "\nholms: the beacon is still dark: the level was not finished";
    if (report.failedSaves > 0)
        text += fmt::format("\nholms: {} save{} could not be written to {}", report.failedSaves,
                            report.failedSaves == 1 ? "" : "s", report.dataFolder);
    return text;
}

}  // namespace holms::app
