/*
 * Lays the scene lighting's material values beneath the component's own. A full write applies the
 * scene's global properties, then those the colour group holds for the object's tag, then the base
 * class's fixed and lerp properties, so the most specific value wins. When the lighting controller
 * announces a change, a shorter path writes just the announced values and skips keys the component
 * sets itself. `Start` joins that announcement and `OnDestroy` leaves it.
 */
#include "rendering/materials/RendererMaterialPropsWithGlobals.h"

#include "foundation/collections/ListComparisons.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"

namespace holms
{
namespace
{
const std::vector<MaterialBlockProperty>* PropertiesOf(const RendererMaterialPropertyData* data)
{
    // Passing null through lets callers test for the asset and fetch its list in one `if`.
    return data ? &data->properties : nullptr;
}

std::int32_t HashOf(const std::vector<MaterialBlockProperty>& properties)
{
    return ListUtils::GetListHash(properties, [](const MaterialBlockProperty& p) { return p.GetHashCode(); });
}
}  // namespace

SceneLightingController* RendererMaterialPropsWithGlobals::sceneLightingController() const
{
    return _sceneLightingController.Get();
}

void RendererMaterialPropsWithGlobals::SetSceneLightingController(SceneLightingController* controller)
{
    // Swaps the reference only; the block keeps its values until the next write. `Start` replaces
    // whatever was set before it.
    _sceneLightingController = controller;
}

void RendererMaterialPropsWithGlobals::Start()
{
    // Must precede the base `Start`, whose first full write reaches `GetAllProperties` below and
    // reads the scene values through this reference.
    _sceneLightingController = SceneLightingController::instance();
    SceneLightingController::OnSceneLightingMaterialsPropertiesChanged.Add(
        this, &RendererMaterialPropsWithGlobals::HandleLightingMaterialsChanged);
    listening = true;
    RendererMaterialProperties::Start();
}

void RendererMaterialPropsWithGlobals::OnDestroy()
{
    RendererMaterialProperties::OnDestroy();
    // An object destroyed before its start has joined nothing, so there is nothing to remove.
    if (listening)
        SceneLightingController::OnSceneLightingMaterialsPropertiesChanged.Remove(
            this, &RendererMaterialPropsWithGlobals::HandleLightingMaterialsChanged);
    listening = false;
}

void RendererMaterialPropsWithGlobals::GetAllProperties(engine::MaterialPropertyBlock* block)
{
    if (!block)
        return;
    const SceneLightingController* controller = _sceneLightingController.Get();
    // Without a controller or settings, `state` is null and the write falls back to the
    // component's own properties.
    const SceneLightingSettings* state = controller ? controller->settings() : nullptr;
    if (useGlobalProperties && state)
    {
        if (const auto* global = PropertiesOf(state->globalMaterialProperties.Get()))
            MaterialBlockPropertyUtils::ApplyProperties(*block,
                                                        std::span<const MaterialBlockProperty>(*global));
        if (const VertexPaintColourGroup* group = state->colourGroup.Get())
        {
            if (const auto* tagged = PropertiesOf(group->GetMaterialProperties(GetTag())))
                MaterialBlockPropertyUtils::ApplyProperties(*block,
                                                            std::span<const MaterialBlockProperty>(*tagged));
        }
    }
    // Has to come last: if the scene gives a key 0.2 and the component gives it 0.8, the block
    // ends with 0.8.
    RendererMaterialProperties::GetAllProperties(block);
}

void RendererMaterialPropsWithGlobals::HandleLightingMaterialsChanged(
    RendererMaterialPropertyData* globalMaterialProperties, VertexPaintColourGroup* colourGroup)
{
    // The tag is read at the first announcement and reused for later ones, while full writes ask
    // `GetTag()` each time.
    if (!tagTaken)
    {
        myTag = GetTag();
        tagTaken = true;
    }
    if (!propertyBlock || !useGlobalProperties)
        return;
    // Built once, so later announcements do not copy the keys again; it holds the keys present at
    // that moment.
    if (!exclusionsBuilt)
    {
        for (const MaterialBlockProperty& property : properties)
            exclusions.push_back(property.key());
        for (const LerpMaterialBlockProperty& property : lerpProperties)
            exclusions.push_back(property.Key());
        exclusionsBuilt = true;
    }
    // The component's own values are already in the block from the last full write, so skipping
    // their keys keeps them on top. Global values go before tagged ones, in the same order as a
    // full write.
    if (const auto* global = PropertiesOf(globalMaterialProperties))
        FastApply(*propertyBlock, *global, exclusions);
    if (colourGroup)
    {
        if (const auto* tagged = PropertiesOf(colourGroup->GetMaterialProperties(myTag)))
            FastApply(*propertyBlock, *tagged, exclusions);
    }
    HandBlockToRenderer();
}

void RendererMaterialPropsWithGlobals::FastApply(engine::MaterialPropertyBlock& block,
                                                 std::span<const MaterialBlockProperty> properties,
                                                 const std::vector<std::string>& exclusions)
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (!Exclude(exclusions, property.key()))
            MaterialBlockPropertyUtils::ApplyProperties(block, property);
    }
}

bool RendererMaterialPropsWithGlobals::Exclude(const std::vector<std::string>& exclusions,
                                               std::string_view key)
{
    // Walks from the back, so lerp keys, which were added last, are tested first; the answer does
    // not depend on the direction.
    for (auto it = exclusions.rbegin(); it != exclusions.rend(); ++it)
    {
        if (*it == key)
            return true;
    }
    return false;
}

std::int32_t RendererMaterialPropsWithGlobals::GetHashCode() const
{
    // Multiplying by 32 frees the low bits for the flag: a base hash of 3 gives 96, or 97 with
    // global properties on. Unsigned arithmetic lets large hashes wrap, where signed overflow
    // would be undefined.
    std::uint32_t h =
        static_cast<std::uint32_t>(engine::Object::GetHashCode()) * 32u + (useGlobalProperties ? 1u : 0u);
    const SceneLightingController* controller = _sceneLightingController.Get();
    const SceneLightingSettings* state = controller ? controller->settings() : nullptr;
    // Mixes in the same scene lists, in the same order, as `GetAllProperties` applies. With 97 so
    // far and a list hash of 5, the result is 97 * 31 + 5 = 3012. Keep the two methods in step, or
    // a change of source would not show in the hash.
    if (useGlobalProperties && state)
    {
        if (const auto* global = PropertiesOf(state->globalMaterialProperties.Get()))
            h = h * 31u + static_cast<std::uint32_t>(HashOf(*global));
        if (const VertexPaintColourGroup* group = state->colourGroup.Get())
        {
            if (const auto* tagged = PropertiesOf(group->GetMaterialProperties(GetTag())))
                h = h * 31u + static_cast<std::uint32_t>(HashOf(*tagged));
        }
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace holms
