// One frame of a level with N stage-time objects (1 to 10,000), through the level's frame driver: the
// stage time manager, the spline objects and the controllers. Two ways of scrubbing:
// - normal speed: stage time runs at ±1 stage second per real second, turning every 10 s;
// - jumps: every frame stage time jumps 40 periods, forwards and backwards in turn (forwards every
//   period is generated afresh, backwards the stored ones are stepped through).
// Counters: "periods" is the mean number of periods the objects moved in a frame, "per_period" the
// frame time divided by that (the cost of moving one period, the frame's fixed costs included).
//
// The level: a 400 m straight path with a direction every 2 m, which splits every object's path into
// two periods per direction (a run-up and the direction's own), and an active gate at the far end, so
// every controller looks its three seconds ahead for it every frame, as it would in a real level.
// Objects walk at 2 m/s, so a period lasts half a second.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/GoalReporter.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObjectData.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace
{
using namespace holms;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kPathLength = 400.0f;
constexpr float kDirectionSpacing = 2.0f;
constexpr float kSpeed = 2.0f;
constexpr float kPeriodSeconds = kDirectionSpacing / kSpeed / 2.0f;
constexpr float kJumpSeconds = 40.0f * kPeriodSeconds;
// Where the scrubbing starts; objects are then well inside the path, mid-period.
constexpr float kBaseTime = 10.0f;
// The same for the direction-count levels: the objects then sit among the path's first directions.
constexpr float kFewDirectionsBaseTime = 10.0f;
constexpr float kFewDirectionsTurnSeconds = 4.0f;

template <class T>
T* Place(const std::string& name, engine::Spline* spline, float offset)
{
    T* object = engine::GameObject::Create(name)->AddComponent<T>();
    object->SetSplinePosition(SplinePosition(spline, offset));
    return object;
}

struct Level
{
    StageTimeSpeedControl* speed = nullptr;
    std::vector<StageTimeObjectController*> controllers;

    // Periods moved by all controllers since the last call.
    int64_t PeriodsMoved()
    {
        int64_t moved = 0;
        for (size_t i = 0; i < controllers.size(); ++i)
        {
            const int32_t index = controllers[i]->GetHistory()->activeIndex;
            moved += std::abs(index - lastIndex[i]);
            lastIndex[i] = index;
        }
        return moved;
    }

    // One frame that moves stage time by `seconds`.
    void Frame(float seconds)
    {
        speed->speed = seconds / kDt;
        engine::FrameDriver::RunFrame(kDt);
    }

    std::vector<int32_t> lastIndex;
};

// Colliders on every object and a live trigger volume where the objects walk: the fixed step's trigger
// overlaps are found every step, over every collider in the level.
void AddTriggerVolume(const std::vector<SplineObject*>& bodies)
{
    for (SplineObject* body : bodies)
        body->GetGameObject()->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->GetTransform()->SetPosition(engine::Vector3(50.0f, 0.0f, 0.0f));
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->size = engine::Vector3(4.0f, 4.0f, 4.0f);
    volume->isTrigger = true;
}

// `directions` 0: a direction every 2 m over the whole path. Otherwise that many directions, 2 m apart
// from the path's start, and objects that stay among the first twenty of them, so that two levels that
// differ only in how many directions lie further along show what the count alone costs.
Level BuildLevel(int objects, int directions = 0, bool trigger = false)
{
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(true);
    Level level;
    auto* driver = engine::GameObject::Create("Systems")->AddComponent<ModalBehaviourManager>();
    auto* manager = engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    level.speed = manager->GetGameObject()->AddComponent<StageTimeSpeedControl>();
    auto* network = engine::GameObject::Create("SplineNetwork")->AddComponent<SplineNetworkManager>();
    auto* movement = engine::Resources::CreateInstance<SplineObjectData>();
    movement->movementSpeedValues = {0.0f, kSpeed};

    auto* path = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    path->interpolationMode = engine::SplineInterpolationMode::Linear;
    path->CreateNode("Path_Start", engine::Vector3(0.0f));
    const float pathLength =
        directions > 0 ? kDirectionSpacing * static_cast<float>(directions + 1) : kPathLength;
    path->CreateNode("Path_End", engine::Vector3(pathLength, 0.0f, 0.0f));

    driver->playModeBehaviours_serialized.emplace_back(manager);
    for (float offset = kDirectionSpacing; offset < pathLength - kDirectionSpacing / 2.0f;
         offset += kDirectionSpacing)
    {
        auto* direction = Place<EmptyStageTimeDirection>("Direction", path, offset);
        direction->SetApproachDistance(kDirectionSpacing / 4.0f);
        direction->SetLeaveDistance(kDirectionSpacing / 4.0f);
        driver->playModeBehaviours_serialized.emplace_back(direction);
    }
    driver->playModeBehaviours_serialized.emplace_back(
        Place<StageTimeBlocker>("Gate", path, pathLength - 1.0f));

    std::vector<SplineObject*> bodies;
    for (int i = 0; i < objects; ++i)
    {
        // In the middle of a run-up, so that at the base time and after every jump the object is half a
        // period away from a period boundary and a jump crosses exactly 40 of them.
        const int spread = directions > 0 ? 1 : 50;
        const float spawn = kDirectionSpacing * static_cast<float>(i % spread) + kDirectionSpacing / 2.0f;
        auto* marker = Place<SplineMarker>("Spawn", path, spawn);
        auto* body = Place<SplineObject>("Prop", path, spawn);
        body->_data.Reset(movement);
        auto* controller = body->GetGameObject()->AddComponent<StageTimeObjectController>();
        controller->_splineObject.Reset(body);
        controller->spawnMarker.Reset(marker);
        driver->playModeBehaviours_serialized.emplace_back(marker);
        bodies.push_back(body);
        level.controllers.push_back(controller);
    }
    for (SplineObject* body : bodies)
        driver->playModeBehaviours_serialized.emplace_back(body);
    for (StageTimeObjectController* controller : level.controllers)
        driver->playModeBehaviours_serialized.emplace_back(controller);
    if (trigger)
        AddTriggerVolume(bodies);
    driver->OnAfterDeserialize();
    SplineNetworkBuilder(network).CollectLoadedScenes().Build();

    level.Frame(0.0f);
    level.Frame(directions > 0 ? kFewDirectionsBaseTime : kBaseTime);
    level.lastIndex.assign(level.controllers.size(), 0);
    level.PeriodsMoved();
    return level;
}

void Report(benchmark::State& state, int64_t periods)
{
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["periods"] =
        benchmark::Counter(static_cast<double>(periods), benchmark::Counter::kAvgIterations);
    state.counters["per_period"] = benchmark::Counter(
        static_cast<double>(periods), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameScrubbingAtNormalSpeed(benchmark::State& state)
{
    Level level = BuildLevel(static_cast<int>(state.range(0)), 0, state.range(1) != 0);
    constexpr int kFramesPerTurn = 600;
    int64_t periods = 0;
    int frame = 0;
    for (auto _ : state)
    {
        level.Frame((frame / kFramesPerTurn) % 2 == 0 ? kDt : -kDt);
        periods += level.PeriodsMoved();
        ++frame;
    }
    Report(state, periods);
    engine::Engine::Reset();
}

void BM_FrameJumping40Periods(benchmark::State& state)
{
    Level level = BuildLevel(static_cast<int>(state.range(0)));
    // One jump there and back first: the first time an object reaches a direction, the direction makes
    // room for it, once. A run of a few frames (10,000 objects) would otherwise measure mostly that.
    level.Frame(kJumpSeconds);
    level.Frame(-kJumpSeconds);
    level.PeriodsMoved();
    int64_t periods = 0;
    bool forwards = true;
    for (auto _ : state)
    {
        level.Frame(forwards ? kJumpSeconds : -kJumpSeconds);
        periods += level.PeriodsMoved();
        forwards = !forwards;
    }
    Report(state, periods);
    engine::Engine::Reset();
}

// 100 objects on a path of 20 or 2,000 directions, scrubbing at normal speed among the first twenty and
// jumping 8 periods either way: the cost per object should not depend on the count. The same levels
// without objects give what the frame costs without them (the level's own walk over its play-mode list,
// which holds every direction), so that the objects' share can be compared on its own.
void BM_FrameByDirectionCount(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(2));
    Level level = BuildLevel(objects, static_cast<int>(state.range(0)));
    const bool jumping = state.range(1) != 0;
    const int framesPerTurn = static_cast<int>(kFewDirectionsTurnSeconds / kDt);
    int64_t periods = 0;
    int frame = 0;
    for (auto _ : state)
    {
        const bool forwards = jumping ? frame % 2 == 0 : (frame / framesPerTurn) % 2 == 0;
        const float step = jumping ? 8.0f * kPeriodSeconds : kDt;
        level.Frame(forwards ? step : -step);
        periods += level.PeriodsMoved();
        ++frame;
    }
    Report(state, periods);
    if (objects > 0)
        state.counters["per_object_us"] = benchmark::Counter(
            1e-6 * objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}

// The second argument: with colliders on the objects and a live trigger volume.
BENCHMARK(BM_FrameScrubbingAtNormalSpeed)->ArgsProduct({{1, 10, 100}, {0}})->Args({100, 1});
// Repeated, and run interleaved with the others (see main), so that the ratios are taken between medians
// measured under the same load.
constexpr int kDirectionCountRepetitions = 9;
// Set explicitly: interleaved repetitions would otherwise each run for a small share of the default.
constexpr double kDirectionCountMinSeconds = 0.4;
const std::string kRepeats =
    holms::bench::RepeatedRunName(kDirectionCountMinSeconds, kDirectionCountRepetitions);
BENCHMARK(BM_FrameByDirectionCount)
    ->ArgNames({"directions", "jumping", "objects"})
    ->ArgsProduct({{20, 2000}, {0, 1}, {0, 100}})
    ->Repetitions(kDirectionCountRepetitions)
    ->MinTime(kDirectionCountMinSeconds);
BENCHMARK(BM_FrameJumping40Periods)->Arg(1)->Arg(10)->Arg(100);
// 1,000 and 10,000 objects, repeated and interleaved: the cost per object scrubbing, and per period moved
// jumping, should not grow with the count.
constexpr int kScaleRepetitions = 5;
constexpr double kScaleMinSeconds = 0.5;
const std::string kScaleRepeats = holms::bench::RepeatedRunName(kScaleMinSeconds, kScaleRepetitions);
BENCHMARK(BM_FrameScrubbingAtNormalSpeed)
    ->ArgsProduct({{1000, 10000}, {0}})
    ->Repetitions(kScaleRepetitions)
    ->MinTime(kScaleMinSeconds);
BENCHMARK(BM_FrameJumping40Periods)
    ->Arg(1000)
    ->Arg(10000)
    ->Repetitions(kScaleRepetitions)
    ->MinTime(kScaleMinSeconds);

}  // namespace

int main(int argc, char** argv)
{
    return holms::bench::RunWithGoals(
        argc, argv,
        [](holms::bench::GoalReporter& reporter)
        {
            constexpr double kFrameNs = 16.7e6;
            reporter.AddBudgetGoal("100 objects scrubbing at normal speed, of a frame",
                                   "BM_FrameScrubbingAtNormalSpeed/100/0", kFrameNs, 0.25);
            reporter.AddBudgetGoal("100 objects with colliders and a live trigger, scrubbing, of a frame",
                                   "BM_FrameScrubbingAtNormalSpeed/100/1", kFrameNs, 0.5);
            reporter.AddBudgetGoal("100 objects jumping 40 periods a frame, of a frame",
                                   "BM_FrameJumping40Periods/100", kFrameNs, 0.75);
            reporter.AddPerItemGoal("10,000 objects scrubbing: cost per object, against 1,000",
                                    "BM_FrameScrubbingAtNormalSpeed/10000/0" + kScaleRepeats,
                                    "BM_FrameScrubbingAtNormalSpeed/1000/0" + kScaleRepeats, "objects", 1.3);
            reporter.AddPerItemGoal("10,000 objects jumping 40 periods: cost per period, against 1,000",
                                    "BM_FrameJumping40Periods/10000" + kScaleRepeats,
                                    "BM_FrameJumping40Periods/1000" + kScaleRepeats, "periods", 1.3);
            // Not growing with the count: the objects' share of the frame, and the whole frame, which also
            // walks the level's play-mode list (every direction is on it). Within the spread of repeated
            // runs: run with --benchmark_repetitions (the median stands for each).
            for (const char* jumping : {"0", "1"})
            {
                const std::string scrub = std::string(jumping) == "0" ? "scrubbing" : "jumping";
                const std::string many =
                    std::string("BM_FrameByDirectionCount/directions:2000/jumping:") + jumping;
                const std::string few =
                    std::string("BM_FrameByDirectionCount/directions:20/jumping:") + jumping;
                const std::string with = "/objects:100" + kRepeats;
                const std::string without = "/objects:0" + kRepeats;
                reporter.AddNetRatioGoal("100 objects' share, 2,000 directions against 20, " + scrub,
                                         many + with, many + without, few + with, few + without, 1.25);
                reporter.AddRatioGoal("whole frame, 2,000 directions against 20, " + scrub, many + with,
                                      few + with, 1.25);
            }
        },
        holms::bench::Interleaving::On);
}
