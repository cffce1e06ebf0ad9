/*
 * Runs the whole game twice on one data folder, first with the shipped input script and then
 * without input, and checks that the changed options persist. Afterwards the test starts the
 * engine by hand on the same folder and reads the music volume and shadow level from fresh
 * objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Game.h"
#include "app/GameTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
// A scene named alone plays its shipped script; the run without input plays an empty one instead.
std::filesystem::path NoInputScript(const std::filesystem::path& data)
{
    // The folder has to exist first, because opening a file stream does not create missing
    // directories.
    std::filesystem::create_directories(data);
    const std::filesystem::path file = data / "no-input.json";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the game opens it.
    std::ofstream(file) << R"({"pad": "Xbox One Controller", "events": []})";
    return file;
}

RunReport PlayOptionsScene(const std::filesystem::path& data, bool withScript)
{
    Options options;
    options.command = Command::Run;
    options.scene = "PauseOptions";
    options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();
    options.dataDir = data.string();
    // Has to be long enough for the script to reach its last change, or the values checked later
    // would not be there.
    options.frames = 220;
    options.inputFile =
        withScript
            ? (std::filesystem::path(HOLMS_SOURCE_DIR) / "content/input/PauseOptions.input.json").string()
            : NoInputScript(data).string();
    return RunGame(options);
}

// The shipped script pauses, opens the options, lowers the music three steps and switches the shadows
// on; the next start of the game reads both back.
TEST(PauseOptionsRun, OptionsChangedFromThePauseMenuAreThereOnTheNextStart)
{
    const engine::test::TempFolder folder("holms-pause-options");
    const std::filesystem::path data = folder / "data";
    ASSERT_TRUE(PlayOptionsScene(data, true).error.empty());
    // Starting and ending the game without touching anything must not put the defaults back over
    // the saved options.
    ASSERT_TRUE(PlayOptionsScene(data, false).error.empty()) << "a second run without input";

    // Drops what the two runs left in the engine, so the values below can only come from the data
    // folder. The prefs are opened on that folder before the player data is loaded.
    engine::Engine::Reset();
    RegisterGameTypes();
    engine::Application::SetIsPlaying(true);
    engine::PlayerPrefs::Open(data);
    Progression::LoadPlayerData();
    for (int frame = 0; frame < 10; ++frame)
        engine::FrameDriver::RunFrame();
    // Three steps down from 1.0 give 0.7, so a step is 0.1. The tolerance allows for rounding in
    // the repeated steps.
    EXPECT_NEAR(Progression::activePlayerData().gamePreferences.MusicVolume(), 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(Progression::activePlayerData().gamePreferences.SoundVolume(), 1.0f);
    auto* manager = engine::GameObject::Create("Graphics")->AddComponent<GraphicsQualityManager>();
    EXPECT_EQ(manager->GetShadowLevel(), ShadowLevel::Medium) << "shadows on: the manager's level";
    // The engine and the prefs are shared by the whole process, so both are let go before `folder`
    // goes out of scope.
    engine::Engine::Reset();
    engine::PlayerPrefs::Close();
}

}  // namespace
}  // namespace holms::app
