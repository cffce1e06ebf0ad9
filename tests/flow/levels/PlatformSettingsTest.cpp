/*
 * Checks how PlatformSettings pushes frame rate, quality level and vertical sync into the engine's
 * global Application and QualitySettings, and how the small platform components act on scene
 * objects and links. The results are mostly read from those globals, not from the component.
 * Components created here do their first work during a Step, except where a test calls the method
 * itself.
 */
#include "flow/levels/PlatformSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "platform/PlatformToggles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::test::LogCapture;

namespace
{
class PlatformSettingsTest : public EngineTest
{
protected:
    PlatformSettings* Make()
    {
        return engine::GameObject::Create("Platform")->AddComponent<PlatformSettings>();
    }
};

TEST_F(PlatformSettingsTest, OnAPhoneEveryUpdateOnlyWarns)
{
    LogCapture log;
    PlatformSettings* settings = Make();
    Step();
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Failed To Find QualitySetting 'Mobile'"));
    // The component answers 60 for the current state, but that figure is not handed to the engine,
    // which reads -1.
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), -1);
    EXPECT_EQ(settings->StateMaxFrameRate(), 60);
}

TEST_F(PlatformSettingsTest, ConsoleRowsSetFrameRateQualityAndVerticalSync)
{
    // The quality level is the index of the platform's name in this list, so PS4Pro4K gives 2,
    // XboxOneX 3 and PS4 1.
    engine::QualitySettings::SetNames({"Low", "PS4", "PS4Pro4K", "XboxOneX"});
    PlatformSettings* settings = Make();
    struct Case
    {
        PlatformSettings::PlatformOverrides platform;
        int frameRate;
        int quality;
    } cases[] = {{PlatformSettings::PlatformOverrides::PS4Pro4K, 30, 2},
                 {PlatformSettings::PlatformOverrides::XboxOneX, 60, 3},
                 {PlatformSettings::PlatformOverrides::PS4, 30, 1}};
    for (const Case& c : cases)
    {
        settings->UpdateScreenSizeSettings(c.platform);
        EXPECT_EQ(engine::Application::GetTargetFrameRate(), c.frameRate);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
    }
    // Read after the loop, this is the PS4 row's result, so PS4 has to stay last in the table.
    EXPECT_EQ(engine::QualitySettings::GetVSyncCount(), 1) << "not in the map: no cap of 30";

    // The capture starts here to hold the XboxOne update alone; that name is not in the list
    // above, so no quality level can be found for it.
    LogCapture log;
    settings->UpdateScreenSizeSettings(PlatformSettings::PlatformOverrides::XboxOne);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed To Find Quality [XboxOne] for XboxOne"));
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 30) << "the frame rate is still set";
    EXPECT_EQ(PlatformSettings::GetOptimisationSettings(GameStateManager::State::Loading),
              PlatformSettings::OptimisationSettings::NONE);
}

TEST_F(PlatformSettingsTest, RandomPlatformIsPickedOnceAndKept)
{
    engine::GameObject* parent = engine::GameObject::Create("Toggles");
    engine::GameObject* ps4 = engine::GameObject::Create("PS4", parent->GetTransform());
    engine::GameObject* nx = engine::GameObject::Create("Switch", parent->GetTransform());
    auto* toggle = parent->AddComponent<PlatformToggleSceneObjects>();
    toggle->sceneObjects = {ps4, nx};
    toggle->OnEnable();
    // The pick is random, so the expectations come from the stored index: 0 is ps4 and 1 is nx, as
    // in sceneObjects. The default of -1 makes the assertion fail if nothing was stored.
    const int32_t stored = engine::PlayerPrefs::GetInt(PlatformToggleSceneObjects::kPreferenceKey, -1);
    ASSERT_TRUE(stored == 0 || stored == 1);
    EXPECT_EQ(ps4->GetActiveSelf(), stored == 0);
    EXPECT_EQ(nx->GetActiveSelf(), stored == 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int32_t>(PlatformToggleSceneObjects::randomPlatform()), stored);
}

TEST_F(PlatformSettingsTest, ObjectsByPlatformAndLinks)
{
    engine::GameObject* on = engine::GameObject::Create("On");
    // Both objects start in the state opposite to the expected one, so an enabler that did nothing
    // would be noticed.
    on->SetActive(false);
    engine::GameObject* off = engine::GameObject::Create("Off");
    auto* enabler = engine::GameObject::Create("Enabler")->AddComponent<EnableSceneObjectsOnPlatform>();
    enabler->objectsToEnable.emplace_back(on);
    enabler->objectsToDisable.emplace_back(off);
    enabler->onPlatforms = {engine::RuntimePlatform::Android};
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    auto* loader = engine::GameObject::Create("Link")->AddComponent<URLLoader>();
    loader->url = "https://example.org";
    loader->loadOnStart = true;
    Step();
    EXPECT_TRUE(on->GetActiveSelf()) << "the build's target platform is Android";
    EXPECT_FALSE(off->GetActiveSelf());
    EXPECT_EQ(engine::Application::GetOpenedURLs(), std::vector<std::string>{"https://example.org"});

    engine::GameObject* debugOnly = engine::GameObject::Create("DebugOnly");
    // The Ref reads as null once its object is destroyed, where the plain pointer would dangle.
    const engine::Ref<engine::GameObject> ref(debugOnly);
    debugOnly->AddComponent<DestroyInRelease>();
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
