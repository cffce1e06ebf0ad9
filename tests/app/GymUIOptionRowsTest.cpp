// The option rows gym: the pause menu's options panel with a row of every kind (the music and sound
// volumes, the graphics switches and dropdowns, the device preset, the resolution rows, a cheat, link
// buttons, a debug effects button, a slider handed over by its button, a text row and a spacer), the
// panel's navigation sounds, back button and selection contexts, and the mix blended to a paused
// snapshot while the menu is open, played as `holms run --scene Gym_UIOptionRows` plays them: the
// keyboard opens the options, changes each row in turn and closes the menu again.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "characters/animation/BigHairCheat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/fsm/StateMachine.h"
#include "engine/input/Screen.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "tests/app/GymPlay.h"
#include "ui/options/AddOptionsCheatsToggle.h"
#include "ui/widgets/MenuToggle.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_UIOptionRows";

std::map<std::string, int> VoiceCounts(const test::GymRun& run)
{
    std::map<std::string, int> counts;
    for (const std::string& group : run.VoicesStarted())
        ++counts[group];
    return counts;
}

TEST(GymUIOptionRows, TheMenuSoundsAsItIsUsedAndTheSettingsAreSaved)
{
    const engine::test::TempFolder data("holms-gym-options");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run));
    const std::map<std::string, int> voices = VoiceCounts(run);
    // The menu opened once; the music row sounded each of its three steps down, the sound row none.
    EXPECT_EQ(voices.at("Gym_Pause"), 1);
    EXPECT_EQ(voices.at("Gym_VolumeDown"), 3);
    EXPECT_EQ(voices.count("Gym_VolumeUp"), 0u);
    // Each move of the highlight after the first sounded, as did the dropdowns' lists.
    EXPECT_GT(voices.at("Navigate"), 20);
    EXPECT_GT(voices.at("Submit"), 10);
    EXPECT_GE(voices.at("Cancel"), 1);
    // The changed settings were saved.
    const auto saved = std::count_if(run.report.events.begin(), run.report.events.end(),
                                     [](const std::string& event)
                                     { return event.find("save written") != std::string::npos; });
    EXPECT_GE(saved, 1);
}

class GymUIOptionRowsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    static engine::GameObject* Selected()
    {
        engine::EventSystem* events = engine::EventSystem::current();
        return events ? events->GetCurrentSelectedGameObject() : nullptr;
    }
    // Plays on until the highlight is on the named object.
    void PlayUntilSelected(const char* name)
    {
        for (int frame = 0; !Selected() || Selected()->GetName() != name; ++frame)
        {
            ASSERT_LT(frame, scriptFrames) << name << " was never selected";
            Step(1, kDt);
        }
    }
    static GraphicsQualityManager* Manager() { return GraphicsQualityManager::instance(); }
};

TEST_F(GymUIOptionRowsInPlay, TheVolumeRowsSetTheManagersVolumes)
{
    PlayUntilSelected("Quality_Widget");
    AudioManager* audio = AudioManager::instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_NEAR(audio->musicVolume(), 0.7f, 1e-4f);
    EXPECT_NEAR(audio->sfxVolume(), 0.8f, 1e-4f);
}

TEST_F(GymUIOptionRowsInPlay, EachGraphicsRowChangesItsSettingThroughTheManager)
{
    PlayUntilSelected("Quality_Widget");
    GraphicsQualityManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    const GraphicsQuality quality = manager->GetGraphicsQuality();
    const bool shadows = manager->GetShadowsEnabled();
    const FrameLimitingOption frames = manager->GetFrameLimitingOption();
    PlayUntilSelected("Recommended_Widget");
    EXPECT_NE(manager->GetGraphicsQuality(), quality) << "the quality toggle moved on";
    EXPECT_TRUE(manager->HasCustomSettings());
    PlayUntilSelected("Shadows_Widget");
    EXPECT_FALSE(manager->HasCustomSettings()) << "recommended again";
    PlayUntilSelected("Reflections_Widget");
    EXPECT_NE(manager->GetShadowsEnabled(), shadows);
    PlayUntilSelected("Fullscreen_Widget");
    EXPECT_NE(manager->GetFrameLimitingOption(), frames);
    const bool fullScreen = engine::Screen::GetFullScreen();
    PlayUntilSelected("QualityLevel_Widget");
    EXPECT_NE(engine::Screen::GetFullScreen(), fullScreen);
}

TEST_F(GymUIOptionRowsInPlay, EachDropdownRowTakesTheEntryChosenFromItsList)
{
    GraphicsQualityManager* manager = nullptr;
    // The row's object, what its setting reads, and the entry its list is moved by (one down or one up).
    const struct
    {
        const char* widget;
        const char* next;
        int (*setting)(GraphicsQualityManager&);
        int step;
    } rows[] = {
        {"QualityLevel_Widget", "ShadowLevel_Widget",
         [](GraphicsQualityManager& m) { return static_cast<int>(m.GetGraphicsQuality()); }, 1},
        {"ShadowLevel_Widget", "AntiAliasing_Widget",
         [](GraphicsQualityManager& m) { return static_cast<int>(m.GetShadowLevel()); }, 1},
        {"AntiAliasing_Widget", "Anisotropic_Widget",
         [](GraphicsQualityManager& m) { return static_cast<int>(m.GetAntiAliasing()); }, 1},
        {"Anisotropic_Widget", "FrameLimit_Widget",
         [](GraphicsQualityManager& m) { return static_cast<int>(m.GetAnisotropicFiltering()); }, 1},
        {"FrameLimit_Widget", "VSync_Widget",
         [](GraphicsQualityManager& m) { return static_cast<int>(m.GetFrameLimitingOption()); }, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.widget);
        PlayUntilSelected(row.widget);
        manager = Manager();
        ASSERT_NE(manager, nullptr);
        auto* dropdown = Find<engine::Dropdown>(row.widget);
        ASSERT_NE(dropdown, nullptr);
        const int shown = dropdown->GetValue();
        EXPECT_EQ(shown, row.setting(*manager)) << "the row shows the manager's value";
        PlayUntilSelected(row.next);
        EXPECT_EQ(dropdown->GetValue(), shown + row.step);
        EXPECT_EQ(row.setting(*manager), shown + row.step);
    }
    // This platform ignores vertical sync: its row writes, and the manager still reads none.
    PlayUntilSelected("DevicePreset_Widget");
    EXPECT_EQ(manager->GetVSync(), VSync::DontSync);
}

TEST_F(GymUIOptionRowsInPlay, TheDevicePresetAndResolutionRowsChangeTheScreen)
{
    PlayUntilSelected("DevicePreset_Widget");
    GraphicsQualityManager* manager = Manager();
    auto* preset = Find<engine::Dropdown>("DevicePreset_Widget");
    // The rows before it overrode single settings: the list starts with the custom entry.
    EXPECT_TRUE(manager->HasCustomSettings());
    EXPECT_EQ(preset->GetOptions().size(), 3u);
    EXPECT_EQ(preset->GetValue(), 0);
    PlayUntilSelected("Resolution_Widget");
    // The first tier was chosen: the overrides are gone, and with them the custom entry.
    EXPECT_FALSE(manager->HasCustomSettings());
    EXPECT_EQ(manager->GetAndroidQualityIndex(), 0);
    EXPECT_EQ(preset->GetOptions().size(), 2u);
    // The tier it recommends came from the rating placed beside it (none added), which scored this device:
    // no score, the lowest tier.
    const auto ratings = manager->GetGameObject()->GetComponents<engine::DevicePerformanceRating>();
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(manager->deviceRating.Get(), ratings.front());
    EXPECT_GE(engine::DevicePerformanceRating::GetDetectionCount(), 1);
    const int width = engine::Screen::GetWidth();
    PlayUntilSelected("Cheat_Widget");
    EXPECT_NE(engine::Screen::GetWidth(), width) << "the render scale row resized the screen";
}

TEST_F(GymUIOptionRowsInPlay, TheCheatLinkDebugAndSliderRowsDoWhatTheySay)
{
    PlayUntilSelected("Cheat_Widget");
    EXPECT_FALSE(BigHairCheat::GetEnableMassiveHair());
    PlayUntilSelected("Website_Widget");
    EXPECT_TRUE(BigHairCheat::GetEnableMassiveHair());
    // Only one link fits a landscape screen: the second row is hidden, and the highlight skips it.
    EXPECT_NE(engine::GameObject::Find("PauseMenu/Panels/OptionsPanel/Website/Website_Widget"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PauseMenu/Panels/OptionsPanel/Social/Social_Widget"), nullptr);
    const int mask = static_cast<int>(PostProcessingEffect::GetEffectsEnabledMask());
    PlayUntilSelected("Brightness");
    EXPECT_EQ(engine::Application::GetOpenedURLs(),
              std::vector<std::string>{"https://example.org/holms/web"});
    EXPECT_NE(static_cast<int>(PostProcessingEffect::GetEffectsEnabledMask()), mask)
        << "the effects mask stepped";
    // The button hands the selection to its slider, which the arrows move; its text shows the value.
    auto* slider = Find<engine::Slider>("PauseMenu/Panels/OptionsPanel/Brightness/Brightness_Slider");
    const float before = slider->GetValue();
    PlayUntilSelected("Brightness_Slider");
    Step(30, kDt);
    ASSERT_EQ(Selected()->GetName(), "Brightness_Slider");
    EXPECT_GT(slider->GetValue(), before);
    const auto* on = Find<engine::Text>("PauseMenu/Panels/OptionsPanel/Brightness/Brightness_Slider/On");
    const auto* off = Find<engine::Text>("PauseMenu/Panels/OptionsPanel/Brightness/Brightness_Slider/Off");
    EXPECT_EQ(on->GetText().size() + off->GetText().size(), 10u);
    EXPECT_EQ(on->GetText(), std::string(static_cast<size_t>(std::lround(slider->GetValue() * 10.0f)), '#'));
}

TEST_F(GymUIOptionRowsInPlay, TheMixIsPausedWhileTheMenuIsOpenAndComesBackAfter)
{
    auto* mix = Find<engine::StateMachine>("Mix");
    auto* mixer = engine::Resources::Load<engine::AudioMixer>("Gym/Audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    PlayTo(20);
    EXPECT_EQ(mix->GetActiveStateName(), "Playing");
    EXPECT_EQ(AudioManager::instance()->targetSnapshot(), mixer->FindSnapshot("Playing"));
    PlayUntilSelected("Quality_Widget");
    EXPECT_EQ(mix->GetActiveStateName(), "Paused");
    EXPECT_EQ(AudioManager::instance()->targetSnapshot(), mixer->FindSnapshot("Paused"));
    PlayScript();
    EXPECT_EQ(mix->GetActiveStateName(), "Playing") << "back once the menu closed";
    EXPECT_EQ(AudioManager::instance()->targetSnapshot(), mixer->FindSnapshot("Playing"));
}

}  // namespace
}  // namespace holms
