#pragma once

// What the gym scenes' tests share: a gym played as `holms run --scene <Gym>` plays it, with its trace
// read back frame by frame, and a gym loaded for stepping on its clock or, frame by frame, on its shipped
// script, so that a test can read what a component did at a given frame.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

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
#include "engine/render/RenderPipeline.h"
#include "tests/app/LevelInPlay.h"
#include "tests/support/LogCapture.h"

namespace holms::test
{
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
};

inline GymRun PlayGym(const std::string& scene)
{
    namespace fs = std::filesystem;
    const fs::path temp =
        fs::temp_directory_path() / ("holms-gym-" + scene + "-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(temp, ignored);
    fs::create_directories(temp);
    app::Options options;
    options.command = app::Command::Run;
    options.scene = scene;
    options.contentDir = (fs::path(HOLMS_SOURCE_DIR) / "content").string();
    options.dataDir = (temp / "data").string();
    options.traceFile = (temp / "trace.jsonl").string();
    GymRun run;
    run.report = app::RunGame(options);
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
    fs::remove_all(temp, ignored);
    return run;
}

/// A gym loaded as the game loads it, its clock moved by its speed control or, under its shipped script,
/// by its level's input manager.
class GymInPlay : public LevelInPlay
{
protected:
    /// Loads the gym with the render stand-in and starts its shipped script, to be stepped with `PlayTo`;
    /// call from the fixture's `SetUp` after `EngineTest::SetUp`.
    void LoadGym(const std::string& scene)
    {
        engine::RenderPipeline::Install();
        rendering = true;
        LoadLevel(scene.c_str());
        std::ifstream in(std::filesystem::path(HOLMS_SOURCE_DIR) / "content" / "input" /
                         (scene + ".input.json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::InputScript script;
        engine::FieldErrors errors;
        ASSERT_TRUE(engine::InputScript::Parse(text, script, errors)) << errors.ToString();
        // Under its script, the gym's input manager drives the clock, as in the game's run.
        if (speed)
        {
            engine::Object::DestroyImmediate(speed);
            speed = nullptr;
        }
        player.Start(script);
    }
    void TearDown() override
    {
        log.reset();
        player.Stop();
        if (rendering)
            engine::RenderPipeline::Uninstall();
        LevelInPlay::TearDown();
    }

    /// Steps until `frame` frames of the script have run (frame N of the script is the N-th frame stepped).
    void PlayTo(int frame)
    {
        while (player.GetFrame() < frame)
            Step(1, kDt);
    }
    static float StageTime() { return Now(); }
    static engine::GameObject* Find(const char* name)
    {
        engine::GameObject* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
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
    /// What the gym logs, kept from the test's output.
    std::optional<engine::test::LogCapture> log{std::in_place};
    bool rendering = false;
};

}  // namespace holms::test
