// Cost of the physics world's fixed step with 100 and 1,000 crates tumbling onto a floor, beside the cost
// of a whole frame of the same scene with the step switched off (the logic frame) and on.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace
{
struct Pile
{
    std::vector<engine::Rigidbody*> crates;

    explicit Pile(int count)
    {
        engine::Engine::Reset();
        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        floor->size = {200.0f, 1.0f, 200.0f};
        floor->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        for (int i = 0; i < count; ++i)
        {
            engine::GameObject* crate = engine::GameObject::Create("Crate");
            crate->AddComponent<engine::BoxCollider>();
            crates.push_back(crate->AddComponent<engine::Rigidbody>());
        }
        Drop();
    }
    ~Pile() { engine::Engine::Reset(); }

    // Columns of crates over the floor, a little turned, so that they fall, collide and tumble.
    void Drop()
    {
        for (size_t i = 0; i < crates.size(); ++i)
        {
            const int column = static_cast<int>(i % 100);
            const int layer = static_cast<int>(i / 100);
            engine::Transform* t = crates[i]->GetTransform();
            t->SetPosition({float(column % 10) * 1.5f - 7.0f, 1.0f + float(layer) * 1.2f,
                            float(column / 10) * 1.5f - 7.0f});
            t->SetEulerAngles({float(i % 7) * 5.0f, float(i % 11) * 9.0f, 0.0f});
            crates[i]->SetVelocity(engine::Vector3(0.0f));
            crates[i]->SetAngularVelocity(engine::Vector3(0.0f));
            crates[i]->WakeUp();
        }
    }
};

constexpr int kStepsPerDrop = 100;

void BM_PhysicsFixedStep(benchmark::State& state)
{
    Pile pile(static_cast<int>(state.range(0)));
    int steps = 0;
    for (auto _ : state)
    {
        if (++steps % kStepsPerDrop == 0)
        {
            state.PauseTiming();
            pile.Drop();
            state.ResumeTiming();
        }
        engine::Physics::Simulate(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsFixedStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RunFrames(benchmark::State& state, bool simulate)
{
    Pile pile(static_cast<int>(state.range(0)));
    engine::Physics::autoSimulation = simulate;
    int frames = 0;
    for (auto _ : state)
    {
        if (++frames % kStepsPerDrop == 0)
        {
            state.PauseTiming();
            pile.Drop();
            state.ResumeTiming();
        }
        // A frame of exactly one fixed step, so that the two benchmarks compare like with like.
        engine::FrameDriver::RunFrame(0.02f);
    }
}

void BM_LogicFrame(benchmark::State& state)
{
    RunFrames(state, false);
}
BENCHMARK(BM_LogicFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPhysics(benchmark::State& state)
{
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithPhysics)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
