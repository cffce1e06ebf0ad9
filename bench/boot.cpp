// The headless boot on the shipped content, wall time per start of the game: from the boot scene to
// the start menu (the loading screen, "Globals" and the intro scene opened, no load left running), and on
// to the first playable Holm (the start menu's new game by the pad, the memory's constellation and the
// first level loaded, its quick intro played out, the act `Act1` and input free). Each start is a fresh
// engine on a fresh, empty save, as a first launch would be; frames run at 60 a second of virtual time,
// so the figures are what the game's code costs, not the boot's own waits.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/input/InputMapping.h"
#include "engine/input/StandardElements.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderPipeline.h"
#include "flow/GameStateManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/InputManager.h"
#include "tests/support/TempFolder.h"

namespace
{
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
/// More than any boot takes: a boot that does not get there is reported as an error.
constexpr int kFrameLimit = 3600;

using State = holms::GameStateManager::State;

struct Boot
{
    int frames = 0;
    bool reached = false;
};

/// Frames until the condition holds, at most up to the limit.
template <class F>
bool RunUntil(Boot& boot, F&& condition)
{
    while (!condition())
    {
        if (boot.frames >= kFrameLimit)
            return false;
        engine::FrameDriver::RunFrame(kFrame);
        ++boot.frames;
    }
    return true;
}

bool AtStartMenu()
{
    return holms::GameStateManager::state() == State::Menu_Start && !holms::GameLoadingScreen::IsLoading();
}

bool InFirstPlayableHolm()
{
    return holms::GameStateManager::state() == State::Holm &&
           holms::GameStateManager::currentAct() == holms::Act::Act1 &&
           !holms::InputManager::IsInputBlocked();
}

/// One start of the game on an empty save; with `toHolm`, on through a new game to the first level.
Boot StartGame(const fs::path& saveFolder, bool toHolm)
{
    std::error_code ignored;
    fs::remove_all(saveFolder, ignored);
    engine::Engine::Reset();
    holms::app::RegisterGameTypes();
    engine::Application::SetIsPlaying(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::RenderPipeline::Install();
    engine::PlayerPrefs::Open(saveFolder);
    engine::ContentFolder::SetRoot(fs::path(HOLMS_SOURCE_DIR) / "content");
    engine::Controller* pad = engine::InputMapping::AddJoystick({"Xbox One Controller"});

    Boot boot;
    if (engine::SceneLoader::LoadScene("Boot") && RunUntil(boot, AtStartMenu))
    {
        boot.reached = !toHolm;
        if (toHolm)
        {
            // The menu takes its first press a frame after it shows; down, then up again.
            engine::FrameDriver::RunFrame(kFrame);
            pad->SetButtonValue(static_cast<int>(engine::PadElement::A), true);
            engine::FrameDriver::RunFrame(kFrame);
            pad->SetButtonValue(static_cast<int>(engine::PadElement::A), false);
            boot.frames += 2;
            boot.reached = RunUntil(boot, InFirstPlayableHolm);
        }
    }
    engine::PlayerPrefs::Close();
    engine::RenderPipeline::Uninstall();
    engine::Engine::Reset();
    return boot;
}

void Measure(benchmark::State& state, bool toHolm)
{
    const engine::test::TempFolder folder("holms-bench-boot");
    const fs::path saveFolder = folder / "save";
    // What the boot logs is not what is measured.
    engine::SetLogSink([](const engine::LogEntry&) {});
    Boot boot;
    for (auto _ : state)
    {
        boot = StartGame(saveFolder, toHolm);
        if (!boot.reached)
        {
            state.SkipWithError(toHolm ? "the boot did not reach the first playable level"
                                       : "the boot did not reach the start menu");
            break;
        }
    }
    engine::SetLogSink({});
    state.counters["frames"] = boot.frames;
    state.counters["virtual_s"] = boot.frames * kFrame;
}

void BM_BootToStartMenu(benchmark::State& state)
{
    Measure(state, false);
}
BENCHMARK(BM_BootToStartMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BootToFirstPlayableHolm(benchmark::State& state)
{
    Measure(state, true);
}
BENCHMARK(BM_BootToFirstPlayableHolm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
