/*
 * Resolves each picture setting from the player's override, the quality level's default row or the
 * device tier, and pushes the result into the renderer. Awake loads the stored overrides and
 * applies the lot; later a setter stores one override, applies it, saves and notifies listeners.
 * Game state changes bring flags that can lower shadows, reflections and frame rate, but these are
 * applied on top of the defaults and skipped once the player has custom settings. Resolution takes
 * a separate path: a size is worked out from the remembered native edges and set by a routine that
 * may wait for the screen's orientation to settle.
 */
#include "rendering/quality/GraphicsQualityManager.h"

#include <algorithm>
#include <array>

#include "engine/content/FieldErrors.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "platform/DeviceUtils.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/lighting/ToonPlanarReflection.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
using ScreenRes = GraphicsQualityManager::ScreenRes;

// Upper limit on the scale factor in SetScale, so a step at or above native still renders slightly
// smaller: 2400 by 1080 becomes 2376 by 1069.
constexpr float kMostOfNative = 0.99f;
// Lets a display slightly short of a step still offer it: with 1072 native lines the 1080 step
// passes, because the limit is 1082.
constexpr int kSupportedSlackLines = 10;
constexpr int kFallbackShortEdge = 1080;
// Indexed by the number of the resolution step, which is also what the override stores, so
// reordering the entries would change the meaning of saved settings.
constexpr std::array<int, 8> kShortEdges = {1440, 1152, 1080, 960, 720, 540, 480, 360};
// Each factor is the entry of kShortEdges at the same index divided by 1440, for example 1080 /
// 1440 = 0.75, so the two tables have to change together.
constexpr std::array<float, 8> kMultipliers = {1.0f, 0.8f,   0.75f,      0.6666667f,
                                               0.5f, 0.375f, 0.3333333f, 0.25f};

// The edges and the routine handle are static and would otherwise outlive a reset; with the edges
// back at 0, InitDefaults reads the display again.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        ScreenRes::defaultScreenLongEdge = 0;
        ScreenRes::defaultScreenShortEdge = 0;
        ScreenRes::waitForSafeFrameToSetResolution = {};
    });

/// An orientation that tells nothing never changes to agree with the screen, so waiting for it would
/// never end.
bool OrientationUnreported()
{
    const engine::ScreenOrientation orientation = engine::Screen::GetOrientation();
    return orientation == engine::ScreenOrientation::Unknown ||
           orientation == engine::ScreenOrientation::AutoRotation;
}

using engine::QualitySettings;
using engine::ShadowProjection;
using engine::ShadowQuality;
using engine::ShadowResolution;

// The level is the key that ApplyShadows looks up; the other three fields are handed to
// QualitySettings as they stand.
struct ShadowRow
{
    ShadowLevel level;
    ShadowResolution resolution;
    float distance;
    ShadowProjection projection;
};

// Low and Medium differ in distance alone, 50 against 100. Off needs no row because ApplyShadows
// returns before the lookup.
constexpr std::array<ShadowRow, 4> kShadowRows{{
    {ShadowLevel::Low, ShadowResolution::Medium, GraphicsQualityManager::LOW_SHADOW_DISTANCE,
     ShadowProjection::CloseFit},
    {ShadowLevel::Medium, ShadowResolution::Medium, GraphicsQualityManager::STANDARD_SHADOW_DISTANCE,
     ShadowProjection::CloseFit},
    {ShadowLevel::High, ShadowResolution::High, GraphicsQualityManager::STANDARD_SHADOW_DISTANCE,
     ShadowProjection::CloseFit},
    {ShadowLevel::VeryHigh, ShadowResolution::VeryHigh, GraphicsQualityManager::STANDARD_SHADOW_DISTANCE,
     ShadowProjection::CloseFit},
}};
// Used for a number no row matches, such as -1 when the quality level has no default row. Shadows
// then stay on, in their cheapest form.
constexpr ShadowRow kOtherShadowRow{ShadowLevel::NotSet, ShadowResolution::Low,
                                    GraphicsQualityManager::LOW_SHADOW_DISTANCE, ShadowProjection::StableFit};

// True when each bit of the flag is present: a value of 3 contains DisableIK because 3 & 1 is 1. A
// flag of 0 is contained in every value.
bool HasFlag(MobileOptimization value, MobileOptimization flag)
{
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// The condition is tested again on each frame, so the routine ends when the orientation fits the
// screen's shape or when the orientation stops being reported.
engine::Routine WaitForSafeFrame(int longEdge, int shortEdge)
{
    while (!ScreenRes::IsSafeToChangeResolution() && !OrientationUnreported())
    {
        engine::LogMessage(engine::Format("{0}.SetRes({1}•{2}):{3}", engine::Time::GetFrameCount(), longEdge,
                                          shortEdge, engine::EnumToName(engine::Screen::GetOrientation())));
        co_await engine::NextFrame{};
    }
    // The edges were fixed when the request was made, but which one goes across is decided here,
    // so a rotation during the wait is taken into account.
    ScreenRes::SafeSetRes(longEdge, shortEdge);
    // Forgets this routine as it finishes, so that a later request does not try to end a task that
    // is already over.
    ScreenRes::waitForSafeFrameToSetResolution = {};
}
}  // namespace

// --- The manager -------------------------------------------------------------------------------------

void GraphicsQualityManager::Awake()
{
    SingletonBehaviour<GraphicsQualityManager>::Awake();
    // The base class settles which object is the instance. A second manager stops here, before it
    // can load settings or change the shared renderer state.
    if (instance() != this)
        return;
    // Has to precede the first apply, because ApplyFrameLimit and ApplyHolmOptimisations read
    // these flags.
    optimisationSettings = GameFlowSignals::OptimisationSettings::NONE;
    LoadSettings();
    GetGraphicsQuality();
    ApplyGraphicsQuality();
    // Subscribing comes after the first apply, so both handlers work with loaded settings.
    stateChanged =
        GameFlowSignals::OnStateChanged.Subscribe(this, [this](GameFlowSignals::State) { OnStateChanged(); });
    loadSceneStarted = GameFlowSignals::OnLoadSceneStarted.Subscribe(this, [this] { OnLoadSceneStarted(); });
    if (useSustainedPerformanceMode)
        SetSustainedPerformanceMode(true);
}

void GraphicsQualityManager::OnDestroy()
{
    // The callbacks capture this object, so the subscriptions are given up before the base class
    // tears it down.
    stateChanged = {};
    loadSceneStarted = {};
    SingletonBehaviour<GraphicsQualityManager>::OnDestroy();
}

void GraphicsQualityManager::LoadSettings()
{
    // The JSON is written over this object, so it starts from defaults and a field absent from the
    // text keeps its default.
    settings = GraphicsQualitySettings{};
    const std::string text = engine::PlayerPrefs::GetString(GraphicsQualitySaveKey, "");
    std::string error;
    engine::FieldErrors fieldErrors;
    std::string problem;
    if (!engine::FromJsonOverwrite(text, settings, &error, &fieldErrors))
    {
        // A failed parse may have filled in some fields already; starting afresh avoids a mixture
        // of stored and default values.
        settings = GraphicsQualitySettings{};
        problem = error;
    }
    else
    {
        // The text was parsed but single fields could not be used. The readable fields are kept,
        // and the problem is still recorded below.
        if (!fieldErrors.Empty())
            problem = fieldErrors.ToString();
        // A number can be well formed and still name no known option. Such values are reset, and
        // their description is joined to earlier field errors with a semicolon.
        if (const std::string unknown = settings.ResetUnknownValues(); !unknown.empty())
            problem += (problem.empty() ? "" : "; ") + engine::Format("unknown values: {0}", unknown);
    }
    if (problem.empty())
        return;
    // The text stays where it was until the player changes a setting; the copy keeps it after that.
    engine::PlayerPrefs::SetString(UnreadableGraphicsQualityKey, text);
    engine::LogError(engine::Format("The stored graphics settings \"{0}\" cannot be used ({1}); the defaults "
                                    "are used for what they lack, and the text is kept under \"{2}\"",
                                    text, problem, UnreadableGraphicsQualityKey),
                     this);
}

int GraphicsQualityManager::GetAndroidQualityIndex()
{
    // The automatic tier is worked out on each call and not written back, so the preference keeps
    // telling a player's choice from a default. The index is returned unclamped;
    // GetAndroidMobileQualitySetting limits it.
    const int index = engine::PlayerPrefs::GetInt(AndroidQualityIndexSaveKey, QUALITY_NOT_SET);
    return index == QUALITY_NOT_SET ? AndroidGetDefaultQualityIndex() : index;
}

void GraphicsQualityManager::SetAndroidQualityIndex(int index)
{
    // Written before the apply because ApplyGraphicsQuality finds the tier by reading this
    // preference. An index of -1 returns to the automatic tier.
    engine::PlayerPrefs::SetInt(AndroidQualityIndexSaveKey, index);
    // Overrides win over the tier, so any left in place would hide parts of the new choice.
    settings.Clear();
    ApplyGraphicsQuality();
    Changed();
}

int GraphicsQualityManager::AndroidGetDefaultQualityIndex()
{
    // An average of zero or less is taken as not yet rated. The detection then runs first, and the
    // scores are read straight after it in the same call.
    if (engine::DevicePerformanceRating::GetAverageScore() <= 0.0f)
    {
        if (!deviceRating)
        {
            engine::DevicePerformanceRating* found = GetComponent<engine::DevicePerformanceRating>();
            deviceRating = found ? found : GetGameObject()->AddComponent<engine::DevicePerformanceRating>();
        }
        deviceRating->RunDetection();
    }
    const engine::DevicePerformanceRating::Scores& scores = engine::DevicePerformanceRating::GetScores();
    // Expects the table to run from the weakest tier to the strongest. With four tiers, a device
    // that misses the GPU minimum of tier 3 but meets all three minima of tier 2 gets 2. Tier 0 is
    // not tested, and an empty table skips the loop, so both end in 0.
    for (int i = static_cast<int>(androidQualitySettings.size()) - 1; i >= 1; --i)
    {
        const AndroidQualitySetting& tier = androidQualitySettings[static_cast<size_t>(i)];
        if (scores.average >= tier.deviceRating && scores.cpu >= tier.minCPU && scores.gpu >= tier.minGPU)
            return i;
    }
    return 0;
}

AndroidQualitySetting* GraphicsQualityManager::GetAndroidMobileQualitySetting()
{
    // This check must stay ahead of the clamp: with an empty table the upper bound would be -1,
    // below the lower bound, which std::clamp does not allow.
    if (androidQualitySettings.empty())
        return nullptr;
    // A stored index may not fit the present table: 7 with four tiers becomes 3, and a negative
    // one becomes 0.
    const int index =
        std::clamp(GetAndroidQualityIndex(), 0, static_cast<int>(androidQualitySettings.size()) - 1);
    return &androidQualitySettings[static_cast<size_t>(index)];
}

MobileQualitySetting GraphicsQualityManager::GetMobileQualitySettings()
{
    AndroidQualitySetting* tier = GetAndroidMobileQualitySetting();
    return tier ? tier->Quality() : MobileQualitySetting{};
}

GraphicsQuality GraphicsQualityManager::GetAndroidQualitySetting()
{
    if (settings.graphicsQuality != QUALITY_NOT_SET)
        return static_cast<GraphicsQuality>(settings.graphicsQuality);
    // The tier's number is reused unchanged as a quality level, so a tier whose quality is 4
    // selects row 4 of mobileQualityLevels.
    return static_cast<GraphicsQuality>(GetMobileQualitySettings().quality);
}

void GraphicsQualityManager::SetGraphicsQuality(GraphicsQuality value)
{
    // Compares with the stored override, not with the level in effect. Choosing the level the tier
    // already gives therefore still stores it and raises the event.
    if (static_cast<int32_t>(value) == settings.graphicsQuality)
        return;
    // Clearing comes before storing, since it would otherwise wipe the new level too. The finer
    // overrides go, so the new level's row decides them.
    settings.Clear();
    settings.graphicsQuality = static_cast<int32_t>(value);
    ApplyGraphicsQuality();
    Changed();
}

const GraphicsQualitySettings& GraphicsQualityManager::defaultSettings()
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const GraphicsQualitySettings kNoRow;
    const int level = static_cast<int>(GetGraphicsQuality());
    if (level >= 0 && level < static_cast<int>(mobileQualityLevels.size()))
        return mobileQualityLevels[static_cast<size_t>(level)];
    // The getters and appliers call this again and again, so the flag limits the error to one
    // report for each manager.
    if (!reportedMissingRow)
    {
        reportedMissingRow = true;
        engine::LogError(
            engine::Format("GraphicsQualityManager has no default row for quality level {0} ({1} "
                           "rows); settings without an override are taken as not set",
                           level, mobileQualityLevels.size()),
            this);
    }
    return kNoRow;
}

namespace
{
/// The override when set, else the default row's value.
int32_t Current(int32_t override, int32_t row)
{
    return override != GraphicsQualitySettings::kNotSet ? override : row;
}
}  // namespace

ShadowLevel GraphicsQualityManager::GetShadowLevel()
{
    return static_cast<ShadowLevel>(Current(settings.shadowLevel, defaultSettings().shadowLevel));
}

AntiAliasing GraphicsQualityManager::GetAntiAliasing()
{
    return static_cast<AntiAliasing>(Current(settings.antiAliasing, defaultSettings().antiAliasing));
}

AnisotropicFilteringQuality GraphicsQualityManager::GetAnisotropicFiltering()
{
    return static_cast<AnisotropicFilteringQuality>(
        Current(settings.anisotropicFiltering, defaultSettings().anisotropicFiltering));
}

FrameLimitingOption GraphicsQualityManager::GetFrameLimitingOption()
{
    return static_cast<FrameLimitingOption>(
        Current(settings.frameLimitingOption, defaultSettings().frameLimitingOption));
}

ReflectionQuality GraphicsQualityManager::GetReflections()
{
    return static_cast<ReflectionQuality>(Current(settings.reflections, defaultSettings().reflections));
}

FixedResScaling GraphicsQualityManager::GetScreenResolutionScaling()
{
    // The fallback is the device tier's step, not the quality level's row, so choosing another
    // quality level leaves the default resolution as the tier set it.
    return settings.resolutionScaling != QUALITY_NOT_SET
               ? static_cast<FixedResScaling>(settings.resolutionScaling)
               : GetDefaultResolutionScaling();
}

FixedResScaling GraphicsQualityManager::GetDefaultResolutionScaling()
{
    return GetMobileQualitySettings().resScale;
}

// This setter and the five after it hand SetOverride a reference to their field and the matching
// applier, so they share one sequence of compare, store, apply, save and notify.
void GraphicsQualityManager::SetShadowLevel(ShadowLevel value)
{
    SetOverride(settings.shadowLevel, static_cast<int32_t>(value), &GraphicsQualityManager::ApplyShadows);
}

void GraphicsQualityManager::SetAntiAliasing(AntiAliasing value)
{
    SetOverride(settings.antiAliasing, static_cast<int32_t>(value),
                &GraphicsQualityManager::ApplyAntiAliasing);
}

void GraphicsQualityManager::SetAnisotropicFiltering(AnisotropicFilteringQuality value)
{
    SetOverride(settings.anisotropicFiltering, static_cast<int32_t>(value),
                &GraphicsQualityManager::ApplyAnisotropicFiltering);
}

void GraphicsQualityManager::SetFrameLimitingOption(FrameLimitingOption value)
{
    SetOverride(settings.frameLimitingOption, static_cast<int32_t>(value),
                &GraphicsQualityManager::ApplyFrameLimit);
}

void GraphicsQualityManager::SetReflections(ReflectionQuality value)
{
    SetOverride(settings.reflections, static_cast<int32_t>(value), &GraphicsQualityManager::ApplyReflections);
}

void GraphicsQualityManager::SetScreenResolutionScaling(FixedResScaling value)
{
    SetOverride(settings.resolutionScaling, static_cast<int32_t>(value),
                &GraphicsQualityManager::ApplyResolution);
}

void GraphicsQualityManager::SetShadowsEnabled(bool value)
{
    ShadowLevel level = ShadowLevel::Off;
    if (value)
    {
        level = static_cast<ShadowLevel>(defaultSettings().shadowLevel);
        // Storing the row's value here would leave shadows off, or store no override at all,
        // although the player asked for them. A row of High gives High, a row of Off gives Medium.
        if (level == ShadowLevel::Off || level == ShadowLevel::NotSet)
            level = ShadowLevel::Medium;
    }
    SetShadowLevel(level);
}

void GraphicsQualityManager::SetReflectionsEnabled(bool value)
{
    ReflectionQuality quality = ReflectionQuality::Off;
    if (value)
    {
        quality = static_cast<ReflectionQuality>(defaultSettings().reflections);
        // As with shadows, switching on must have a visible result, so a row without reflections
        // yields the cheaper Reduced rather than On.
        if (quality == ReflectionQuality::Off || quality == ReflectionQuality::NotSet)
            quality = ReflectionQuality::Reduced;
    }
    SetReflections(quality);
}

void GraphicsQualityManager::SetSustainedPerformanceMode(bool value)
{
    useSustainedPerformanceMode = value;
    // The mode is an Android window setting: elsewhere there is nothing to switch.
    if (engine::Application::GetPlatform() == engine::RuntimePlatform::Android)
        DeviceUtils::AndroidSetSustainedPerformanceMode(value);
}

void GraphicsQualityManager::ApplyGraphicsQuality()
{
    // The raw overrides are passed on, -1 included; each applier replaces -1 with its own default.
    ApplyShadows(settings.shadowLevel);
    ApplyAntiAliasing(settings.antiAliasing);
    ApplyAnisotropicFiltering(settings.anisotropicFiltering);
    ApplyFrameLimit(settings.frameLimitingOption);
    ApplyReflections(settings.reflections);
    ApplyResolution(settings.resolutionScaling);
    const MobileQualitySetting tier = GetMobileQualitySettings();
    // The tier's flags name what to disable, hence the negation. Both switches are written each
    // time, so moving to a tier without the flag turns the feature on again.
    Character::SetSecondaryMotionEnabled(
        !HasFlag(tier.optimisation, MobileOptimization::DisableSecondaryMotion));
    Character::SetIKEnabled(!HasFlag(tier.optimisation, MobileOptimization::DisableIK));
    PostProcessingEffect::SetEffectsEnabledMask(tier.postFX);
    // Goes last because it sets shadows, frame limit and reflections again, over the values
    // applied above.
    ApplyHolmOptimisations();
}

void GraphicsQualityManager::ApplyHolmOptimisations()
{
    if (HasCustomSettings())
        return;
    // Recomputed from the defaults rather than just lowered, so shadows return when a state
    // without the flag follows. Resolution, distance and projection keep what ApplyShadows set.
    const bool shadows = GetShadowLevel() != ShadowLevel::Off &&
                         !HasOptimisation(GameFlowSignals::OptimisationSettings::NoShadows);
    QualitySettings::SetShadows(shadows ? ShadowQuality::HardOnly : ShadowQuality::Disable);
    // The level's frame cap is not tested here because ApplyFrameLimit checks Max30FPS itself.
    ApplyFrameLimit(static_cast<int>(GetFrameLimitingOption()));
    const ReflectionQuality reflections = GetReflections();
    ToonPlanarReflection::ReflectionQuality quality = ToonPlanarReflection::ReflectionQuality::NORMAL;
    // The strongest reduction is tested first, so the lower of flag and setting wins: a row of Off
    // stays at SKYBOX_ONLY even if the level asks merely for reduced reflections.
    if (HasOptimisation(GameFlowSignals::OptimisationSettings::NOReflections) ||
        reflections == ReflectionQuality::Off)
        quality = ToonPlanarReflection::ReflectionQuality::SKYBOX_ONLY;
    else if (HasOptimisation(GameFlowSignals::OptimisationSettings::ReducedReflections) ||
             reflections == ReflectionQuality::Reduced)
        quality = ToonPlanarReflection::ReflectionQuality::REDUCED;
    ToonPlanarReflection::reflectionsEnabled(quality);
}

void GraphicsQualityManager::ApplyShadows(int value)
{
    if (value == QUALITY_NOT_SET)
        value = defaultSettings().shadowLevel;
    // Returns before the lookup: resolution, distance and projection keep their earlier values
    // while shadows are disabled.
    if (value == static_cast<int>(ShadowLevel::Off))
    {
        QualitySettings::SetShadows(ShadowQuality::Disable);
        return;
    }
    QualitySettings::SetShadows(ShadowQuality::HardOnly);
    ShadowRow row = kOtherShadowRow;
    // Value 2 finds the Medium row: medium resolution, distance 100, close fit. Without a match
    // the row keeps the fallback it was given above.
    for (const ShadowRow& each : kShadowRows)
    {
        if (static_cast<int>(each.level) == value)
            row = each;
    }
    QualitySettings::SetShadowResolution(row.resolution);
    QualitySettings::SetShadowDistance(row.distance);
    QualitySettings::SetShadowProjection(row.projection);
}

void GraphicsQualityManager::ApplyAntiAliasing(int value)
{
    if (value == QUALITY_NOT_SET)
        value = defaultSettings().antiAliasing;
    // Replaces the override and the row's value alike, but for this call alone: the settings are
    // untouched, and OnLoadSceneStarted applies the real value later.
    if (ForceAntiAliasingOnPreloader && !_hasPassedPreloaderScene)
        value = static_cast<int>(AntiAliasing::X2);
    // The enum's numbers are not sample counts (X4 is 2), so they are translated here. Off, not
    // set and unknown numbers give 0.
    int samples = 0;
    switch (static_cast<AntiAliasing>(value))
    {
        case AntiAliasing::X2:
            samples = 2;
            break;
        case AntiAliasing::X4:
            samples = 4;
            break;
        case AntiAliasing::X8:
            samples = 8;
            break;
        default:
            samples = 0;
            break;
    }
    QualitySettings::SetAntiAliasing(samples);
}

void GraphicsQualityManager::ApplyAnisotropicFiltering(int value)
{
    if (value == QUALITY_NOT_SET)
        value = defaultSettings().anisotropicFiltering;
    switch (static_cast<AnisotropicFilteringQuality>(value))
    {
        case AnisotropicFilteringQuality::Disable:
            QualitySettings::SetAnisotropicFiltering(engine::AnisotropicFiltering::Disable);
            break;
        case AnisotropicFilteringQuality::ForceEnable:
            QualitySettings::SetAnisotropicFiltering(engine::AnisotropicFiltering::ForceEnable);
            break;
        // Enable shares this branch with not set and unknown numbers, so a missing row leaves
        // filtering enabled.
        default:
            QualitySettings::SetAnisotropicFiltering(engine::AnisotropicFiltering::Enable);
            break;
    }
}

void GraphicsQualityManager::ApplyFrameLimit(int value)
{
    if (value == QUALITY_NOT_SET)
        value = defaultSettings().frameLimitingOption;
    switch (static_cast<FrameLimitingOption>(value))
    {
        case FrameLimitingOption::Off:
            engine::Application::SetTargetFrameRate(-1);
            break;
        case FrameLimitingOption::FPS30:
            engine::Application::SetTargetFrameRate(30);
            break;
        case FrameLimitingOption::FPS60:
            // The level's cap matters for this option alone: 60 drops to 30, while FPS30 is
            // already there and Off ignores the flag.
            engine::Application::SetTargetFrameRate(
                HasOptimisation(GameFlowSignals::OptimisationSettings::Max30FPS) ? 30 : 60);
            break;
        // A value that is still not set, as with a missing row, leaves the previous target frame
        // rate alone.
        default:
            break;
    }
}

void GraphicsQualityManager::ApplyReflections(int value)
{
    if (value == QUALITY_NOT_SET)
        value = defaultSettings().reflections;
    switch (static_cast<ReflectionQuality>(value))
    {
        case ReflectionQuality::On:
            ToonPlanarReflection::reflectionsEnabled(ToonPlanarReflection::ReflectionQuality::NORMAL);
            break;
        case ReflectionQuality::Off:
            ToonPlanarReflection::reflectionsEnabled(ToonPlanarReflection::ReflectionQuality::SKYBOX_ONLY);
            break;
        case ReflectionQuality::Reduced:
            ToonPlanarReflection::reflectionsEnabled(ToonPlanarReflection::ReflectionQuality::REDUCED);
            break;
        // With no usable value the reflections stay at whatever quality was applied last.
        default:
            break;
    }
}

void GraphicsQualityManager::ApplyResolution(int value)
{
    ScreenRes::SetScale(value == QUALITY_NOT_SET ? GetDefaultResolutionScaling()
                                                 : static_cast<FixedResScaling>(value));
}

void GraphicsQualityManager::Save()
{
    engine::PlayerPrefs::SetString(GraphicsQualitySaveKey, engine::ToJson(settings));
    // Flushes the whole store, so a tier index written by SetAndroidQualityIndex just before is
    // saved along with the overrides.
    engine::PlayerPrefs::Save();
}

void GraphicsQualityManager::OnStateChanged()
{
    // Taken over even when the player has overrides and the next call does nothing, so that the
    // flags are up to date once the overrides are cleared.
    optimisationSettings = GameFlowSignals::stateOptimisationSettings();
    ApplyHolmOptimisations();
}

void GraphicsQualityManager::OnLoadSceneStarted()
{
    // Must be set before the call below, which would otherwise force 2x again.
    _hasPassedPreloaderScene = true;
    ApplyAntiAliasing(settings.antiAliasing);
    // The handler is needed once, so it gives up its own subscription as its last step.
    loadSceneStarted = {};
}

void GraphicsQualityManager::SetOverride(int32_t& stored, int32_t value,
                                         void (GraphicsQualityManager::*apply)(int))
{
    if (value == stored)
        return;
    // Stored before Changed saves the settings. A value of -1 removes the override, and the
    // applier then falls back to the default.
    stored = value;
    (this->*apply)(value);
    Changed();
}

void GraphicsQualityManager::Changed()
{
    // Saving comes first, so listeners are told of a change that is already in the preferences.
    Save();
    EventExtensions::CallSafe(OnQualityLevelChanged);
}

bool GraphicsQualityManager::HasOptimisation(GameFlowSignals::OptimisationSettings flag) const
{
    return (optimisationSettings & flag) == flag;
}

// --- Resolution --------------------------------------------------------------------------------------

void ScreenRes::InitDefaults()
{
    (void)kResetHook;
    // A long edge of 0 marks the edges as unread. Later calls keep the first reading, the fixed
    // base from which each scale is calculated.
    if (defaultScreenLongEdge != 0)
        return;
    const int width = engine::Screen::GetSystemWidth();
    const int height = engine::Screen::GetSystemHeight();
    // Sorting the two makes the result independent of how the device is held: 1080 by 2400 and
    // 2400 by 1080 both store 2400 and 1080.
    defaultScreenLongEdge = std::max(width, height);
    defaultScreenShortEdge = std::min(width, height);
}

engine::Vector2 ScreenRes::NativeScreenSize()
{
    const int width = engine::Screen::GetWidth();
    const int height = engine::Screen::GetHeight();
    if (defaultScreenLongEdge == 0)
        return engine::Vector2(static_cast<float>(width), static_cast<float>(height));
    const auto longEdge = static_cast<float>(defaultScreenLongEdge);
    const auto shortEdge = static_cast<float>(defaultScreenShortEdge);
    return width > height ? engine::Vector2(longEdge, shortEdge) : engine::Vector2(shortEdge, longEdge);
}

int ScreenRes::GetShortEdge(FixedResScaling step)
{
    const auto number = static_cast<int>(step);
    // Checked before indexing, since the step may be a cast from a stored number and lie outside
    // the table.
    if (number < 0 || number >= static_cast<int>(kShortEdges.size()))
    {
        engine::LogError(engine::Format("Unknown scale value {0}[{1}]", engine::EnumToName(step), number));
        return kFallbackShortEdge;
    }
    return kShortEdges[static_cast<size_t>(number)];
}

float ScreenRes::ScaleResolutionForAndroid(int shortEdge, FixedResScaling step)
{
    // The cap at 1 prevents scaling up: 1440 lines on a 1080 display give 1, and 720 give 0.667.
    // The casts matter, because 720 / 1080 in integers would be 0.
    return std::min(1.0f, static_cast<float>(GetShortEdge(step)) / static_cast<float>(shortEdge));
}

bool ScreenRes::IsResolutionSupported(FixedResScaling step)
{
    InitDefaults();
    return GetShortEdge(step) <= defaultScreenShortEdge + kSupportedSlackLines;
}

float ScreenRes::GetMultiplier(ScreenResScaling step)
{
    // Unlike GetShortEdge, an out-of-range number is not reported but moved to the nearest end: 12
    // gives 0.25.
    const int index = std::clamp(static_cast<int>(step), 0, static_cast<int>(kMultipliers.size()) - 1);
    return kMultipliers[static_cast<size_t>(index)];
}

void ScreenRes::SetScale(FixedResScaling step)
{
    InitDefaults();
    // One factor serves both edges, which keeps the aspect ratio: a 2400 by 1080 display at the
    // 720 step gets 0.667 and becomes 1600 by 720.
    const float factor = std::min(kMostOfNative, ScaleResolutionForAndroid(defaultScreenShortEdge, step));
    const int longEdge = engine::Mathf::RoundToInt(factor * static_cast<float>(defaultScreenLongEdge));
    const int shortEdge = engine::Mathf::RoundToInt(factor * static_cast<float>(defaultScreenShortEdge));
    // An older routine left waiting could finish after the new one and put its outdated size back.
    KillWaitingRoutine();
    const engine::RoutineHandle started =
        TaskRunner::instance()->StartRoutine(WaitForSafeFrame(longEdge, shortEdge));
    // A safe frame applies the size inside the start, and the routine has already ended.
    waitForSafeFrameToSetResolution = started.IsRunning() ? started : engine::RoutineHandle();
}

bool ScreenRes::IsSafeToChangeResolution()
{
    const int width = engine::Screen::GetWidth();
    const int height = engine::Screen::GetHeight();
    const engine::ScreenOrientation orientation = engine::Screen::GetOrientation();
    // Width and height can disagree with the reported orientation while the device turns. Setting
    // a size then could swap the edges, so landscape shapes need a landscape report and tall ones
    // a portrait report.
    if (width > height)
        return orientation == engine::ScreenOrientation::LandscapeLeft ||
               orientation == engine::ScreenOrientation::LandscapeRight;
    if (height > width)
        return orientation == engine::ScreenOrientation::Portrait ||
               orientation == engine::ScreenOrientation::PortraitUpsideDown;
    return true;
}

void ScreenRes::SafeSetRes(int longEdge, int shortEdge)
{
    if (engine::Screen::IsOrientationLandscape())
        engine::Screen::SetResolution(longEdge, shortEdge, true);
    else
        engine::Screen::SetResolution(shortEdge, longEdge, true);
}

void ScreenRes::KillWaitingRoutine()
{
    if (waitForSafeFrameToSetResolution)
        TaskRunner::EndTask(waitForSafeFrameToSetResolution);
    // An empty handle means nothing is waiting, so calling this again does not end the same task
    // twice.
    waitForSafeFrameToSetResolution = {};
}

}  // namespace holms
