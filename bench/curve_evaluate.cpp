// Cost of one AnimationCurve::Evaluate for curves of a few sizes, at times spread over the key span
// and a little beyond it.

#include "engine/curve/AnimationCurve.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
engine::AnimationCurve MakeCurve(int keyCount)
{
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < keyCount; ++i)
    {
        const float time = static_cast<float>(i);
        keys.emplace_back(time, std::sin(time), std::cos(time), std::cos(time));
    }
    return engine::AnimationCurve(std::move(keys));
}

void BM_AnimationCurveEvaluate(benchmark::State& state)
{
    const int keyCount = static_cast<int>(state.range(0));
    const engine::AnimationCurve curve = MakeCurve(keyCount);
    const float span = static_cast<float>(keyCount - 1);
    // A fixed walk over the span with a stride that does not line up with the keys.
    constexpr int kSamples = 1024;
    std::vector<float> times(kSamples);
    for (int i = 0; i < kSamples; ++i)
        times[static_cast<size_t>(i)] =
            -0.05f * span + 1.1f * span * static_cast<float>((i * 389) % kSamples) / kSamples;

    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(curve.Evaluate(times[next]));
        next = (next + 1) & (kSamples - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(2)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
