// A photo of the largest size a phone's camera texture takes, encoded as the game saves it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/render/JpegEncoder.h"

namespace
{
void EncodePhoto(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    std::vector<uint8_t> rgb(static_cast<size_t>(side) * static_cast<size_t>(side) * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>((i * 7) / 3 % 251);
    for (auto _ : state)
    {
        std::vector<uint8_t> file = engine::JpegEncoder::Encode(rgb, side, side);
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(EncodePhoto)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
