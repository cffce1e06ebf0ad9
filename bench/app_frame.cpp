// The app's frame on the demo level (Holm_Demo: two props walking a path, the camera with its masks and
// screen effect) as `holms run` plays it: the run loop's per-frame work around the engine's whole frame
// (input and its mapping, the level's behaviours, the physics and trigger steps, the render pipeline),
// beside the level's own play-mode pass alone. The engine and the run loop should cost no more than
// twice the level over again, and a little: the whole frame within 3x the level pass plus 2 µs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "bench/GoalReporter.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/Log.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "tests/support/TempFolder.h"

namespace
{
// Frames played before measuring: the level's start and its first frames are not what is measured.
constexpr int kSettleFrames = 120;

// The demo level booted as `holms run` boots it, quiet, with a save folder of its own.
class DemoRun
{
public:
    DemoRun() : data("holms-bench-app-frame")
    {
        engine::SetLogSink([](const engine::LogEntry&) {});
        holms::app::Options options;
        options.command = holms::app::Command::Run;
        options.frames = holms::app::kMaxFrames;
        options.framesSet = true;
        options.contentDir = std::string(HOLMS_SOURCE_DIR) + "/content";
        options.dataDir = data.Path().string();
        run = std::make_unique<holms::app::GameRun>(options, std::string_view{}, [](const std::string&) {});
        for (int i = 0; i < kSettleFrames && run->PlayFrame(); ++i)
        {
        }
    }
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;
    ~DemoRun()
    {
        run.reset();
        engine::SetLogSink({});
    }

    // Declared first: the run's save goes into it, so it goes after the run.
    engine::test::TempFolder data;
    std::unique_ptr<holms::app::GameRun> run;
};

void BM_AppFrame(benchmark::State& state)
{
    DemoRun demo;
    if (!demo.run->GetReport().error.empty())
    {
        state.SkipWithError(demo.run->GetReport().error.c_str());
        return;
    }
    for (auto _ : state)
    {
        if (!demo.run->PlayFrame())
        {
            state.SkipWithError("the run ended");
            break;
        }
    }
}

void BM_LevelPass(benchmark::State& state)
{
    DemoRun demo;
    std::vector<holms::ModalBehaviourManager*> drivers;
    for (holms::ModalBehaviourManager* driver :
         engine::FindComponentsInLoadedScenes<holms::ModalBehaviourManager>())
    {
        if (driver->IsActiveAndEnabled())
            drivers.push_back(driver);
    }
    if (drivers.empty())
    {
        state.SkipWithError("Holm_Demo has no play-mode driver");
        return;
    }
    for (auto _ : state)
    {
        for (holms::ModalBehaviourManager* driver : drivers)
            driver->Update();
    }
}

// Repeated and interleaved (see main), so that the two are compared under the same load.
constexpr int kRepetitions = 9;
constexpr double kMinSeconds = 0.5;
BENCHMARK(BM_AppFrame)->Repetitions(kRepetitions)->MinTime(kMinSeconds);
BENCHMARK(BM_LevelPass)->Repetitions(kRepetitions)->MinTime(kMinSeconds);

}  // namespace

int main(int argc, char** argv)
{
    return holms::bench::RunWithGoals(
        argc, argv,
        [](holms::bench::GoalReporter& reporter)
        {
            const std::string repeats = holms::bench::RepeatedRunName(kMinSeconds, kRepetitions);
            reporter.AddBoundGoal("Holm_Demo: the app's frame against 3x the level pass + 2 us",
                                  "BM_AppFrame" + repeats, "BM_LevelPass" + repeats, 3.0, 2000.0);
        },
        holms::bench::Interleaving::On);
}
