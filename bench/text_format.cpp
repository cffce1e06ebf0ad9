// A typical log line through the engine's composite formatter, against fmt on the same values.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "engine/text/Format.h"

namespace
{
void EngineFormat(benchmark::State& state)
{
    const std::string name = "StageTimeManager";
    float time = 12.3456f;
    int frame = 1042;
    for (auto _ : state)
    {
        std::string text = engine::Format("{0} at {1:N3} s, frame {2} ({3:00.00})", name, time, frame, time);
        benchmark::DoNotOptimize(text);
        time += 0.016f;
        ++frame;
    }
}
BENCHMARK(EngineFormat);

void FmtFormat(benchmark::State& state)
{
    const std::string name = "StageTimeManager";
    float time = 12.3456f;
    int frame = 1042;
    for (auto _ : state)
    {
        std::string text = fmt::format("{0} at {1:.3f} s, frame {2} ({3:05.2f})", name, time, frame, time);
        benchmark::DoNotOptimize(text);
        time += 0.016f;
        ++frame;
    }
}
BENCHMARK(FmtFormat);

void EngineShortestFloat(benchmark::State& state)
{
    float value = 0.1f;
    for (auto _ : state)
    {
        std::string text = engine::Format("[{0}:{1}]", value, value * 2.0f);
        benchmark::DoNotOptimize(text);
        value += 0.37f;
    }
}
BENCHMARK(EngineShortestFloat);

}  // namespace

BENCHMARK_MAIN();
