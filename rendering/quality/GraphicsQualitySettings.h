#pragma once

#include <cstdint>
#include <string>

namespace holms
{
/// The player's graphics overrides, stored as JSON under the preference "GraphicsQuality". Every value is
/// the number of its setting's enumeration (`GraphicsQuality`, `ShadowLevel`, `AntiAliasing`,
/// `AnisotropicFilteringQuality`, `FrameLimitingOption`, `ReflectionQuality`, `VSync` and a
/// `FixedResScaling` step), -1 when the player has not chosen it.
struct GraphicsQualitySettings
{
    static constexpr int32_t kNotSet = -1;

    /// Any of the eight values is set.
    bool HasCustomSettings() const;
    /// Every one of the eight values back to -1.
    void Clear();
    /// Values outside their enumeration go back to -1; the text names each one, empty when all were
    /// known.
    std::string ResetUnknownValues();

    template <class V>
    void Fields(V& v)
    {
        v("graphicsQuality", graphicsQuality);
        v("shadowLevel", shadowLevel);
        v("antiAliasing", antiAliasing);
        v("anisotropicFiltering", anisotropicFiltering);
        v("frameLimitingOption", frameLimitingOption);
        v("reflections", reflections);
        v("vsync", vsync);
        v("resolutionScaling", resolutionScaling);
        v("hasSetDefaultResolution_v3", hasSetDefaultResolution_v3);
    }

    int32_t graphicsQuality = kNotSet;
    int32_t shadowLevel = kNotSet;
    int32_t antiAliasing = kNotSet;
    int32_t anisotropicFiltering = kNotSet;
    int32_t frameLimitingOption = kNotSet;
    int32_t reflections = kNotSet;
    int32_t vsync = kNotSet;
    int32_t resolutionScaling = kNotSet;
    /// Stored and never read.
    bool hasSetDefaultResolution_v3 = false;
};

}  // namespace holms
