// The patterns the game logs, through the engine's composite formatter and through fmt on the same
// values. After the runs a table gives each pattern's ratio to fmt against the goal of 1.2.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "bench/GoalReporter.h"
#include "engine/text/Format.h"

namespace
{
// Runs `make(i)` for i = 0, 1, 2, ...: one line of a pattern, its values changing as a log's would.
template <class Make>
void Lines(benchmark::State& state, const Make& make)
{
    int i = 0;
    for (auto _ : state)
    {
        std::string text = make(i++);
        benchmark::DoNotOptimize(text);
    }
}

const std::string kName = "StageTimeManager";
const std::string kPrefix = "Cell";

float Time(int i)
{
    return 12.3456f + 0.016f * static_cast<float>(i % 1000);
}

// A controller's progress: a name, a fixed-point time, a frame count and a zero-padded time.
void EngineFormat(benchmark::State& state)
{
    Lines(state,
          [](int i) {
              return engine::Format("{0} at {1:N3} s, frame {2} ({3:00.00})", kName, Time(i), 1042 + i,
                                    Time(i));
          });
}
void FmtFormat(benchmark::State& state)
{
    Lines(state,
          [](int i) {
              return fmt::format("{0} at {1:.3f} s, frame {2} ({3:05.2f})", kName, Time(i), 1042 + i,
                                 Time(i));
          });
}

// "[{0}:{1}]", the game's commonest pattern: two floats in their shortest form.
float Value(int i)
{
    return 0.1f + 0.37f * static_cast<float>(i % 4096);
}
void EngineShortestFloat(benchmark::State& state)
{
    Lines(state, [](int i) { return engine::Format("[{0}:{1}]", Value(i), Value(i) * 2.0f); });
}
void FmtShortestFloat(benchmark::State& state)
{
    Lines(state, [](int i) { return fmt::format("[{0}:{1}]", Value(i), Value(i) * 2.0f); });
}

// A cell's name: a text and two whole numbers.
void EngineNameAndNumbers(benchmark::State& state)
{
    Lines(state, [](int i) { return engine::Format("{0} ({1},{2})", kPrefix, i % 97, (i % 97) * 7); });
}
void FmtNameAndNumbers(benchmark::State& state)
{
    Lines(state, [](int i) { return fmt::format("{0} ({1},{2})", kPrefix, i % 97, (i % 97) * 7); });
}

// The device statistics line: five floats in their shortest form among longer text.
constexpr const char* kStatistics = "GetDeviceStatistics() Avg:{0} CPU:{1} GFX:{2} Total:{3} Mem:{4}";
float Score(int i)
{
    return 512.25f + 1.125f * static_cast<float>(i % 1000);
}
void EngineStatistics(benchmark::State& state)
{
    Lines(state,
          [](int i)
          {
              return engine::Format(kStatistics, Score(i), Score(i) * 1.5f, Score(i) * 0.75f, Score(i) * 3.0f,
                                    2048.0f);
          });
}
void FmtStatistics(benchmark::State& state)
{
    Lines(state,
          [](int i)
          {
              return fmt::format(fmt::runtime(kStatistics), Score(i), Score(i) * 1.5f, Score(i) * 0.75f,
                                 Score(i) * 3.0f, 2048.0f);
          });
}

// Two decimals and a hexadecimal colour part.
void EngineFixedAndHex(benchmark::State& state)
{
    Lines(
        state, [](int i)
        { return engine::Format("{0:F2} #{1:X}{2:X}", 3.14159f + 0.25f * (i % 64), i & 15, 15 - (i & 15)); });
}
void FmtFixedAndHex(benchmark::State& state)
{
    Lines(state, [](int i)
          { return fmt::format("{0:.2f} #{1:X}{2:X}", 3.14159f + 0.25f * (i % 64), i & 15, 15 - (i & 15)); });
}

// Each pattern's two sides are measured as repetitions interleaved with the others' (see main), so that
// a ratio is taken between medians measured under the same load.
constexpr int kRepetitions = 15;
// Set explicitly: interleaved repetitions would otherwise each run for a small share of the default.
constexpr double kMinSeconds = 0.2;
const std::string kRepeats = holms::bench::RepeatedRunName(kMinSeconds, kRepetitions);
#define REPEATED_BENCHMARK(function) BENCHMARK(function)->Repetitions(kRepetitions)->MinTime(kMinSeconds)
REPEATED_BENCHMARK(EngineFormat);
REPEATED_BENCHMARK(FmtFormat);
REPEATED_BENCHMARK(EngineShortestFloat);
REPEATED_BENCHMARK(FmtShortestFloat);
REPEATED_BENCHMARK(EngineNameAndNumbers);
REPEATED_BENCHMARK(FmtNameAndNumbers);
REPEATED_BENCHMARK(EngineStatistics);
REPEATED_BENCHMARK(FmtStatistics);
REPEATED_BENCHMARK(EngineFixedAndHex);
REPEATED_BENCHMARK(FmtFixedAndHex);
#undef REPEATED_BENCHMARK

}  // namespace

int main(int argc, char** argv)
{
    return holms::bench::RunWithGoals(
        argc, argv,
        [](holms::bench::GoalReporter& reporter)
        {
            const char* pairs[][3] = {
                {"name, N3, whole number, 00.00", "EngineFormat", "FmtFormat"},
                {"[{0}:{1}] shortest floats", "EngineShortestFloat", "FmtShortestFloat"},
                {"{0} ({1},{2}) name and numbers", "EngineNameAndNumbers", "FmtNameAndNumbers"},
                {"device statistics, five floats", "EngineStatistics", "FmtStatistics"},
                {"F2 and X", "EngineFixedAndHex", "FmtFixedAndHex"},
            };
            for (const auto& pair : pairs)
                reporter.AddRatioGoal(std::string("formatter against fmt: ") + pair[0], pair[1] + kRepeats,
                                      pair[2] + kRepeats, 1.2);
        },
        holms::bench::Interleaving::On);
}
