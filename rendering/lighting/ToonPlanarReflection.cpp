#include "rendering/lighting/ToonPlanarReflection.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/behaviours/EventExtensions.h"
#include "rendering/lighting/SceneLightingController.h"

namespace holms
{
void ToonPlanarReflection::Start()
{
    ApplyQuality(reflectionsEnabled());
    toggled =
        OnToggleReflections.Subscribe(this, [this](ReflectionQuality quality) { ApplyQuality(quality); });
    if (skyboxMaterial)
        return;
    if (const SceneLightingController* lighting = SceneLightingController::instance())
    {
        const SceneLightingSettings* settings = lighting->settings();
        if (settings && settings->skybox_reflectionOverride)
            skyboxMaterial = settings->skybox_reflectionOverride;
    }
}

void ToonPlanarReflection::OnDestroy()
{
    toggled = {};
}

ToonPlanarReflection::ReflectionQuality ToonPlanarReflection::reflectionsEnabled()
{
    return static_cast<ReflectionQuality>(engine::PlayerPrefs::GetInt(kReflectionsEnabledKey, 0));
}

void ToonPlanarReflection::reflectionsEnabled(ReflectionQuality quality)
{
    // The quality is applied at every start; storing an unchanged value would only mark the store as
    // changed and have it written out again (a fresh install would gain a file without any choice made).
    if (reflectionsEnabled() != quality)
        engine::PlayerPrefs::SetInt(kReflectionsEnabledKey, static_cast<int32_t>(quality));
    EventExtensions::CallSafe(OnToggleReflections, quality);
}

void ToonPlanarReflection::ApplyQuality(ReflectionQuality quality)
{
    SetEnabled(quality != ReflectionQuality::OFF);
    if (qualityLayers.empty())
    {
        reflectLayers = 0;
        return;
    }
    const int index = std::clamp(static_cast<int>(quality), 0, static_cast<int>(qualityLayers.size()) - 1);
    reflectLayers = qualityLayers[static_cast<size_t>(index)];
}

}  // namespace holms
