#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/listeners/AudioListenerManager.h"
#include "camera/rig/GameCamera.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
// The demo level on the pad: full stick forwards from the start; the clock meets the bridge gate's
// zone at about frame 512 and then presses against the block until the stick is let go at frame 900.
constexpr const char* kInput = R"({
    "pad": "Xbox One Controller",
    "events": [
        {"frame": 0, "axis": "pad:LeftStickX", "value": 1.0},
        {"frame": 900, "axis": "pad:LeftStickX", "value": 0}
    ]
})";

class DemoLevelInPlay : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    }
    void TearDown() override
    {
        content.reset();
        EngineTest::TearDown();
    }

    /// Plays the pad script on the scene for `frames` frames; each frame's stronger motor level.
    std::vector<float> PadRumbleWhilePlaying(const char* scene, const std::string& input, int frames)
    {
        std::vector<float> levels;
        EXPECT_TRUE(engine::SceneLoader::LoadScene(scene));
        engine::InputScript script;
        engine::FieldErrors errors;
        EXPECT_TRUE(engine::InputScript::Parse(input, script, errors)) << errors.ToString();
        engine::InputScriptPlayer player;
        player.Start(script);
        // As the game does when a pad plays: the level's input manager drives the clock.
        for (StageTimeSpeedControl* control : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
            engine::Object::DestroyImmediate(control);
        for (int frame = 0; frame < frames; ++frame)
        {
            Step(1, 1.0 / 60.0);
            const engine::Controller* pad = player.GetPad();
            if (!pad)
                break;
            levels.push_back(std::max(pad->GetVibration(0), pad->GetVibration(1)));
        }
        player.Stop();
        return levels;
    }

    std::optional<engine::ContentFolder::Scope> content;
};

TEST_F(DemoLevelInPlay, ThePadRumblesOnlyWhileThePlayerPushesIntoTheBridgeGate)
{
    const std::vector<float> rumble = PadRumbleWhilePlaying("Holm_Demo", kInput, 900);
    ASSERT_EQ(rumble.size(), 900u);
    EXPECT_FLOAT_EQ(*std::max_element(rumble.begin(), rumble.begin() + 480), 0.0f);
    EXPECT_GT(*std::max_element(rumble.begin() + 600, rumble.end()), 0.1f);
}

TEST_F(DemoLevelInPlay, TheLanternLevelsPadRumblesWhileThePlayerPushesTheClockBackIntoTheTimeBlock)
{
    std::ifstream in(std::filesystem::path(HOLMS_SOURCE_DIR) / "content" / "input" /
                     "Holm_Lantern.input.json");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The clock meets the block that keeps it from going back at about frame 400 (passing it forwards
    // gives a short push of its own); the stick goes back at frame 450 and forwards again at 510.
    const std::vector<float> rumble = PadRumbleWhilePlaying("Holm_Lantern", shipped, 510);
    ASSERT_EQ(rumble.size(), 510u);
    EXPECT_FLOAT_EQ(*std::max_element(rumble.begin(), rumble.begin() + 390), 0.0f);
    EXPECT_GT(*std::max_element(rumble.begin() + 460, rumble.end()), 0.1f);
}

TEST_F(DemoLevelInPlay, TheLevelIsHeardFromTheCameraRigsListenerPoint)
{
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Holm_Demo"));
    Step(2);
    const auto* camera = engine::FindObjectOfType<GameCamera>();
    const auto* listener = engine::FindObjectOfType<AudioListenerManager>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(listener, nullptr);
    ASSERT_NE(camera->audioListener(), nullptr);
    EXPECT_EQ(listener->GetGameObject()->GetTransform()->GetPosition(),
              camera->audioListener()->GetPosition());
}

}  // namespace
}  // namespace holms
