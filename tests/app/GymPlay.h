#pragma once

// What the gym scenes' tests share: a gym played as `holms run --scene <Gym>` plays it (its shipped
// script, a trace read back frame by frame, the log), and a gym loaded for stepping on its clock or on its
// shipped script, for what the trace does not show.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/math/MathTypes.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/random/Random.h"
#include "engine/render/RenderPipeline.h"
#include "tests/app/LevelInPlay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms::test
{
inline std::filesystem::path ShippedContent()
{
    return std::filesystem::path(HOLMS_SOURCE_DIR) / "content";
}

/// One frame of a run's trace.
struct TracedFrame
{
    int frame = 0;
    float stageTime = 0.0f;
    /// Where each drawn renderer stood, by its object's name (the last of a name wins).
    std::map<std::string, engine::Vector3> renderers;
    /// The frame's whole line.
    nlohmann::json line;

    bool Draws(const std::string& name) const { return renderers.contains(name); }
    /// The renderer's place; a failure (and the origin) when it was not drawn.
    engine::Vector3 At(const std::string& name) const
    {
        const auto found = renderers.find(name);
        EXPECT_NE(found, renderers.end()) << name << " is not drawn in frame " << frame;
        return found == renderers.end() ? engine::Vector3(0.0f) : found->second;
    }
};

/// Stretches of frames, the first and last frame of each.
using Spans = std::vector<std::pair<int, int>>;

/// One renderer drawn in a frame, at its world position.
struct Drawn
{
    std::string name;
    engine::Vector3 position{0.0f};
};

/// A gym played through the game's own run on its shipped script, traced.
struct GymRun
{
    app::RunReport report;
    std::vector<TracedFrame> frames;
    /// Every voice entry of the trace ({"voice", "group", "variation", "time", "volume"}), with its frame.
    std::vector<std::pair<int, nlohmann::json>> voices;
    /// Every event of the trace, with its frame.
    std::vector<std::pair<int, std::string>> events;

    /// The renderers drawn in the frame with that name, in the order drawn (a name may be drawn twice).
    std::vector<Drawn> DrawnIn(size_t frame, const std::string& name) const
    {
        std::vector<Drawn> found;
        for (const nlohmann::json& entry : frames.at(frame).line["render"]["renderers"])
        {
            if (entry[0].get<std::string>() == name)
                found.push_back({name, engine::Vector3(entry[1].get<float>(), entry[2].get<float>(),
                                                       entry[3].get<float>())});
        }
        return found;
    }
    bool IsDrawnIn(size_t frame, const std::string& name) const { return frames.at(frame).Draws(name); }
    /// The stretches of frames in which the renderer with that name is drawn.
    Spans DrawnSpans(const std::string& name) const
    {
        Spans spans;
        for (size_t frame = 0; frame < frames.size(); ++frame)
        {
            if (!IsDrawnIn(frame, name))
                continue;
            const int at = static_cast<int>(frame);
            if (spans.empty() || spans.back().second != at - 1)
                spans.emplace_back(at, at);
            else
                spans.back().second = at;
        }
        return spans;
    }
    float StageTimeAt(size_t frame) const { return frames.at(frame).stageTime; }
    /// The frames in which a voice of the group started.
    std::vector<int> VoiceStarts(const std::string& group) const
    {
        std::vector<int> starts;
        for (const auto& [frame, voice] : voices)
        {
            if (voice["group"] == group && voice["voice"] == "started")
                starts.push_back(frame);
        }
        return starts;
    }
    /// The first frame at or after `from` with an event that holds the text; -1 when none does.
    int FirstEvent(const std::string& part, int from = 0) const
    {
        for (const auto& [frame, event] : events)
        {
            if (frame >= from && event.find(part) != std::string::npos)
                return frame;
        }
        return -1;
    }

    /// The events that start with any of the texts, with their frames, in order.
    std::vector<std::pair<int, std::string>> EventsStartingWith(
        std::initializer_list<std::string_view> starts) const
    {
        std::vector<std::pair<int, std::string>> found;
        for (const auto& [frame, event] : events)
        {
            for (const std::string_view start : starts)
            {
                if (event.starts_with(start))
                {
                    found.emplace_back(frame, event);
                    break;
                }
            }
        }
        return found;
    }

    /// What the run logged as warnings and errors.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    /// The game's own log messages, kept only when the run is verbose (as `holms run --verbose` shows
    /// them).
    std::vector<std::string> messages;

    /// The names of the renderers the cameras drew in the frame, in drawing order.
    std::vector<std::string> RenderersIn(size_t frame) const
    {
        std::vector<std::string> names;
        for (const nlohmann::json& renderer : frames.at(frame).line["render"]["renderers"])
            names.push_back(renderer[0].get<std::string>());
        return names;
    }
    /// The voices started in the run, by sound group, in order.
    std::vector<std::string> VoicesStarted() const
    {
        std::vector<std::string> groups;
        for (const auto& [frame, voice] : voices)
            if (voice["voice"] == "started")
                groups.push_back(voice["group"].get<std::string>());
        return groups;
    }
};

/// The run ended without an error, after `frames` frames when given, and logged no warning or error.
inline ::testing::AssertionResult PlayedCleanly(const GymRun& run, std::optional<int> frames = {})
{
    if (!run.report.error.empty())
        return ::testing::AssertionFailure() << "the run failed: " << run.report.error;
    if (frames && run.report.frames != *frames)
        return ::testing::AssertionFailure()
               << "the run took " << run.report.frames << " frames, not " << *frames;
    if (!run.warnings.empty())
        return ::testing::AssertionFailure()
               << run.warnings.size() << " warnings, the first: " << run.warnings.front();
    if (!run.errors.empty())
        return ::testing::AssertionFailure()
               << run.errors.size() << " errors, the first: " << run.errors.front();
    return ::testing::AssertionSuccess();
}

/// Plays the gym on a data folder of its own, or on `dataFolder` when given (so that a second run can
/// continue on it); verbose, the run keeps the game's log messages too.
inline GymRun PlayGym(const std::string& scene, const std::filesystem::path& dataFolder = {},
                      app::Verbosity verbosity = app::Verbosity::Normal)
{
    const engine::test::TempFolder folder("holms-gym");
    app::Options options;
    options.command = app::Command::Run;
    options.scene = scene;
    options.contentDir = ShippedContent().string();
    options.dataDir = (dataFolder.empty() ? folder / "data" : dataFolder).string();
    options.traceFile = (folder / "trace.jsonl").string();
    options.verbosity = verbosity;
    GymRun run;
    {
        engine::test::LogCapture log;
        run.report = app::RunGame(options);
        run.warnings = log.Texts(engine::LogLevel::Warning);
        run.errors = log.Texts(engine::LogLevel::Error);
        if (verbosity == app::Verbosity::Verbose)
            run.messages = log.Texts(engine::LogLevel::Message);
    }
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);)
    {
        TracedFrame frame;
        frame.line = nlohmann::json::parse(text);
        frame.frame = frame.line["frame"].get<int>();
        frame.stageTime = frame.line["stageTime"].get<float>();
        for (const auto& renderer : frame.line["render"]["renderers"])
            frame.renderers[renderer[0].get<std::string>()] =
                engine::Vector3(renderer[1].get<float>(), renderer[2].get<float>(), renderer[3].get<float>());
        if (frame.line.contains("voices"))
            for (const auto& voice : frame.line["voices"])
                run.voices.emplace_back(frame.frame, voice);
        if (frame.line.contains("events"))
            for (const auto& event : frame.line["events"])
                run.events.emplace_back(frame.frame, event.get<std::string>());
        run.frames.push_back(std::move(frame));
    }
    return run;
}

/// A gym loaded as the game loads it, its clock moved by its speed control or, under its shipped script,
/// by its level's input manager.
class GymInPlay : public LevelInPlay
{
protected:
    void TearDown() override
    {
        log.reset();
        player.Stop();
        engine::RenderPipeline::Uninstall();
        LevelInPlay::TearDown();
    }

    /// Loads the gym as `holms run --scene NAME` loads it (the render pipeline installed, the random seed
    /// 0) and starts its shipped script from the first frame, with the scene's speed controls removed so
    /// that the level's input manager runs the clock; call from the test or the fixture's `SetUp`.
    void LoadGym(const std::string& scene)
    {
        engine::RenderPipeline::Install();
        engine::Random::InitState(0);
        LoadLevel(scene.c_str());
        engine::InputScript script;
        engine::FieldErrors errors;
        ASSERT_TRUE(
            engine::InputScript::Load(ShippedContent() / "input" / (scene + ".input.json"), script, errors))
            << errors.ToString();
        scriptFrames = script.GetLastFrame() + 1;
        player.Start(std::move(script));
        for (StageTimeSpeedControl* control : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
            engine::Object::DestroyImmediate(control);
        speed = nullptr;
    }

    /// Runs frames of the script until `frame` frames have run (the script's frame numbers count from 0),
    /// with Android's UI thread taking its queue after each, as in the game's run.
    void PlayTo(int frame)
    {
        while (player.GetFrame() < frame)
        {
            Step(1, kDt);
            engine::AndroidRuntime::RunUiThreadQueue();
        }
    }
    /// The whole script.
    void PlayScript() { PlayTo(scriptFrames); }

    static float StageTime() { return Now(); }
    static engine::GameObject* Find(const char* name)
    {
        engine::GameObject* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    template <class T>
    static T* Find(const char* objectName)
    {
        engine::GameObject* object = engine::GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The first object of that name in the loaded scenes, active or not (a closed menu's panels).
    static engine::GameObject* FindEvenInactive(const char* name)
    {
        for (engine::Transform* transform : engine::FindObjectsOfType<engine::Transform>(true))
        {
            if (transform->GetGameObject()->GetName() == name)
                return transform->GetGameObject();
        }
        ADD_FAILURE() << name;
        return nullptr;
    }

    engine::InputScriptPlayer player;
    int scriptFrames = 0;
    /// What the gym logs, kept from the test's output.
    std::optional<engine::test::LogCapture> log{std::in_place};
};

}  // namespace holms::test
