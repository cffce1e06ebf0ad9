// A shipped level scrubbed along a random path for a long time (1,000,000 frames; HOLMS_SOAK_FRAMES
// sets another count): the heap's peak, the frame cost over the first and the last 10,000 frames, and
// how many digests held a NaN or an infinity (there must be none). tests/app/SoakTest.cpp is the short
// form that runs with the tests.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <malloc.h>
#include <sys/resource.h>

#include "app/StateDigest.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/RandomScrub.h"

namespace
{
int SoakFrames()
{
    const char* text = std::getenv("HOLMS_SOAK_FRAMES");
    const int frames = text ? std::atoi(text) : 1'000'000;
    return frames > 20'000 ? frames : 20'000;
}

void BM_SoakRandomScrub(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int frames = SoakFrames();
    constexpr int kWindow = 10'000;
    for (auto _ : state)
    {
        const holms::test::QuietLevel level("Holm_Lantern", "holms-soak-bench");
        if (!level.control)
        {
            state.SkipWithError("Holm_Lantern does not load");
            return;
        }
        holms::test::TargetTimeControl& control = *level.control;
        std::mt19937 random(7);
        size_t peakHeap = 0;
        int nonFinite = 0;
        double startSeconds = 0.0;
        double endSeconds = 0.0;
        for (int frame = 0; frame < frames; ++frame)
        {
            const Clock::time_point before = Clock::now();
            holms::test::ScrubFrame(
                control, holms::test::NextRandomScrubTime(
                             random, holms::StageTimeManager::GetTime(holms::TimeType::StageTime), 40.0f));
            const double seconds = std::chrono::duration<double>(Clock::now() - before).count();
            if (frame < kWindow)
                startSeconds += seconds;
            else if (frame >= frames - kWindow)
                endSeconds += seconds;
            if (frame % 1000 == 0)
            {
                peakHeap = std::max(peakHeap, static_cast<size_t>(mallinfo2().uordblks));
                nonFinite += holms::app::StateDigest::Take().HasNonFinite() ? 1 : 0;
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["frames"] = frames;
        state.counters["us_per_frame_first_10k"] = startSeconds / kWindow * 1e6;
        state.counters["us_per_frame_last_10k"] = endSeconds / kWindow * 1e6;
        state.counters["peak_heap_MiB"] = static_cast<double>(peakHeap) / (1024.0 * 1024.0);
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        state.counters["digests_with_nan_or_inf"] = nonFinite;
    }
}
BENCHMARK(BM_SoakRandomScrub)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
