#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
enum class ShadowQuality : int32_t
{
    Disable = 0,
    HardOnly = 1,
    All = 2,
};
enum class ShadowResolution : int32_t
{
    Low = 0,
    Medium = 1,
    High = 2,
    VeryHigh = 3,
};
enum class ShadowProjection : int32_t
{
    CloseFit = 0,
    StableFit = 1,
};
enum class AnisotropicFiltering : int32_t
{
    Disable = 0,
    Enable = 1,
    ForceEnable = 2,
};

/// The engine's rendering quality switches that the game reads and writes: the quality levels by name,
/// the current one, the vertical sync count and the anti-aliasing sample count. The stand-in keeps the
/// choices so they can be read back; nothing is rendered differently. Back to the defaults (one level
/// named "Default", vertical sync 1, no anti-aliasing, all shadows at medium resolution over 150 units
/// with stable fit, anisotropic filtering enabled) at `Engine::Reset`.
class QualitySettings
{
public:
    static const std::vector<std::string>& GetNames();
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    /// Out-of-range levels are ignored.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    /// Blanks per frame: 0 off, 1 every blank, 2 every second blank.
    static int GetVSyncCount();
    static void SetVSyncCount(int value);
    /// Multisample count of the back buffer: 0 (off), 2, 4 or 8.
    static int GetAntiAliasing();
    static void SetAntiAliasing(int samples);
    static ShadowQuality GetShadows();
    static void SetShadows(ShadowQuality value);
    static ShadowResolution GetShadowResolution();
    static void SetShadowResolution(ShadowResolution value);
    /// World units from the camera.
    static float GetShadowDistance();
    static void SetShadowDistance(float value);
    static ShadowProjection GetShadowProjection();
    static void SetShadowProjection(ShadowProjection value);
    static AnisotropicFiltering GetAnisotropicFiltering();
    static void SetAnisotropicFiltering(AnisotropicFiltering value);
    /// How many frames the renderer may queue ahead of the display; 2 until set.
    static int GetMaxQueuedFrames();
    static void SetMaxQueuedFrames(int value);
    static void Reset();
};

}  // namespace engine
