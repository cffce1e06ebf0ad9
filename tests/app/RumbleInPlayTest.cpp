#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneQueries.h"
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

class RumbleInPlay : public EngineTest
{
};

TEST_F(RumbleInPlay, ThePadRumblesOnlyWhileThePlayerPushesIntoTheBridgeGate)
{
    app::RegisterGameTypes();
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    engine::Application::SetIsPlaying(true);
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

}  // namespace
}  // namespace holms
