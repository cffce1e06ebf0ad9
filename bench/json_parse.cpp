// Reading JSON text through the engine's reader: an object of many members (a hostile or damaged file
// at its worst) and an array of small records (what content looks like), at growing sizes. The time per
// member should stay flat as the object grows; the library's own reader, for comparison, compares each
// new member's key with every earlier one.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Json.h"

namespace
{
// Built by appending piece by piece: GCC 12 at -O3 reports a false overlap (-Werror=restrict) in a
// chain of string additions.
std::string ObjectOf(int members)
{
    std::string text = "{";
    for (int i = 0; i < members; ++i)
    {
        const std::string number = std::to_string(i);
        text.append(i > 0 ? ",\"" : "\"");
        text.append(number);
        text.append("\":");
        text.append(number);
    }
    text.append("}");
    return text;
}

std::string RecordsOf(int records)
{
    std::string text = "[";
    for (int i = 0; i < records; ++i)
    {
        text.append(i > 0 ? "," : "");
        text.append(R"({"id":)");
        text.append(std::to_string(i));
        text.append(R"(,"name":"Object","position":[1.5,2,3],"active":true})");
    }
    text.append("]");
    return text;
}

void Read(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
    {
        engine::Json value;
        const bool read = engine::ParseJson(text, value);
        benchmark::DoNotOptimize(read);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void EngineReadsAHugeObject(benchmark::State& state)
{
    Read(state, ObjectOf(static_cast<int>(state.range(0))));
}
BENCHMARK(EngineReadsAHugeObject)->RangeMultiplier(10)->Range(1000, 200000)->Complexity();

void EngineReadsRecords(benchmark::State& state)
{
    Read(state, RecordsOf(static_cast<int>(state.range(0))));
}
BENCHMARK(EngineReadsRecords)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// The library's reader, kept to sizes it reads in seconds.
void LibraryReadsAHugeObject(benchmark::State& state)
{
    const std::string text = ObjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        engine::Json value = engine::Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LibraryReadsAHugeObject)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
