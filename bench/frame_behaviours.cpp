// One frame of N behaviours that handle Update, driven by the frame driver, against a plain loop of
// virtual Update calls over the same behaviours. Prints the ratio of the two for each N.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"

namespace
{
// BuildWorld resets the engine and fills it with tickers. BM_Frame then times whole driver frames
// over them, while BM_PlainLoop times direct calls through the base pointer, so both pay for the
// same virtual call and increment. RatioReporter collects their times by N as the runs are
// reported and prints the quotients once the runs are over.
class Ticker : public engine::Behaviour
{
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// N objects with one ticker each, started; returns the tickers.
std::vector<engine::Behaviour*> BuildWorld(int count)
{
    engine::Engine::Reset();
    std::vector<engine::Behaviour*> tickers;
    tickers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        tickers.push_back(engine::GameObject::Create("Ticker")->AddComponent<Ticker>());
    // One frame before any timing, so that starting the new behaviours stays out of the measured
    // loops.
    engine::FrameDriver::RunFrame();
    return tickers;
}

void BM_Frame(benchmark::State& state)
{
    const std::vector<engine::Behaviour*> tickers = BuildWorld(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine::FrameDriver::RunFrame();
    // The cast holds because BuildWorld adds nothing but Tickers, and front() needs N to be at
    // least 1, as the registered arguments are.
    benchmark::DoNotOptimize(static_cast<Ticker*>(tickers.front())->ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}

void BM_PlainLoop(benchmark::State& state)
{
    const std::vector<engine::Behaviour*> tickers = BuildWorld(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        for (engine::Behaviour* ticker : tickers)
            ticker->Update();
        // Makes the compiler treat the counters as observed, so that it cannot fold the increments
        // of several passes into one.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(static_cast<Ticker*>(tickers.front())->ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainLoop)->Arg(1000)->Arg(10000);

// Prints "frame / plain loop" for each N once both have run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            // Aggregates such as a mean, and runs that failed, are no single measurement and would
            // spoil the table.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            // "BM_Frame/1000" is filed under "1000", then "BM_Frame", so both benchmarks of one N
            // meet in one entry. A repeated run replaces the earlier time.
            times[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [count, byName] : times)
        {
            const auto frame = byName.find("BM_Frame");
            const auto plain = byName.find("BM_PlainLoop");
            // A command-line filter may leave out one of the pair, and a zero time cannot be
            // divided by.
            if (frame == byName.end() || plain == byName.end() || plain->second <= 0.0)
                continue;
            std::printf("frame / plain loop of virtual calls, N = %s: %.2fx\n", count.c_str(),
                        frame->second / plain->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
