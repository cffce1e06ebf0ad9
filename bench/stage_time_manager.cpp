// The stage time manager's frame with a pushed cinematic and a time-block registry of 100 blocks (half
// forward, half backward, on stage time), per frame: the manager's own pass, and the whole engine frame
// that drives it through the play-mode driver.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"

namespace
{
// Both benchmarks build the same level before their timed loop, so setup stays out of the measured
// time. One calls the manager's update directly, the other runs whole frames through FrameDriver.
// Google Benchmark may call a function several times while it settles the iteration count, so each
// call builds its own level and resets the engine once the final stage time has been read.
constexpr int kBlocks = 100;

holms::StageTimeManager* BuildLevel()
{
    engine::Engine::Reset();
    // The cinematic's start message is not what is measured.
    engine::SetLogSink([](const engine::LogEntry&) {});
    const engine::Scene scene = engine::SceneManager::CreateScene("Level");
    auto* input = engine::GameObject::Create("Input", scene)->AddComponent<holms::HolmInputManager>();
    auto* manager = engine::GameObject::Create("StageTime", scene)->AddComponent<holms::StageTimeManager>();
    auto* driver = engine::GameObject::Create("Driver", scene)->AddComponent<holms::ModalBehaviourManager>();
    // Filled in code with the input ahead of the manager, and before the OnAfterDeserialize call
    // below, which is made by hand because no scene is loaded from disk.
    driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(input),
                                             engine::Ref<engine::Component>(manager)};
    driver->OnAfterDeserialize();
    engine::FrameDriver::RunFrame();

    holms::StageTimeBlockers* blockers = holms::StageTimeBlockers::instance();
    // Each pass adds one block per direction, so kBlocks should stay even: 101 would still give 50
    // passes and 100 blocks.
    for (int i = 0; i < kBlocks / 2; ++i)
    {
        const float offset = static_cast<float>(i);
        blockers->CreateTimeBlock(holms::TimeType::StageTime, holms::Direction::Forwards, 1e8f + offset,
                                  0.2f);
        // Backward blocks run from 0 down to -49, while the forward ones start at 1e8, ten times
        // the cinematic's end time of 1e7.
        blockers->CreateTimeBlock(holms::TimeType::StageTime, holms::Direction::Backwards, -offset, 0.2f);
    }
    holms::StageTimeController_Cinematic::CinematicData data;
    data.endTime = 1e7f;
    data.smoothing = holms::AnimationCurveUtils::EaseInOut();
    manager->PushTimeController(std::make_shared<holms::StageTimeController_Cinematic>(data));
    // Replaced only after the push, so the silent sink is still in place when the cinematic is
    // handed over.
    engine::SetLogSink({});
    return manager;
}

void BM_ManagerPass(benchmark::State& state)
{
    holms::StageTimeManager* manager = BuildLevel();
    // Begun once, outside the loop: every timed pass works from this same 1/60 s frame, and the
    // cost of starting a frame is not counted.
    engine::Time::BeginFrame(1.0f / 60.0f);
    for (auto _ : state)
        manager->PlayMode_Update();
    benchmark::DoNotOptimize(holms::StageTimeManager::GetTime(holms::TimeType::StageTime));
    engine::Engine::Reset();
}
BENCHMARK(BM_ManagerPass);

void BM_EngineFrame(benchmark::State& state)
{
    BuildLevel();
    for (auto _ : state)
        engine::FrameDriver::RunFrame();
    benchmark::DoNotOptimize(holms::StageTimeManager::GetTime(holms::TimeType::StageTime));
    engine::Engine::Reset();
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
