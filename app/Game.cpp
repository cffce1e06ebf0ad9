#include "app/Game.h"

#include <fmt/format.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace holms::app
{
RunReport RunGame(const Options& options)
{
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(true);
    RegisterGameTypes();
    if (!options.contentDir.empty())
        engine::ContentFolder::SetRoot(options.contentDir);
    engine::Random::InitState(static_cast<int32_t>(options.seed));
    engine::PlayerPrefs::Open(options.dataDir.empty() ? engine::PreferenceStore::DefaultFolder()
                                                      : std::filesystem::path(options.dataDir));

    const float dt = static_cast<float>(options.deltaTime);
    RunReport report;
    for (int frame = 0; frame < options.frames && !engine::Application::IsQuitRequested(); ++frame)
    {
        engine::FrameDriver::RunFrame(dt);
        ++report.frames;
    }
    report.virtualSeconds = engine::Time::GetUnscaledTime();
    report.openScenes = engine::SceneManager::GetSceneCount();
    for (int i = 0; i < report.openScenes; ++i)
        report.rootObjects +=
            static_cast<int>(engine::SceneManager::GetSceneAt(i).GetRootGameObjects().size());

    // Like the engine on a phone, what the game changed in the store is written on the way out.
    if (engine::PlayerPrefs::Store().IsDirty())
        engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    engine::Engine::Reset();
    return report;
}

std::string DescribeRun(const RunReport& report)
{
    return fmt::format("holms: ran {} frames ({:.2f} s of virtual time); {} open scenes, {} root objects",
                       report.frames, report.virtualSeconds, report.openScenes, report.rootObjects);
}

}  // namespace holms::app
