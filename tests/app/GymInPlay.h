#pragma once

// What the tests of the gym scenes share: a gym played by the game as `holms run --scene NAME` plays it
// (its shipped script, a trace, the log), and a gym loaded as the game loads it and stepped frame by frame
// on its shipped script, for what the trace does not show.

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
#include "engine/core/SceneQueries.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/random/Random.h"
#include "engine/render/RenderPipeline.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms::test
{
inline std::filesystem::path ShippedContent()
{
    return std::filesystem::path(HOLMS_SOURCE_DIR) / "content";
}

/// One `holms run --scene NAME --trace FILE` of a gym on its shipped script, on a data folder of its own
/// (kept for as long as the value lives, so that a second run can continue on it).
struct GymRun
{
    app::RunReport report;
    /// Every line of the trace, one a frame.
    std::vector<nlohmann::json> frames;
    /// What the run logged as warnings and errors.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    /// The names of the renderers the cameras drew in the frame.
    std::vector<std::string> RenderersIn(size_t frame) const
    {
        std::vector<std::string> names;
        for (const nlohmann::json& renderer : frames.at(frame)["render"]["renderers"])
            names.push_back(renderer[0].get<std::string>());
        return names;
    }
    /// The voices started in the run, by sound group, in order.
    std::vector<std::string> VoicesStarted() const
    {
        std::vector<std::string> groups;
        for (const nlohmann::json& frame : frames)
        {
            if (!frame.contains("voices"))
                continue;
            for (const nlohmann::json& voice : frame["voices"])
                if (voice["voice"] == "started")
                    groups.push_back(voice["group"].get<std::string>());
        }
        return groups;
    }
};

inline GymRun PlayGym(const std::string& scene, const std::filesystem::path& dataFolder)
{
    GymRun run;
    const engine::test::TempFolder folder("holms-gym-trace");
    app::Options options;
    options.command = app::Command::Run;
    options.scene = scene;
    options.contentDir = ShippedContent().string();
    options.dataDir = dataFolder.string();
    options.traceFile = (folder / "trace.jsonl").string();
    {
        engine::test::LogCapture log;
        run.report = app::RunGame(options);
        run.warnings = log.Texts(engine::LogLevel::Warning);
        run.errors = log.Texts(engine::LogLevel::Error);
    }
    std::ifstream trace(options.traceFile);
    std::string line;
    while (std::getline(trace, line))
        run.frames.push_back(nlohmann::json::parse(line));
    return run;
}

/// A gym loaded as `holms run --scene NAME` loads it: the render pipeline installed, the random seed 0,
/// the shipped script replayed from the first frame with the scene's speed controls removed, so that the
/// level's input manager runs the clock.
class GymInPlay : public EngineTest
{
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void TearDown() override
    {
        player.Stop();
        engine::RenderPipeline::Uninstall();
        content.reset();
        EngineTest::TearDown();
    }

    /// Loads the gym and starts its script; call from the test or the fixture's `SetUp`.
    void LoadGym(const std::string& scene)
    {
        app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        engine::RenderPipeline::Install();
        engine::Random::InitState(0);
        content.emplace(ShippedContent());
        ASSERT_TRUE(engine::SceneLoader::LoadScene(scene)) << scene;
        engine::InputScript script;
        engine::FieldErrors errors;
        ASSERT_TRUE(
            engine::InputScript::Load(ShippedContent() / "input" / (scene + ".input.json"), script, errors))
            << errors.ToString();
        scriptFrames = script.GetLastFrame() + 1;
        player.Start(std::move(script));
        for (StageTimeSpeedControl* control : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
            engine::Object::DestroyImmediate(control);
    }

    /// Runs frames of the script until `frame` frames have run (the script's frame numbers count from 0).
    void PlayTo(int frame)
    {
        while (player.GetFrame() < frame)
            Step(1, kDt);
    }
    /// The whole script.
    void PlayScript() { PlayTo(scriptFrames); }

    static float Now() { return StageTimeManager::GetTime(TimeType::StageTime); }

    template <class T>
    static T* Find(const char* objectName)
    {
        engine::GameObject* object = engine::GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return object ? object->GetComponent<T>() : nullptr;
    }

    std::optional<engine::ContentFolder::Scope> content;
    engine::InputScriptPlayer player;
    int scriptFrames = 0;
};

}  // namespace holms::test
