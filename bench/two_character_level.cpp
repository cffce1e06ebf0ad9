// A frame of a shipped level with both characters: the lantern's level (Odile and Cassor walking their
// paths, the lantern, the flower, the vines and the beacon), its clock held by the scrubber. Scrubbing
// at normal speed turns every ten seconds; jumping moves ten stage seconds a frame, forwards and back in
// turn. "budget_percent" is the frame's share of a 16.7 ms frame.

#include <benchmark/benchmark.h>

#include "bench/GoalReporter.h"
#include "tests/support/RandomScrub.h"

namespace
{
constexpr float kDt = 1.0f / 60.0f;

void Run(benchmark::State& state, bool jumping)
{
    const holms::test::QuietLevel level("Holm_Lantern", "holms-two-character-bench");
    if (!level.control)
    {
        state.SkipWithError("Holm_Lantern does not load");
        return;
    }
    holms::test::TargetTimeControl& control = *level.control;
    // Into the level, past the intro's opening.
    float time = 5.0f;
    holms::test::ScrubFrame(control, time);
    int frame = 0;
    for (auto _ : state)
    {
        if (jumping)
            time = frame % 2 == 0 ? 15.0f : 5.0f;
        else
            time += (frame / 600) % 2 == 0 ? kDt : -kDt;
        holms::test::ScrubFrame(control, time);
        ++frame;
    }
    state.counters["budget_percent"] = benchmark::Counter(
        0.0167 / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TwoCharacterLevelScrubbingAtNormalSpeed(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_TwoCharacterLevelScrubbingAtNormalSpeed);

void BM_TwoCharacterLevelJumping(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_TwoCharacterLevelJumping);

}  // namespace

int main(int argc, char** argv)
{
    return holms::bench::RunWithGoals(
        argc, argv,
        [](holms::bench::GoalReporter& reporter)
        {
            // The level-frame goals, held to the shipped level too.
            reporter.AddBudgetGoal("Holm_Lantern scrubbing at normal speed, of a frame",
                                   "BM_TwoCharacterLevelScrubbingAtNormalSpeed", 16.7e6, 0.5);
            reporter.AddBudgetGoal("Holm_Lantern jumping 10 s a frame, of a frame",
                                   "BM_TwoCharacterLevelJumping", 16.7e6, 2.5);
        });
}
