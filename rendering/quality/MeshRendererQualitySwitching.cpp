/*
 * Copies the switched-on overrides of a component onto its renderer. Awake leads to ApplySettings,
 * which gets the target from GetRenderer and hands it to the settings; the static lookups query
 * the loaded scenes again on each call.
 */
#include "rendering/quality/MeshRendererQualitySwitching.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/MeshRenderer.h"

namespace holms
{
void MeshRendererQualitySwitching::Settings::ApplySettingsTo(engine::Renderer& target) const
{
    // The renderer's old value is not kept, so turning a switch off later and applying again does
    // not bring it back.
    if (overrideShadowRecieving)
        target.receiveShadows = receiveShadows;
    if (overrideShadowCasting)
        target.shadowCastingMode = shadowCastingMode;
    if (overrideMotionVectors)
        target.motionVectorGenerationMode = motionVectorGenerationMode;
    if (overrideLightProbes)
        target.lightProbeUsage = lightProbeUsage;
    if (overrideReflection)
        target.reflectionProbeUsage = reflectionProbeUsage;
}

void MeshRendererQualitySwitching::ApplySettings()
{
    if (engine::Renderer* target = GetRenderer())
        androidSettings.ApplySettingsTo(*target);
}

engine::Renderer* MeshRendererQualitySwitching::GetRenderer()
{
    // A reference that is already set wins; the search runs just while it is empty.
    if (!renderer)
        renderer = GetComponent<engine::MeshRenderer>();
    return renderer.Get();
}

MeshRendererQualitySwitching* MeshRendererQualitySwitching::First()
{
    const std::vector<MeshRendererQualitySwitching*> all = All();
    return all.empty() ? nullptr : all.front();
}

std::vector<MeshRendererQualitySwitching*> MeshRendererQualitySwitching::All()
{
    return engine::FindComponentsInLoadedScenes<MeshRendererQualitySwitching>();
}

}  // namespace holms
