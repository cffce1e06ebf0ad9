#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/math/MathTypes.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/routine/Routine.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/game/GameFlowSignals.h"
#include "rendering/quality/AndroidQualitySetting.h"
#include "rendering/quality/FixedResScaling.h"
#include "rendering/quality/GraphicsQualityEnums.h"
#include "rendering/quality/GraphicsQualitySettings.h"
#include "rendering/quality/MobileQualitySetting.h"

namespace holms
{
/// Chooses how expensive the picture may be and applies it to the renderer. The device tier (chosen by
/// the player, else by the device's performance scores) names a quality level, whose default row gives
/// shadows, anti-aliasing, anisotropic filtering, frame limit and reflections; the player's overrides
/// (preference "GraphicsQuality", JSON) win over the row. Without overrides the level being played may
/// lower shadows, reflections and the frame rate. Every change raises `OnQualityLevelChanged`.
///
/// Each "current" value below is the player's override when set, else the default row's.
class GraphicsQualityManager : public SingletonBehaviour<GraphicsQualityManager>
{
public:
    static constexpr float LOW_SHADOW_DISTANCE = 50.0f;
    static constexpr float STANDARD_SHADOW_DISTANCE = 100.0f;
    static constexpr int DefaultDPI = 120;
    static constexpr bool ForceAntiAliasingOnPreloader = true;
    static constexpr int QUALITY_NOT_SET = -1;
    static constexpr const char* AndroidQualityIndexSaveKey = "AndroidQualityIndex";
    static constexpr const char* GraphicsQualitySaveKey = "GraphicsQuality";
    /// Where an unreadable "GraphicsQuality" text is kept, so a later save does not lose it.
    static constexpr const char* UnreadableGraphicsQualityKey = "GraphicsQuality.unreadable";

    /// Registers, reads the overrides, chooses the tier and applies everything; follows the game state
    /// and the first loading screen; switches the sustained-performance mode on when asked.
    void Awake() override;
    void OnDestroy() override;

    /// The preference "AndroidQualityIndex", or the automatic tier when it is -1 or absent.
    int GetAndroidQualityIndex();
    /// Stores the tier, clears every override, applies everything, saves and raises the event.
    void SetAndroidQualityIndex(int index);
    /// The highest tier (from the last down to 1) whose three minima the device meets; 0 when none does.
    /// Scores the device first when it has no average score yet.
    int AndroidGetDefaultQualityIndex();
    /// The current tier (index clamped to the table); null while the table is empty.
    AndroidQualitySetting* GetAndroidMobileQualitySetting();
    /// The current tier's settings; the defaults of `MobileQualitySetting` while the table is empty.
    MobileQualitySetting GetMobileQualitySettings();
    /// The override's quality level when set, else the tier's.
    GraphicsQuality GetAndroidQualitySetting();
    GraphicsQuality GetGraphicsQuality() { return GetAndroidQualitySetting(); }
    /// Nothing when equal to the override; else clears every override, stores the level, applies
    /// everything, saves and raises the event.
    void SetGraphicsQuality(GraphicsQuality value);

    ShadowLevel GetShadowLevel();
    AntiAliasing GetAntiAliasing();
    AnisotropicFilteringQuality GetAnisotropicFiltering();
    FrameLimitingOption GetFrameLimitingOption();
    ReflectionQuality GetReflections();
    /// The override's resolution step when set, else the tier's.
    FixedResScaling GetScreenResolutionScaling();
    FixedResScaling GetDefaultResolutionScaling();
    /// Each: nothing when equal to the stored override; else stores it, applies that one setting, saves
    /// and raises the event.
    void SetShadowLevel(ShadowLevel value);
    void SetAntiAliasing(AntiAliasing value);
    void SetAnisotropicFiltering(AnisotropicFilteringQuality value);
    void SetFrameLimitingOption(FrameLimitingOption value);
    void SetReflections(ReflectionQuality value);
    void SetScreenResolutionScaling(FixedResScaling value);

    bool GetShadowsEnabled() { return GetShadowLevel() != ShadowLevel::Off; }
    /// Off: shadows `Off`. On: the default row's level, `Medium` when the row says `Off` or nothing.
    void SetShadowsEnabled(bool value);
    bool GetReflectionsEnabled() { return GetReflections() != ReflectionQuality::Off; }
    /// Off: reflections `Off`. On: the default row's, `Reduced` when the row says `Off` or nothing.
    void SetReflectionsEnabled(bool value);
    /// Vertical sync is not applied on this platform.
    VSync GetVSync() const { return VSync::DontSync; }
    void SetVSync(VSync /*value*/) {}
    bool GetSustainedPerformanceMode() const { return useSustainedPerformanceMode; }
    /// Stores the flag (not saved) and switches the device's mode.
    void SetSustainedPerformanceMode(bool value);

    bool HasCustomSettings() const { return settings.HasCustomSettings(); }
    bool CanApplyHolmOptimisations() const { return !HasCustomSettings(); }
    /// Back to the automatic tier, every override cleared.
    void ResetCustomSettings() { SetAndroidQualityIndex(QUALITY_NOT_SET); }
    /// The current quality level's row of `mobileQualityLevels`; a row of -1 (reported once) when the
    /// table lacks it.
    const GraphicsQualitySettings& defaultSettings();

    /// Shadows, anti-aliasing, anisotropic filtering, frame limit, reflections, resolution, the
    /// characters' switches, the effects mask, then the level optimisations.
    void ApplyGraphicsQuality();
    /// Without overrides: the level's flags lower shadows, the frame limit and the reflections.
    void ApplyHolmOptimisations();
    /// Each takes a setting's number, -1 meaning the default row's value.
    void ApplyShadows(int value);
    void ApplyAntiAliasing(int value);
    void ApplyAnisotropicFiltering(int value);
    void ApplyFrameLimit(int value);
    void ApplyReflections(int value);
    void ApplyResolution(int value);
    /// Writes the overrides to "GraphicsQuality" and flushes the preference store.
    void Save();

    /// Raised after every change of a setting or tier.
    static inline engine::Event<> OnQualityLevelChanged;

    template <class V>
    void Fields(V& v)
    {
        v("defaultQuality", defaultQuality);
        v("qualitySettings", qualitySettings);
        v("unknownIPhone", unknownIPhone);
        v("unknownIPod", unknownIPod);
        v("unknownIPad", unknownIPad);
        v("mobileQualityLevels", mobileQualityLevels);
        v("DeviceRatingLOW", DeviceRatingLOW);
        v("DeviceRatingHIGH", DeviceRatingHIGH);
        v("useSustainedPerformanceMode", useSustainedPerformanceMode);
        v("androidQualitySettings", androidQualitySettings);
        v("deviceRating", deviceRating);
    }

    /// The player's overrides, read when the manager is created.
    GraphicsQualitySettings settings;
    /// The current level's flags.
    GameFlowSignals::OptimisationSettings optimisationSettings = GameFlowSignals::OptimisationSettings::NONE;
    /// Another platform's device tables: kept, not read in this build.
    std::vector<GraphicsQualitySettings> defaultQuality;
    std::vector<MobileQualitySetting> qualitySettings;
    MobileQualitySetting unknownIPhone;
    MobileQualitySetting unknownIPod;
    MobileQualitySetting unknownIPad;
    /// The default row of each quality level, by the level's number.
    std::vector<GraphicsQualitySettings> mobileQualityLevels;
    /// Not read in this build.
    float DeviceRatingLOW = 10.0f;
    float DeviceRatingHIGH = 13.0f;
    bool useSustainedPerformanceMode = true;
    /// The device tiers; tier 0 is the fallback.
    std::vector<AndroidQualitySetting> androidQualitySettings;
    /// Runs the detection; taken (or added) on this object when unset.
    engine::Ref<engine::DevicePerformanceRating> deviceRating;
    /// Anti-aliasing is held at 2x until the first loading screen starts.
    bool _hasPassedPreloaderScene = false;

    /// Turns a resolution step into a screen size that keeps the native display's aspect ratio and sets
    /// it on a frame whose reported orientation agrees with the screen's shape. The native edges are
    /// read from the display once (a world reset forgets them), so repeated steps never compound.
    class ScreenRes
    {
    public:
        /// Reads the native edges from the display when they are not known yet.
        static void InitDefaults();
        static int NativeScreenShortEdge() { return defaultScreenShortEdge; }
        static int NativeScreenLongEdge() { return defaultScreenLongEdge; }
        /// The native size turned the way the screen is now (long edge across when wider than high);
        /// the current screen size while the native edges are unknown. Does not read them.
        static engine::Vector2 NativeScreenSize();

        /// Lines of the step's short edge; an unknown step is reported and gives 1080.
        static int GetShortEdge(FixedResScaling step);
        static FixedResScaling GetFixedRes(FixedResScaling step) { return step; }
        /// min(1, the step's short edge / shortEdge).
        static float ScaleResolutionForAndroid(int shortEdge, FixedResScaling step);
        /// The step is no more than 10 lines above the native short edge.
        static bool IsResolutionSupported(FixedResScaling step);
        /// The other platforms' scale factor of a step number, clamped to the eight steps.
        static float GetMultiplier(ScreenResScaling step);

        /// Scales the native size to the step (at most 99 %) and sets it, full screen, on the first
        /// frame on which that is safe, through a task on the shared task runner. A new request replaces
        /// a waiting one.
        static void SetScale(FixedResScaling step);
        /// The reported orientation agrees with the screen's shape (a square screen always does).
        static bool IsSafeToChangeResolution();
        /// Full screen at longEdge × shortEdge in landscape, shortEdge × longEdge otherwise.
        static void SafeSetRes(int longEdge, int shortEdge);
        /// Stops the waiting resolution task, if any.
        static void KillWaitingRoutine();

        static inline int defaultScreenLongEdge = 0;
        static inline int defaultScreenShortEdge = 0;
        static inline engine::RoutineHandle waitForSafeFrameToSetResolution;
    };

private:
    void LoadSettings();
    /// Takes the new state's rendering reductions, as the flow set them with the state, and applies them.
    void OnStateChanged();
    void OnLoadSceneStarted();
    /// Nothing when equal to the stored override; else stores it, applies it, saves and raises the event.
    void SetOverride(int32_t& stored, int32_t value, void (GraphicsQualityManager::*apply)(int));
    /// Saves and raises the change event.
    void Changed();
    bool HasOptimisation(GameFlowSignals::OptimisationSettings flag) const;

    engine::Subscription stateChanged;
    engine::Subscription loadSceneStarted;
    bool reportedMissingRow = false;
};

}  // namespace holms
