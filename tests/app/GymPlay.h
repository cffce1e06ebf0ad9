#pragma once

// What the gyms' tests share: a gym played as `holms run --scene NAME` plays it on its shipped script (the
// run's report and every frame of its trace), and the same gym loaded as the game loads it and stepped
// frame by frame on that script, so that a test can read what a component did at a given frame.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/RenderPipeline.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms::test
{
inline std::filesystem::path ShippedContent()
{
    return std::filesystem::path(HOLMS_SOURCE_DIR) / "content";
}

/// One renderer the render stand-in drew in a frame, at its world position (millimetres).
struct Drawn
{
    std::string name;
    engine::Vector3 position{0.0f};
};

/// A gym played by the game on its shipped script, with its trace.
struct GymRun
{
    app::RunReport report;
    std::vector<nlohmann::json> frames;

    /// The renderers drawn in the frame with that name, in the order drawn.
    std::vector<Drawn> DrawnIn(size_t frame, const std::string& name) const
    {
        std::vector<Drawn> found;
        for (const nlohmann::json& entry : frames.at(frame)["render"]["renderers"])
        {
            if (entry[0].get<std::string>() == name)
                found.push_back({name, engine::Vector3(entry[1].get<float>(), entry[2].get<float>(),
                                                       entry[3].get<float>())});
        }
        return found;
    }
    bool IsDrawnIn(size_t frame, const std::string& name) const { return !DrawnIn(frame, name).empty(); }
    float StageTimeAt(size_t frame) const { return frames.at(frame)["stageTime"].get<float>(); }
    /// The frames in which a voice of the group started.
    std::vector<int> VoiceStarts(const std::string& group) const
    {
        std::vector<int> starts;
        for (const nlohmann::json& frame : frames)
        {
            if (!frame.contains("voices"))
                continue;
            for (const nlohmann::json& voice : frame["voices"])
            {
                if (voice["group"] == group && voice["voice"] == "started")
                    starts.push_back(frame["frame"].get<int>());
            }
        }
        return starts;
    }
    /// The first frame at or after `from` whose events hold the text; -1 when none does.
    int FirstEvent(const std::string& part, size_t from = 0) const
    {
        for (size_t i = from; i < frames.size(); ++i)
        {
            if (!frames[i].contains("events"))
                continue;
            for (const nlohmann::json& event : frames[i]["events"])
            {
                if (event.get<std::string>().find(part) != std::string::npos)
                    return static_cast<int>(i);
            }
        }
        return -1;
    }
};

/// Plays the shipped scene as `holms run --scene NAME` does, in a scratch data folder, tracing every frame.
inline GymRun PlayGym(const std::string& scene)
{
    const engine::test::TempFolder folder("holms-gym-" + scene);
    app::Options options;
    options.command = app::Command::Run;
    options.scene = scene;
    options.contentDir = ShippedContent().string();
    options.dataDir = (folder / "data").string();
    options.traceFile = (folder / "trace.jsonl").string();
    GymRun run;
    run.report = app::RunGame(options);
    std::ifstream trace(options.traceFile);
    std::string line;
    while (std::getline(trace, line))
        run.frames.push_back(nlohmann::json::parse(line));
    return run;
}

/// The shipped gym loaded as the game loads it, its input script replayed into the devices frame by
/// frame (frame N of the script is the N-th frame stepped).
class GymInPlay : public EngineTest
{
protected:
    static constexpr double kDt = 1.0 / 60.0;

    /// Call from the fixture's `SetUp` after `EngineTest::SetUp`.
    void LoadGym(const std::string& scene)
    {
        app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        engine::RenderPipeline::Install();
        content.emplace(ShippedContent());
        ASSERT_TRUE(engine::SceneLoader::LoadScene(scene));
        std::ifstream in(ShippedContent() / "input" / (scene + ".input.json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::InputScript script;
        engine::FieldErrors errors;
        ASSERT_TRUE(engine::InputScript::Parse(text, script, errors)) << errors.ToString();
        player.Start(script);
    }
    void TearDown() override
    {
        log.reset();
        player.Stop();
        engine::RenderPipeline::Uninstall();
        content.reset();
        EngineTest::TearDown();
    }

    /// Steps until `frame` frames of the script have run.
    void PlayTo(int frame)
    {
        while (player.GetFrame() < frame)
            Step(1, kDt);
    }
    static float StageTime() { return StageTimeManager::GetTime(TimeType::StageTime); }
    static engine::GameObject* Find(const char* name)
    {
        engine::GameObject* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::optional<engine::ContentFolder::Scope> content;
    engine::InputScriptPlayer player;
    /// What the gym logs, kept from the test's output.
    std::optional<engine::test::LogCapture> log{std::in_place};
};

}  // namespace holms::test
