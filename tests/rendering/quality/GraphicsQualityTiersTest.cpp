/*
 * Checks how the graphics quality manager chooses settings and pushes them into the engine. At
 * start it scores the device, picks a tier from a table, takes that tier's quality level and
 * applies the level's default row. Player overrides stored as JSON go above the row, while a
 * level's optimisation flags can lower the result as long as there are no overrides. Much of the
 * outcome is read back from static engine state and PlayerPrefs, so scores and stored texts must
 * be set before the manager is created, and table loops reset the world for each new manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/PlatformSettings.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/lighting/ToonPlanarReflection.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "stagetime/characters/Character.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::AndroidRuntime;
using engine::DevicePerformanceRating;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::QualitySettings;
using engine::ShadowProjection;
using engine::ShadowQuality;
using engine::ShadowResolution;
using engine::test::LogCapture;
using namespace holms;
using Flags = PlatformSettings::OptimisationSettings;
using Reflection = ToonPlanarReflection::ReflectionQuality;

namespace
{
// The settings store plain integers, where -1 stands for no choice, so the enums are cast here.
// Fields not set here keep their defaults.
GraphicsQualitySettings Row(ShadowLevel shadows, AntiAliasing aa, AnisotropicFilteringQuality aniso,
                            FrameLimitingOption frames, ReflectionQuality reflections)
{
    GraphicsQualitySettings row;
    row.shadowLevel = static_cast<int32_t>(shadows);
    row.antiAliasing = static_cast<int32_t>(aa);
    row.anisotropicFiltering = static_cast<int32_t>(aniso);
    row.frameLimitingOption = static_cast<int32_t>(frames);
    row.reflections = static_cast<int32_t>(reflections);
    return row;
}

// The last two arguments are bit sets passed as integers. In optimisation, bit 1 turns IK off and
// bit 2 secondary motion, so 3 turns both off and 0 leaves both on; postFX becomes the
// enabled-effects mask unchanged.
AndroidQualitySetting Tier(float average, float cpu, float gpu, MobileQuality quality, FixedResScaling res,
                           int optimisation, int postFX)
{
    AndroidQualitySetting tier;
    tier.deviceRating = average;
    tier.minCPU = cpu;
    tier.minGPU = gpu;
    tier.quality = quality;
    tier.resScale = res;
    tier.optimisation = static_cast<MobileOptimization>(optimisation);
    tier.postFX = static_cast<PostProcessingEnum>(postFX);
    return tier;
}

class GraphicsQualityTiersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Both the native and the current size are set, so the resolution steps have a known base
        // and the screen is landscape-shaped from the start.
        engine::Screen::SetSystemResolution(2960, 1440);
        engine::Screen::SetResolution(2960, 1440);
    }

    /// A manager with three default rows (Low, Medium, High) and four tiers, created as the preloader
    /// scene would create it.
    GraphicsQualityManager* MakeManager(bool sustained = false)
    {
        engine::GameObject* object = engine::GameObject::Create("GraphicsQualityManager");
        // Activation runs the manager's start-up, which already reads the tables, so they are
        // filled while the object is inactive.
        object->SetActive(false);
        auto* manager = object->AddComponent<GraphicsQualityManager>();
        manager->useSustainedPerformanceMode = sustained;
        // A row's position is its quality level: 0 is Low, 1 Medium and 2 High.
        manager->mobileQualityLevels = {
            Row(ShadowLevel::Off, AntiAliasing::Off, AnisotropicFilteringQuality::Disable,
                FrameLimitingOption::FPS30, ReflectionQuality::Off),
            Row(ShadowLevel::Medium, AntiAliasing::X2, AnisotropicFilteringQuality::Enable,
                FrameLimitingOption::FPS30, ReflectionQuality::Reduced),
            Row(ShadowLevel::High, AntiAliasing::X4, AnisotropicFilteringQuality::ForceEnable,
                FrameLimitingOption::FPS60, ReflectionQuality::On),
        };
        // Tiers go from weakest to strongest. The first has zero minima, so it catches devices
        // that meet no other tier. AllOff leads to the Low row, Shadows to Medium and
        // ReducedReflections to High.
        manager->androidQualitySettings = {
            Tier(0, 0, 0, MobileQuality::AllOff, FixedResScaling::_540p, 3, 0),
            Tier(5, 5, 5, MobileQuality::AllOff, FixedResScaling::_720p, 1, 3),
            Tier(10, 10, 10, MobileQuality::Shadows, FixedResScaling::_1080p, 2, 7),
            Tier(15, 15, 15, MobileQuality::ReducedReflections, FixedResScaling::_1440p, 0, 15),
        };
        object->SetActive(true);
        return manager;
    }

    // Has to be called before MakeManager, because the tier is chosen from these scores at
    // start-up. The last two scores are left at zero.
    static void Scores(float average, float cpu, float gpu)
    {
        DevicePerformanceRating::SetMeasuredScores({average, cpu, gpu, 0.0f, 0.0f});
    }
};

TEST_F(GraphicsQualityTiersTest, TheDeviceGetsTheHighestTierWhoseMinimaItMeets)
{
    struct Case
    {
        const char* name;
        float average, cpu, gpu;
        int tier;
        GraphicsQuality quality;
        bool ik, secondaryMotion;
        int mask;
        int screenHeight;
    };
    // The average, CPU and GPU minima must be met together. With 20, 20 and a GPU of 9, tiers 3
    // and 2 fail on their 15 and 10, and tier 1 with its 5 is taken, however good the other scores
    // are. The top tier's height is 1426 because 1440 lines are held to 99 percent: 1425.6,
    // rounded.
    const Case cases[] = {
        {"below every tier but the fallback", 1, 1, 1, 0, GraphicsQuality::Low, false, false, 0, 540},
        {"tier 1", 6, 6, 6, 1, GraphicsQuality::Low, false, true, 3, 720},
        {"tier 2", 12, 12, 12, 2, GraphicsQuality::Medium, true, false, 7, 1080},
        {"top tier", 20, 20, 20, 3, GraphicsQuality::High, true, true, 15, 1426},
        {"meets tier 3 but for the GPU, and tier 2's GPU neither", 20, 20, 9, 1, GraphicsQuality::Low, false,
         true, 3, 720},
        {"meets tier 3 but for the GPU", 20, 20, 12, 2, GraphicsQuality::Medium, true, false, 7, 1080},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetWorld();
        engine::Screen::SetSystemResolution(2960, 1440);
        engine::Screen::SetResolution(2960, 1440);
        Scores(c.average, c.cpu, c.gpu);
        GraphicsQualityManager* manager = MakeManager();
        // One detection after start-up, and still one after the getters below have run, so they
        // work from the stored result.
        EXPECT_EQ(DevicePerformanceRating::GetDetectionCount(), 1);
        EXPECT_EQ(manager->GetAndroidQualityIndex(), c.tier);
        EXPECT_EQ(manager->GetGraphicsQuality(), c.quality);
        EXPECT_EQ(Character::GetIKEnabled(), c.ik);
        EXPECT_EQ(Character::GetSecondaryMotionEnabled(), c.secondaryMotion);
        EXPECT_EQ(static_cast<int>(PostProcessingEffect::GetEffectsEnabledMask()), c.mask);
        EXPECT_EQ(engine::Screen::GetHeight(), c.screenHeight);
        EXPECT_EQ(DevicePerformanceRating::GetDetectionCount(), 1) << "the device is scored once";
    }
}

TEST_F(GraphicsQualityTiersTest, EachQualityLevelsRowReachesTheRenderer)
{
    struct Case
    {
        GraphicsQuality quality;
        ShadowQuality shadows;
        engine::AnisotropicFiltering aniso;
        int frameRate;
        Reflection reflection;
    };
    // The rows' Off, Reduced and On for reflections become SKYBOX_ONLY, REDUCED and NORMAL. Medium
    // and High expect the same hard shadows, so the frame rate, filtering and reflections tell
    // those two apart.
    const Case cases[] = {
        {GraphicsQuality::Low, ShadowQuality::Disable, engine::AnisotropicFiltering::Disable, 30,
         Reflection::SKYBOX_ONLY},
        {GraphicsQuality::Medium, ShadowQuality::HardOnly, engine::AnisotropicFiltering::Enable, 30,
         Reflection::REDUCED},
        {GraphicsQuality::High, ShadowQuality::HardOnly, engine::AnisotropicFiltering::ForceEnable, 60,
         Reflection::NORMAL},
    };
    GraphicsQualityManager* manager = MakeManager();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::EnumToName(c.quality));
        manager->SetGraphicsQuality(c.quality);
        EXPECT_EQ(QualitySettings::GetShadows(), c.shadows);
        EXPECT_EQ(QualitySettings::GetAnisotropicFiltering(), c.aniso);
        EXPECT_EQ(engine::Application::GetTargetFrameRate(), c.frameRate);
        EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), c.reflection);
        // The rows ask for Off, X2 and X4, yet 2 is expected in each case, since no loading screen
        // has been started in this test.
        EXPECT_EQ(QualitySettings::GetAntiAliasing(), 2) << "held at 2x before the first loading screen";
    }
}

TEST_F(GraphicsQualityTiersTest, ShadowLevelsSetResolutionDistanceAndProjection)
{
    struct Case
    {
        int level;
        ShadowQuality shadows;
        ShadowResolution resolution;
        float distance;
        ShadowProjection projection;
    };
    // Neighbouring levels differ in one setting: 1 and 2 in distance, 2 and 3 as well as 3 and 4
    // in resolution. Level 9 is unknown and falls to low resolution, 50 and a stable fit. It
    // stands last because the check after the loop relies on the distance it leaves behind.
    const Case cases[] = {
        {1, ShadowQuality::HardOnly, ShadowResolution::Medium, 50.0f, ShadowProjection::CloseFit},
        {2, ShadowQuality::HardOnly, ShadowResolution::Medium, 100.0f, ShadowProjection::CloseFit},
        {3, ShadowQuality::HardOnly, ShadowResolution::High, 100.0f, ShadowProjection::CloseFit},
        {4, ShadowQuality::HardOnly, ShadowResolution::VeryHigh, 100.0f, ShadowProjection::CloseFit},
        {9, ShadowQuality::HardOnly, ShadowResolution::Low, 50.0f, ShadowProjection::StableFit},
    };
    GraphicsQualityManager* manager = MakeManager();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        manager->ApplyShadows(c.level);
        EXPECT_EQ(QualitySettings::GetShadows(), c.shadows);
        EXPECT_EQ(QualitySettings::GetShadowResolution(), c.resolution);
        EXPECT_FLOAT_EQ(QualitySettings::GetShadowDistance(), c.distance);
        EXPECT_EQ(QualitySettings::GetShadowProjection(), c.projection);
    }
    // Off disables shadows and returns without touching the distance, which is still the 50 from
    // level 9.
    manager->ApplyShadows(0);
    EXPECT_EQ(QualitySettings::GetShadows(), ShadowQuality::Disable);
    EXPECT_FLOAT_EQ(QualitySettings::GetShadowDistance(), 50.0f) << "off leaves the rest";
}

TEST_F(GraphicsQualityTiersTest, AntiAliasingIsHeldAtTwoUntilTheFirstLoadingScreen)
{
    // An explicit override of Off, stored before start-up, so that the 2 seen next can come
    // neither from the row nor from the player's choice.
    PlayerPrefs::SetString("GraphicsQuality", R"({"antiAliasing":0})");
    GraphicsQualityManager* manager = MakeManager();
    EXPECT_EQ(QualitySettings::GetAntiAliasing(), 2);
    // This event ends the hold and applies the stored choice at once, taking the samples from 2 to
    // 0.
    GameLoadingScreen::OnLoadSceneStarted.Raise();
    EXPECT_TRUE(manager->_hasPassedPreloaderScene);
    EXPECT_EQ(QualitySettings::GetAntiAliasing(), 0);
    const std::pair<AntiAliasing, int> cases[] = {
        {AntiAliasing::X2, 2}, {AntiAliasing::X4, 4}, {AntiAliasing::X8, 8}, {AntiAliasing::Off, 0}};
    for (const auto& [value, samples] : cases)
    {
        // With the preloader stage passed, a new choice reaches the renderer directly.
        manager->SetAntiAliasing(value);
        EXPECT_EQ(QualitySettings::GetAntiAliasing(), samples);
    }
    manager->ApplyAntiAliasing(7);
    EXPECT_EQ(QualitySettings::GetAntiAliasing(), 0);
}

TEST_F(GraphicsQualityTiersTest, LevelFlagsLowerShadowsFramesAndReflectionsOnlyWithoutOverrides)
{
    Scores(20, 20, 20);
    GraphicsQualityManager* manager = MakeManager();
    // The High row supplies hard shadows, 60 frames and full reflections, so each flag below has
    // something to lower.
    ASSERT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::High);
    manager->optimisationSettings = Flags::NoShadows | Flags::Max30FPS | Flags::ReducedReflections;
    manager->ApplyHolmOptimisations();
    EXPECT_EQ(QualitySettings::GetShadows(), ShadowQuality::Disable);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 30);
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), Reflection::REDUCED);
    // Flags are assigned, not added. Each ApplyHolmOptimisations call works out the result anew
    // from the row and the present flags, so NOReflections takes over from ReducedReflections.
    manager->optimisationSettings = Flags::NOReflections;
    manager->ApplyHolmOptimisations();
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), Reflection::SKYBOX_ONLY);

    // Leaving for a state without flags turns them back.
    manager->optimisationSettings = Flags::NoShadows | Flags::Max30FPS;
    manager->ApplyHolmOptimisations();
    // The state change clears the flags itself and applies the settings again; no call to
    // ApplyHolmOptimisations is needed.
    GameStateManager::OnStateChanged.Raise(GameStateManager::State::Menu_Start);
    EXPECT_EQ(manager->optimisationSettings, Flags::NONE);
    EXPECT_EQ(QualitySettings::GetShadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 60);
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), Reflection::NORMAL);

    // One override, and the level no longer decides.
    manager->SetReflections(ReflectionQuality::On);
    // On equals what the High row already says, but having been set by the player it still counts
    // as an override. That blocks the flags as a whole: NoShadows is ignored too, although shadows
    // were not overridden.
    manager->optimisationSettings = Flags::NoShadows | Flags::NOReflections;
    manager->ApplyHolmOptimisations();
    EXPECT_EQ(QualitySettings::GetShadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), Reflection::NORMAL);
    EXPECT_FALSE(manager->CanApplyHolmOptimisations());
}

TEST_F(GraphicsQualityTiersTest, EnteringALevelAppliesItsFlagsAndLeavingItTurnsThemBack)
{
    Scores(20, 20, 20);
    GraphicsQualityManager* manager = MakeManager();
    // The loading-screen event further down is expected to move the game state to Loading, which
    // needs a GameStateManager in the scene.
    engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
    auto* holm = engine::Resources::CreateInstance<HolmData>();
    holm->mobileSettings = Flags::NoShadows | Flags::Max30FPS;

    // The manager is listening to this event and takes over the level's mobileSettings, so nothing
    // is called on it directly.
    HolmConstellation::OnLoadedNewHolm.Raise(holm, HolmConstellation::LoadState::Direct);
    EXPECT_EQ(manager->optimisationSettings, Flags::NoShadows | Flags::Max30FPS);
    EXPECT_EQ(QualitySettings::GetShadows(), ShadowQuality::Disable);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 30);

    // Starting to load drops the level's flags, so the loading screen and whatever follows run
    // with the High row again.
    GameLoadingScreen::OnLoadSceneStarted.Raise();
    EXPECT_EQ(GameStateManager::state(), GameStateManager::State::Loading);
    EXPECT_EQ(manager->optimisationSettings, Flags::NONE);
    EXPECT_EQ(QualitySettings::GetShadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 60);
}

TEST_F(GraphicsQualityTiersTest, ChoosingATierClearsEveryOverrideSavesAndRaisesOneEvent)
{
    Scores(20, 20, 20);
    GraphicsQualityManager* manager = MakeManager();
    int changes = 0;
    // Subscribed after the manager has started, so events raised during start-up are not counted.
    engine::Subscription counted =
        GraphicsQualityManager::OnQualityLevelChanged.Subscribe([&] { ++changes; });

    manager->SetGraphicsQuality(GraphicsQuality::Low);
    manager->SetShadowLevel(ShadowLevel::VeryHigh);
    // Deliberately the same call twice: the second finds its value already stored and must raise
    // nothing, leaving two changes from three calls.
    manager->SetShadowLevel(ShadowLevel::VeryHigh);
    EXPECT_EQ(changes, 2) << "setting the stored override again changes nothing";
    // The text is compared whole, so member names and their order matter. Low is 0, VeryHigh is 4,
    // and -1 marks the choices not made.
    EXPECT_EQ(PlayerPrefs::GetString("GraphicsQuality"),
              R"({"graphicsQuality":0,"shadowLevel":4,"antiAliasing":-1,"anisotropicFiltering":-1,)"
              R"("frameLimitingOption":-1,"reflections":-1,"vsync":-1,"resolutionScaling":-1,)"
              R"("hasSetDefaultResolution_v3":false})");
    EXPECT_FALSE(PlayerPrefs::Store().IsDirty()) << "saved and flushed";

    // Both overrides, the Low level and the VeryHigh shadows, are dropped in this one call, but
    // listeners hear a single event. The level now comes from tier 2, which is Medium.
    manager->SetAndroidQualityIndex(2);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(manager->HasCustomSettings());
    EXPECT_EQ(PlayerPrefs::GetInt("AndroidQualityIndex"), 2);
    EXPECT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::Medium);
    EXPECT_EQ(static_cast<int>(PostProcessingEffect::GetEffectsEnabledMask()), 7);

    // Also forgets the chosen tier. The scores of 20 lead back to tier 3.
    manager->ResetCustomSettings();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(manager->GetAndroidQualityIndex(), 3) << "back to the automatic tier";

    // A saved index beyond the table is the last tier; a negative one other than -1 is tier 0.
    PlayerPrefs::SetInt("AndroidQualityIndex", 12);
    // The index is read from PlayerPrefs at the time of the call, so writing the key directly is
    // enough. With four tiers, 12 is brought down to 3.
    EXPECT_EQ(manager->GetMobileQualitySettings().resScale, FixedResScaling::_1440p);
    PlayerPrefs::SetInt("AndroidQualityIndex", -4);
    EXPECT_EQ(manager->GetMobileQualitySettings().resScale, FixedResScaling::_540p);
}

TEST_F(GraphicsQualityTiersTest, SwitchingOnWhereTheRowSaysOffGivesMediumShadowsAndReducedReflections)
{
    GraphicsQualityManager* manager = MakeManager();
    ASSERT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::Low);
    EXPECT_FALSE(manager->GetShadowsEnabled());
    EXPECT_FALSE(manager->GetReflectionsEnabled());
    // The Low row has both features off, so it offers no level to go back to, and switching on has
    // to pick one of its own.
    manager->SetShadowsEnabled(true);
    manager->SetReflectionsEnabled(true);
    EXPECT_EQ(manager->GetShadowLevel(), ShadowLevel::Medium);
    EXPECT_EQ(manager->GetReflections(), ReflectionQuality::Reduced);
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), Reflection::REDUCED);
    manager->SetReflectionsEnabled(false);
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), Reflection::SKYBOX_ONLY)
        << "the reflection setting Off keeps the sky, it does not switch the effect off";
    // Neither the row nor the player has set vsync, and the unset value reads as DontSync.
    EXPECT_EQ(manager->GetVSync(), VSync::DontSync);
}

TEST_F(GraphicsQualityTiersTest, ABadStoredTextIsReportedKeptAsideAndTheDefaultsUsed)
{
    struct Case
    {
        const char* name;
        const char* text;
        int shadowLevel;
        const char* reason;
    };
    // Text that cannot be parsed, or a member of the wrong kind, discards the whole text. An
    // unknown number costs just that member: with graphicsQuality 42 the shadowLevel of 3 is kept.
    const Case cases[] = {
        {"not JSON", "{shadowLevel: 2", -1, "syntax error"},
        {"not an object", "[2, 3]", -1, ""},
        {"a member of the wrong kind", R"({"shadowLevel":"high","reflections":2})", -1, "shadowLevel"},
        {"an unknown quality level", R"({"graphicsQuality":42,"shadowLevel":3})", 3,
         "unknown values: graphicsQuality 42"},
        {"an unknown step", R"({"resolutionScaling":-7})", -1, "resolutionScaling -7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetWorld();
        // Clears the previous case's text and its .unreadable copy, which could otherwise be
        // mistaken for the one this case should write.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("GraphicsQuality", c.text);
        // Capturing starts before the manager exists, because the text is read and reported during
        // its start-up.
        LogCapture log;
        GraphicsQualityManager* manager = MakeManager();
        EXPECT_EQ(manager->settings.shadowLevel, c.shadowLevel);
        // Either the level was absent or it was dropped as unknown, so it is unset here and the
        // tier decides.
        EXPECT_EQ(manager->settings.graphicsQuality, -1);
        EXPECT_EQ(manager->settings.resolutionScaling, -1);
        EXPECT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::Low) << "the tier's level";
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
        const std::string error = log.Texts(LogLevel::Error)[0];
        EXPECT_NE(error.find(std::string("The stored graphics settings \"") + c.text + "\" cannot be used ("),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(PlayerPrefs::GetString("GraphicsQuality"), c.text) << "not overwritten at start";
        EXPECT_EQ(PlayerPrefs::GetString("GraphicsQuality.unreadable"), c.text);
        // A changed setting is saved over the main key. The copy under .unreadable must survive
        // that, as it then holds the player's original text.
        manager->SetShadowLevel(ShadowLevel::Low);
        EXPECT_EQ(PlayerPrefs::GetString("GraphicsQuality.unreadable"), c.text) << "kept after a save";
    }
}

TEST_F(GraphicsQualityTiersTest, AGoodStoredTextIsReadWithoutComplaint)
{
    // Two members are enough: those missing from the text stay unset without being reported. The 0
    // for the frame limit is a real choice, giving a target of -1 in place of the High row's 60.
    PlayerPrefs::SetString("GraphicsQuality", R"({"graphicsQuality":2,"frameLimitingOption":0})");
    LogCapture log;
    GraphicsQualityManager* manager = MakeManager();
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    EXPECT_EQ(manager->GetGraphicsQuality(), GraphicsQuality::High);
    EXPECT_EQ(manager->GetShadowLevel(), ShadowLevel::High) << "from the High row";
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), -1) << "the override";
    EXPECT_FALSE(PlayerPrefs::HasKey("GraphicsQuality.unreadable"));
}

TEST_F(GraphicsQualityTiersTest, AMissingDefaultRowIsReportedOnce)
{
    Scores(20, 20, 20);
    // Built by hand, since MakeManager would fill in the default rows. Here mobileQualityLevels
    // stays empty and the single tier asks for level 4.
    engine::GameObject* object = engine::GameObject::Create("GraphicsQualityManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<GraphicsQualityManager>();
    manager->useSustainedPerformanceMode = false;
    manager->androidQualitySettings = {Tier(0, 0, 0, MobileQuality::FPS_60, FixedResScaling::_720p, 0, 15)};
    LogCapture log;
    object->SetActive(true);
    // Asks for the row again after start-up has already missed it; the repeated miss must not add
    // a second error.
    manager->GetShadowLevel();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "no default row for quality level 4 (0 rows)"))
        << log.Describe();
}

TEST_F(GraphicsQualityTiersTest, SustainedPerformanceModeIsAskedOfTheDeviceAtStart)
{
    GraphicsQualityManager* manager = MakeManager(true);
    EXPECT_TRUE(manager->GetSustainedPerformanceMode());
    // Start-up just queues the request. The queue is run by hand here, and the returned 1 is the
    // number of queued tasks.
    EXPECT_EQ(AndroidRuntime::RunUiThreadQueue(), 1) << "the window is switched on the UI thread";
    EXPECT_EQ(AndroidRuntime::GetSustainedPerformanceMode(), std::optional<bool>(true));
    manager->SetSustainedPerformanceMode(false);
    AndroidRuntime::RunUiThreadQueue();
    // The value is optional, so a request for false can be told from no request at all.
    EXPECT_EQ(AndroidRuntime::GetSustainedPerformanceMode(), std::optional<bool>(false));
    EXPECT_FALSE(manager->GetSustainedPerformanceMode());
}

TEST_F(GraphicsQualityTiersTest, PlanarReflectionsFollowTheQuality)
{
    engine::GameObject* water = engine::GameObject::Create("Water");
    auto* reflection = water->AddComponent<ToonPlanarReflection>();
    Step();
    EXPECT_EQ(reflection->reflectLayers, ToonPlanarReflection::kReflectedLayerMask);
    // The mask 131072 is 1 << 17, a single layer. NORMAL comes after OFF on purpose: the component
    // was disabled by then and must still be reached and enabled again.
    const std::pair<Reflection, int> cases[] = {{Reflection::REDUCED, 131072},
                                                {Reflection::SKYBOX_ONLY, 0},
                                                {Reflection::OFF, 0},
                                                {Reflection::NORMAL, 131072}};
    for (const auto& [quality, layers] : cases)
    {
        // The static setter stores the choice in PlayerPrefs and passes it on to the component in
        // the scene.
        ToonPlanarReflection::reflectionsEnabled(quality);
        EXPECT_EQ(reflection->reflectLayers, layers);
        EXPECT_EQ(reflection->GetEnabled(), quality != Reflection::OFF);
        EXPECT_EQ(PlayerPrefs::GetInt("reflectionsEnabled"), static_cast<int>(quality));
    }
    // SKYBOX_ONLY lies beyond this one-entry list, so the last entry, 5, is used instead of
    // reading past the end.
    reflection->qualityLayers = {5};
    reflection->ApplyQuality(Reflection::SKYBOX_ONLY);
    EXPECT_EQ(reflection->reflectLayers, 5) << "index clamped to the list";
}

}  // namespace
