#pragma once

// What the gym scenes' tests share: a gym played as `holms run --scene <Gym>` plays it, with its trace
// read back frame by frame, and a gym loaded for stepping on its clock.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/math/MathTypes.h"
#include "tests/app/LevelInPlay.h"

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

/// A gym played through the game's own run on its shipped script, traced.
struct GymRun
{
    app::RunReport report;
    std::vector<TracedFrame> frames;
    /// Every voice entry of the trace ({"voice", "group", "variation", "time", "volume"}), with its frame.
    std::vector<std::pair<int, nlohmann::json>> voices;
    /// Every event of the trace, with its frame.
    std::vector<std::pair<int, std::string>> events;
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
};

}  // namespace holms::test
