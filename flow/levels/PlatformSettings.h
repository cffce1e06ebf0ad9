#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "flow/GameStateManager.h"
#include "foundation/game/GameFlowSignals.h"

namespace holms
{
/// Which platform rules apply: the console quality and frame-rate overrides, and the per-level
/// optimisation flags. This build is a phone build: the platform is `Mobile`, which has no override row,
/// so updates only log that.
class PlatformSettings : public engine::Behaviour
{
public:
    enum class PlatformOverrides : int32_t
    {
        Switch = 0,
        Switch1080 = 1,
        PS4 = 2,
        PS4Pro = 3,
        PS4Pro4K = 4,
        XboxOne = 5,
        XboxOneS = 6,
        XboxOneX = 7,
        Mobile = 8,
        NONE = 9,
    };

    /// Rendering reductions of one level, as a set of flags: NONE (also FULL), NoShadows,
    /// ReducedReflections, NOReflections, Max30FPS. Kept in `GameFlowSignals`, where the renderer reads the
    /// current state's.
    using OptimisationSettings = GameFlowSignals::OptimisationSettings;

    static constexpr int XBOX_ONE_X_RESOLUTION_WIDTH = 2560;
    static constexpr int XBOX_ONE_X_RESOLUTION_HEIGHT = 1440;
    static constexpr int TenEightyP = 2073600;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// `Mobile` in this build.
    static PlatformOverrides GetPlatform() { return PlatformOverrides::Mobile; }
    static bool IsPS4Pro() { return false; }
    /// The main camera's pixels; 0 without one.
    static int GetScreenPixels();
    /// The map's frame-rate cap while in the map state, else 60.
    int StateMaxFrameRate() const { return StateMaxFrameRate(GetPlatform()); }
    int StateMaxFrameRate(PlatformOverrides platform) const;
    /// The current level's flags in a level or snapshot, the overworld map's in the map, else none.
    static OptimisationSettings GetOptimisationSettings(GameStateManager::State state);
    /// Applies the platform's quality level and frame rate (only a warning on a platform without a row).
    void UpdateScreenSizeSettings() { UpdateScreenSizeSettings(GetPlatform()); }
    void UpdateScreenSizeSettings(PlatformOverrides platform);

    template <class V>
    void Fields(V& v)
    {
        v("qualityOverride", qualityOverride);
        v("targetFrameRate", targetFrameRate);
        v("mapMAXFrameRate", mapMAXFrameRate);
    }

    std::array<std::string, 8> qualityOverride{"Switch",   "Switch1080", "PS4",      "PS4Pro",
                                               "PS4Pro4K", "XboxOne",    "XboxOneS", "XboxOneX"};
    std::array<int32_t, 8> targetFrameRate{30, 30, 30, 60, 30, 30, 30, 60};
    std::array<int32_t, 8> mapMAXFrameRate{30, 30, 30, 60, 60, 60, 60, 60};
    bool wasInMap = false;

private:
    void OnStateChanged(GameStateManager::State state);
    bool subscribed = false;
};
ENUM_NAMES(PlatformSettings::PlatformOverrides, Switch, Switch1080, PS4, PS4Pro, PS4Pro4K, XboxOne, XboxOneS,
           XboxOneX, Mobile, NONE)

}  // namespace holms
