#include <algorithm>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/AudioListenerManager.h"
#include "camera/GameCamera.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "stagetime/StageTimeSpeedControl.h"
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

    std::optional<engine::ContentFolder::Scope> content;
};

TEST_F(DemoLevelInPlay, ThePadRumblesOnlyWhileThePlayerPushesIntoTheBridgeGate)
{
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Holm_Demo"));
    engine::InputScript script;
    engine::FieldErrors errors;
    ASSERT_TRUE(engine::InputScript::Parse(kInput, script, errors)) << errors.ToString();
    engine::InputScriptPlayer player;
    player.Start(script);
    // As the game does when a pad plays: the level's input manager drives the clock.
    for (StageTimeSpeedControl* control : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
        engine::Object::DestroyImmediate(control);

    float beforeTheZone = 0.0f;
    float againstTheGate = 0.0f;
    for (int frame = 0; frame < 900; ++frame)
    {
        Step(1, 1.0 / 60.0);
        engine::Controller* pad = player.GetPad();
        ASSERT_NE(pad, nullptr);
        const float level = std::max(pad->GetVibration(0), pad->GetVibration(1));
        if (frame < 480)
            beforeTheZone = std::max(beforeTheZone, level);
        else if (frame >= 600)
            againstTheGate = std::max(againstTheGate, level);
    }
    EXPECT_FLOAT_EQ(beforeTheZone, 0.0f);
    EXPECT_GT(againstTheGate, 0.1f);
    player.Stop();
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
