// Closing a scene of N root objects, by N. Tearing a scene down used to take each root from the front of
// a vector, so the time grew with the square of the roots: 100,000 roots took 10.6 s. Printed: the time
// per root at each N, which stays flat when the teardown is linear, the goal of 100,000 roots within a
// tenth of a second, and twice the roots taking no more than two and a half times as long.

#include <benchmark/benchmark.h>

#include "bench/GoalReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace
{
void BM_Teardown(benchmark::State& state)
{
    const int roots = static_cast<int>(state.range(0));
    engine::Engine::Reset();
    for (auto _ : state)
    {
        state.PauseTiming();
        const engine::Scene scene = engine::SceneManager::CreateScene("Big");
        for (int i = 0; i < roots; ++i)
            engine::GameObject::Create("Root", scene);
        state.ResumeTiming();
        engine::SceneManager::UnloadSceneNow(scene);
    }
    state.SetItemsProcessed(state.iterations() * roots);
    engine::Engine::Reset();
}

BENCHMARK(BM_Teardown)->Arg(25000)->Arg(50000)->Arg(100000);
}  // namespace

int main(int argc, char** argv)
{
    return holms::bench::RunWithGoals(
        argc, argv,
        [](holms::bench::GoalReporter& reporter)
        {
            reporter.AddBudgetGoal("closing a scene of 100,000 roots, of a second", "BM_Teardown/100000",
                                   1.0e9, 10.0);
            reporter.AddRatioGoal("100,000 roots against 50,000 (linear: 2)", "BM_Teardown/100000",
                                  "BM_Teardown/50000", 2.5);
        });
}
