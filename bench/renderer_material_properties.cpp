// The per-frame cost of renderer material properties: the late check of components whose blend value
// stays put, the same components while an animation moves the value every frame, and writing a list of
// lerp properties into a property block.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace
{
// Two of the benchmarks build a world of components and call DoCentralUpdate on each one directly,
// first with the blend value left alone and then with a new value before each call. The third
// needs no world: it applies the list to a bare property block. All three work on the same four
// properties, two colours and two floats.
std::vector<holms::LerpMaterialBlockProperty> LerpList()
{
    return {holms::LerpMaterialBlockProperty("_Tint", engine::Color::Black(), engine::Color::White()),
            holms::LerpMaterialBlockProperty("_Wet", 0.0f, 1.0f),
            holms::LerpMaterialBlockProperty("_Glow", 0.0f, 4.0f),
            holms::LerpMaterialBlockProperty("_Shadow", engine::Color::Gray(), engine::Color::Red())};
}

// N renderers with a started component each and the central manager; returns the components.
std::vector<holms::RendererMaterialProperties*> BuildWorld(int count)
{
    engine::Engine::Reset();
    engine::GameObject::Create("Central")->AddComponent<holms::CentralUpdateManager>();
    std::vector<holms::RendererMaterialProperties*> components;
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* object = engine::GameObject::Create("Painted");
        // Kept inactive while it is put together, so that the component first becomes active with
        // its renderer and its lerp list in place.
        object->SetActive(false);
        object->AddComponent<engine::MeshRenderer>();
        auto* component = object->AddComponent<holms::RendererMaterialProperties>();
        component->lerpProperties = LerpList();
        object->SetActive(true);
        components.push_back(component);
    }
    // Starts the components before any timing, so the loops measure only the later checks.
    engine::FrameDriver::RunFrame();
    return components;
}

void BM_LateCheckUnchanged(benchmark::State& state)
{
    const auto components = BuildWorld(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // Called without the central manager or a frame around it, so their cost is not in the
        // figure.
        for (holms::RendererMaterialProperties* component : components)
            component->DoCentralUpdate();
        benchmark::ClobberMemory();
    }
    // Counts one item per component checked, which makes the rates for 100 and 1000 comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_LateCheckUnchanged)->Arg(100)->Arg(1000);

void BM_LateCheckAnimated(benchmark::State& state)
{
    const auto components = BuildWorld(static_cast<int>(state.range(0)));
    float value = 0.0f;
    for (auto _ : state)
    {
        // Climbs from 0 in steps of 0.01 and returns to 0 after the first value above 1, so no two
        // passes in a row use the same value.
        value = value > 1.0f ? 0.0f : value + 0.01f;
        for (holms::RendererMaterialProperties* component : components)
        {
            component->_lerpValue = value;
            component->DoCentralUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_LateCheckAnimated)->Arg(100)->Arg(1000);

void BM_ApplyLerpProperties(benchmark::State& state)
{
    std::vector<holms::LerpMaterialBlockProperty> list = LerpList();
    // The IDs are cached ahead of the loop, so that preparing them is not timed with the writes.
    for (holms::LerpMaterialBlockProperty& property : list)
        property = property.WithCachedID();
    // One block serves every pass, which keeps its construction out of the measurement.
    engine::MaterialPropertyBlock block;
    float t = 0.0f;
    for (auto _ : state)
    {
        t = t > 1.0f ? 0.0f : t + 0.01f;
        holms::MaterialBlockPropertyUtils::ApplyProperties(block, list, t);
        benchmark::ClobberMemory();
    }
    // An item here is one property written, so each pass counts as four.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}
BENCHMARK(BM_ApplyLerpProperties);

}  // namespace

BENCHMARK_MAIN();
