/*
 * Loads the shipped "Globals" scene and checks which graphics tier is in force afterwards, and
 * that the tiers have names to show. The tests share LoadGlobals, which loads the scene additively
 * and steps the engine, then read the result from the GraphicsQualityManager instance, static
 * state of the rendering and character classes, and the preference store. Anything that should
 * influence the load, such as a stored preference, has to be in place before LoadGlobals is
 * called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/lighting/ToonPlanarReflection.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "stagetime/characters/Character.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
namespace
{
class GlobalsGraphicsQuality : public EngineTest
{
protected:
    // A failed ASSERT_TRUE here returns from this helper only, not from the calling test, so the
    // tests go on to assert that the manager exists before using it.
    void LoadGlobals()
    {
        app::RegisterGameTypes();
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        ASSERT_TRUE(engine::SceneLoader::LoadScene("Globals", engine::LoadSceneMode::Additive));
        Step();
    }

    // A member rather than a local, so the folder's scope outlasts LoadGlobals and ends only when
    // the fixture is destroyed.
    std::optional<engine::ContentFolder::Scope> content;
};

// An unscored device (this machine's) gets the fallback tier; applying it at start changes nothing a
// player chose, so a fresh install's preference store stays untouched and nothing is reported.
TEST_F(GlobalsGraphicsQuality, TheShippedTiersApplyAtStartWithoutWritingTheStore)
{
    // Created before the load, so that errors logged while the scene loads and takes its first
    // step are counted.
    engine::test::LogCapture log;
    LoadGlobals();
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    EXPECT_EQ(manager->GetAndroidQualityIndex(), 0);
    EXPECT_EQ(manager->GetGraphicsQuality(),
              GraphicsQuality(static_cast<int>(MobileQuality::AllReflections)));
    EXPECT_EQ(PostProcessingEffect::GetEffectsEnabledMask(), PostProcessingEnum::MAX_COUNT);
    EXPECT_TRUE(Character::GetIKEnabled());
    EXPECT_TRUE(Character::GetSecondaryMotionEnabled());
    EXPECT_EQ(ToonPlanarReflection::reflectionsEnabled(), ToonPlanarReflection::ReflectionQuality::NORMAL);
    EXPECT_FALSE(engine::PlayerPrefs::Store().IsDirty());
}

TEST_F(GlobalsGraphicsQuality, AStoredChoiceOfTierIsKeptAndApplied)
{
    engine::PlayerPrefs::SetInt("AndroidQualityIndex", 2);
    LoadGlobals();
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGraphicsQuality(),
              GraphicsQuality(static_cast<int>(MobileQuality::FPS_60_HighQualShadows)));
    EXPECT_EQ(manager->GetShadowLevel(), ShadowLevel::High);
    // The default of -1 differs from the stored 2, so a lost key would fail here too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AndroidQualityIndex", -1), 2);
}

}  // namespace
}  // namespace holms

namespace holms
{
// The options' tier dropdown shows each shipped tier by its name in the language in use.
TEST_F(GlobalsGraphicsQuality, EveryShippedTierHasItsNameInTheStringTable)
{
    LoadGlobals();
    Localisation::Init();
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    ASSERT_NE(manager, nullptr);
    // With no tiers the loop below would pass without checking anything.
    ASSERT_FALSE(manager->androidQualitySettings.empty());
    for (const AndroidQualitySetting& tier : manager->androidQualitySettings)
    {
        EXPECT_TRUE(Localisation::HasString(tier.name.key)) << tier.name.key;
        EXPECT_FALSE(Localisation::GetString(tier.name.key).empty()) << tier.name.key;
    }
}
}  // namespace holms
