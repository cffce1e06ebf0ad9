#pragma once

// A shipped level loaded as the game loads it, its clock moved by its speed control, for tests that step
// it frame by frame.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "tests/support/EngineTest.h"

namespace holms::test
{
class LevelInPlay : public EngineTest
{
protected:
    static constexpr double kDt = 1.0 / 60.0;

    /// Loads the shipped level; call from the fixture's `SetUp` after `EngineTest::SetUp`.
    void LoadLevel(const char* scene)
    {
        app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        ASSERT_TRUE(engine::SceneLoader::LoadScene(scene));
        // None in a scene whose stage time another input manager drives.
        const std::vector<StageTimeSpeedControl*> controls =
            engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>();
        speed = controls.empty() ? nullptr : controls.front();
    }
    void TearDown() override
    {
        content.reset();
        EngineTest::TearDown();
    }

    static float Now() { return StageTimeManager::GetTime(TimeType::StageTime); }

    /// Replays the level's shipped input script (`content/input/<scene>.input.json`) into the pad for its
    /// whole length, as the game's run does: without the speed control, the level's input manager drives
    /// the clock. `each` (when given) is called after every frame with the frame's number.
    void PlayShippedScript(const std::string& scene, const std::function<void(int)>& each = {})
    {
        std::ifstream in(std::filesystem::path(HOLMS_SOURCE_DIR) / "content" / "input" /
                         (scene + ".input.json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::InputScript script;
        engine::FieldErrors errors;
        ASSERT_TRUE(engine::InputScript::Parse(text, script, errors)) << errors.ToString();
        engine::InputScriptPlayer player;
        player.Start(script);
        if (speed)
        {
            engine::Object::DestroyImmediate(speed);
            speed = nullptr;
        }
        for (int frame = 0; frame <= script.GetLastFrame(); ++frame)
        {
            Step(1, kDt);
            if (each)
                each(frame);
        }
        player.Stop();
    }

    // Moves the clock to `time` in one frame.
    void JumpTo(float time)
    {
        speed->speed = static_cast<float>((time - Now()) / kDt);
        Step(1, kDt);
        speed->speed = 0.0f;
    }

    std::optional<engine::ContentFolder::Scope> content;
    StageTimeSpeedControl* speed = nullptr;
};

}  // namespace holms::test
