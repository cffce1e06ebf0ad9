/*
 * Exercises the debug options against the systems they write to, and the debug panel that offers
 * them as named controls. An option is written through a setter and read through a getter of the
 * same name, then compared with its owner, such as the audio manager, the saved preferences, a
 * static switch or components in the scene. The tests share one options object through
 * DebugOptions::Current(), and the panel learns of changed values through its PropertyChanged
 * event. The fixtures differ in their surroundings: content files to write, those plus a live
 * audio manager, or the plain engine test base.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/AudioManager.h"
#include "characters/animation/BigHairCheat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/event/Subscription.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/text/Format.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/controls/iOSKeyboardCustomController.h"
#include "flow/menus/CaptureShareTouchInput.h"
#include "flow/menus/DebugOptions.h"
#include "input/InputManager.h"
#include "rendering/MeshTools.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "rendering/lines/SimpleVectorLineList.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "stagetime/characters/Character.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/hud/UIRectAvoidSafeArea.h"

using holms::DebugOptions;

namespace
{
class DebugOptionsTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The settings asset written below names its type as text, so the type has to be
        // registered before the asset is read.
        holms::app::RegisterGameTypes();
    }

    // Writes a settings asset holding this one field. std::to_string gives six decimals, so 60
    // becomes 60.000000 and -1 becomes -1.000000, both valid JSON numbers. Call it before the
    // option is first read.
    void PauseTimeout(float seconds) const
    {
        WriteResource("GlobalGameSettings.asset.json",
                      R"({"type": "GlobalGameSettings", "fields": {"noInteractionTimeOutForPause": )" +
                          std::to_string(seconds) + "}}");
    }
};
}  // namespace

TEST_F(DebugOptionsTest, TheDemoTimeOutSwitchIsSavedAndAnnounced)
{
    PauseTimeout(60.0f);
    std::vector<bool> heard;
    engine::Subscription listening =
        DebugOptions::OnDemoTimeoutChanged.Subscribe([&](bool on) { heard.push_back(on); });
    DebugOptions& options = DebugOptions::Current();
    // With a time-out of 60 and nothing written by the test yet, the switch reads as on.
    EXPECT_TRUE(options.DemoTimeoutEnabled());

    options.DemoTimeoutEnabled(false);
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DemoTimeoutEnabled", -1), 0);
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    options.DemoTimeoutEnabled(true);
    EXPECT_TRUE(options.DemoTimeoutEnabled());
    // Two writes give two notices in order; the four reads in between add none.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Any stored value but 1 reads as off.
    engine::PlayerPrefs::SetInt("DemoTimeoutEnabled", 7);
    // The 7 went straight into the preferences, past the setter, so this tests how the getter
    // treats a value it would not expect.
    EXPECT_FALSE(options.DemoTimeoutEnabled());
}

TEST_F(DebugOptionsTest, WithoutAPauseTimeOutTheSwitchStaysOff)
{
    // A negative time-out means there is no pause time-out to switch, which overrides whatever the
    // option is told.
    PauseTimeout(-1.0f);
    std::vector<bool> heard;
    engine::Subscription listening =
        DebugOptions::OnDemoTimeoutChanged.Subscribe([&](bool on) { heard.push_back(on); });
    DebugOptions& options = DebugOptions::Current();
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    options.DemoTimeoutEnabled(true);
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    // Reading false could also mean a saved value that is being masked, so the missing key and the
    // silent event are what prove that the write was dropped.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DemoTimeoutEnabled"));
    EXPECT_TRUE(heard.empty());
}

namespace
{
class DebugOptionsWorldTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The mixer gets its five parameters before the manager is activated, so they are in place
        // for any lookup by name.
        for (const char* name :
             {"MusicVolume", "SfxVolume", "MasterVolume", "EQBoostLowRange", "EQDuckHighRange"})
            mixer->AddExposedParameter(name, 0.0f);
        engine::GameObject* object = engine::GameObject::Create("Audio");
        // The object stays inactive while the manager is added and given its mixer; activating it
        // earlier would start the manager without one.
        object->SetActive(false);
        audio = object->AddComponent<holms::AudioManager>();
        audio->mainMixer.Reset(mixer.get());
        object->SetActive(true);
    }

    // Owned by the fixture. The manager is handed the bare pointer, so the mixer has to live as
    // long as the manager may use it.
    std::unique_ptr<engine::AudioMixer> mixer = std::make_unique<engine::AudioMixer>();
    holms::AudioManager* audio = nullptr;
};
}  // namespace

TEST_F(DebugOptionsWorldTest, MuteButtonsZeroTheVolumeAndTellThePanel)
{
    DebugOptions& options = DebugOptions::Current();
    std::vector<std::string> changed;
    // The listener reads the option back during the callback, as a panel would, so the getter must
    // already work at that moment.
    engine::Subscription listening = options.PropertyChanged.Subscribe(
        [&](DebugOptions* source, const std::string& name)
        {
            EXPECT_EQ(source, &options);
            changed.push_back(
                name + "=" +
                std::to_string(name == "SFXVolume" ? options.SFXVolume() : options.MusicVolume()));
        });
    options.SFXVolume(0.5f);
    EXPECT_FLOAT_EQ(options.SFXVolume(), 0.5f);
    options.MuteSFX();
    options.MuteMusic();
    // Three calls but two notices: the mute buttons announce themselves, the plain write of 0.5
    // does not.
    ASSERT_EQ(changed.size(), 2u);
    // The first ten characters are the name and the equals sign, which leaves the formatted number
    // out of the comparison.
    EXPECT_EQ(changed[0].substr(0, 10), "SFXVolume=");
    EXPECT_NEAR(options.SFXVolume(), 0.0f, 1e-3f) << "the panel reads 0 at once";
    EXPECT_NEAR(options.MusicVolume(), 0.0f, 1e-3f);
}

TEST_F(DebugOptionsWorldTest, VolumesGoToTheLiveSoundManagerAndReadZeroWithoutOne)
{
    DebugOptions& options = DebugOptions::Current();
    options.MusicVolume(0.4f);
    EXPECT_FLOAT_EQ(options.MusicVolume(), 0.4f);
    // One write reaches two places, the live manager and the player's saved preferences.
    EXPECT_FLOAT_EQ(holms::Progression::activePlayerData().gamePreferences.MusicVolume(), 0.4f);

    engine::Object::Destroy(audio->GetGameObject());
    // The step lets the destruction finish, so the options have to cope with a manager that was
    // there a moment ago.
    Step();
    EXPECT_EQ(options.MusicVolume(), 0.0f);
    EXPECT_EQ(options.SFXVolume(), 0.0f);
    options.MusicVolume(0.9f);
    options.SFXVolume(0.9f);
    // Still 0.4 after the attempt to write 0.9: the whole write is dropped, not just the part
    // meant for the manager.
    EXPECT_FLOAT_EQ(holms::Progression::activePlayerData().gamePreferences.MusicVolume(), 0.4f)
        << "nothing is saved without the sound manager";
}

TEST_F(DebugOptionsWorldTest, SwitchesWriteTheirOwners)
{
    DebugOptions& options = DebugOptions::Current();
    options.ShowJoystick(false);
    EXPECT_FALSE(holms::Progression::activePlayerData().gamePreferences.TouchUIVisible());
    options.EnableSpeed_HACKS(true);
    EXPECT_TRUE(holms::InputManager::EnableSpeedHacks());
    // The speed and IK flags are static rather than tied to a scene object, so each is switched
    // back before the test goes on.
    options.EnableSpeed_HACKS(false);
    options.CharacterIKEnabled(false);
    EXPECT_FALSE(holms::Character::GetIKEnabled());
    options.CharacterIKEnabled(true);

    std::vector<bool> toggled;
    engine::Subscription hair =
        holms::BigHairCheat::OnToggledBigHair.Subscribe([&](bool on) { toggled.push_back(on); });
    options.ToggleMassiveHair(true);
    EXPECT_TRUE(holms::BigHairCheat::GetEnableMassiveHair());
    EXPECT_TRUE(options.ToggleMassiveHair());
    options.ToggleMassiveHair(false);
    EXPECT_FALSE(holms::BigHairCheat::GetEnableMassiveHair());
    // Each write is announced through the static event with its new value, in order.
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
    // Begin and end come from two separate calls, which works as long as Options() returns a
    // reference to one and the same list.
    EXPECT_TRUE(std::any_of(DebugOptions::Options().begin(), DebugOptions::Options().end(),
                            [](const DebugOptions::Entry& entry)
                            { return entry.name == "ToggleMassiveHair"; }));
}

TEST_F(DebugOptionsWorldTest, ResettingProgressKeepsThePreferences)
{
    // The reference is held across the reset, so the reset has to change this object in place: the
    // level falls from 4 to 0 while the volume stays at 0.25.
    holms::PlayerSaveData& data = holms::Progression::activePlayerData();
    data.gameProgression.HighestLevelCompleted(4);
    data.gamePreferences.MusicVolume(0.25f);
    DebugOptions::Current().ClearAndResetProgress();
    EXPECT_EQ(data.gameProgression.HighestLevelCompleted(), 0);
    EXPECT_FLOAT_EQ(data.gamePreferences.MusicVolume(), 0.25f);
}

TEST_F(DebugOptionsWorldTest, LevelJumpsHideThePanelFirst)
{
    // Adding or removing a level jump means changing this count too.
    EXPECT_EQ(DebugOptions::LevelJumps().size(), 33u);
    engine::test::LogCapture log;
    EXPECT_TRUE(DebugOptions::Current().JumpToLevel("Holm_Lounge_G_Couch_3"));
    EXPECT_EQ(engine::DebugPanel::GetHideCount(), 1);
    EXPECT_FALSE(DebugOptions::Current().JumpToLevel("Holm_Nowhere"));
    // The unknown level is refused before the panel is touched, so the count stays at 1 from the
    // valid jump.
    EXPECT_EQ(engine::DebugPanel::GetHideCount(), 1);
}

TEST_F(DebugOptionsWorldTest, AReleaseBuildCannotOpenTheDebugPanel)
{
    struct Case
    {
        bool debugBuild;
        bool editor;
        bool opens;
    };
    // Either flag is enough to open the panel. With both off it stays shut, which is the release
    // case.
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.debugBuild);
        engine::Application::SetIsDebugBuild(c.debugBuild);
        engine::Application::SetIsEditor(c.editor);
        engine::test::LogCapture log;
        EXPECT_EQ(engine::DebugPanel::Show(), c.opens);
        EXPECT_EQ(engine::DebugPanel::IsShowing(), c.opens);
        // The warning must appear exactly when the panel fails to open, hence the negated
        // expectation.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                               "The debug options panel is not available in a release build"),
                  !c.opens);
        // Closes the panel so that the next case does not find it already showing.
        engine::DebugPanel::Hide();
    }
}

TEST_F(DebugOptionsWorldTest, TheSafeAreaOverlayIsMadeOnDemand)
{
    DebugOptions& options = DebugOptions::Current();
    EXPECT_FLOAT_EQ(options.SafeArea(), 0.9f) << "before the overlay exists";
    // The first write creates the overlay; the read above returned 0.9 without needing one.
    options.SafeArea(0.8f);
    ASSERT_TRUE(holms::DebugSafeArea::IsInitialised());
    EXPECT_FLOAT_EQ(options.SafeArea(), 0.8f);
    options.ShowSafeArea();
    // Showing the area reuses the overlay made by the write, so there is still a single one.
    EXPECT_EQ(engine::FindObjectsOfType<holms::DebugSafeArea>().size(), 1u);
}

TEST_F(DebugOptionsWorldTest, EffectBitsWriteTheMaskAndTellThePanel)
{
    DebugOptions& options = DebugOptions::Current();
    // Starts with the stencil and highlight bits both on. It runs before the subscription, so this
    // write is not counted among the notices.
    options.PostProcessingSettings(holms::PostProcessingEnum::MAX_COUNT);
    std::vector<std::string> changed;
    engine::Subscription listening = options.PropertyChanged.Subscribe(
        [&](DebugOptions*, const std::string& name) { changed.push_back(name); });
    EXPECT_TRUE(options.ToggleStencil());
    options.ToggleStencil(false);
    // Clearing one bit must leave the other as it was, so the mask is now exactly the highlight
    // bit.
    EXPECT_EQ(holms::PostProcessingEffect::GetEffectsEnabledMask(),
              holms::PostProcessingEnum::STACK_POSTFX_HIGHLIGHT);
    EXPECT_FALSE(options.ToggleStencil());
    EXPECT_TRUE(options.ToggleHighlights());
    // The notice names the mask option rather than the toggle, because the mask is the other
    // control whose shown value has just gone stale.
    EXPECT_EQ(changed, (std::vector<std::string>{"PostProcessingSettings"}));
}

TEST_F(DebugOptionsWorldTest, TestersChangeTheGameThroughTheOpenPanelOnly)
{
    DebugOptions& options = DebugOptions::Current();
    options.ShowInDebugPanel();
    // Every option, button and level jump of the object is a control of the panel.
    std::vector<std::string> names;
    for (const engine::DebugPanel::Control& control : engine::DebugPanel::GetControls())
        names.push_back(control.name);
    for (const auto& entries : {DebugOptions::Options(), DebugOptions::Buttons()})
        for (const DebugOptions::Entry& entry : entries)
            EXPECT_NE(std::find(names.begin(), names.end(), entry.name), names.end()) << entry.name;
    for (const DebugOptions::LevelJump& jump : DebugOptions::LevelJumps())
        EXPECT_NE(std::find(names.begin(), names.end(), jump.button), names.end()) << jump.button;
    // The lookups above show that nothing is missing; equal totals show that the panel has no
    // extra control either, given that the names are distinct.
    EXPECT_EQ(names.size(), DebugOptions::Options().size() + DebugOptions::Buttons().size() +
                                DebugOptions::LevelJumps().size());

    // A release build: the panel does not open, so nothing of it can be used.
    engine::Application::SetIsDebugBuild(false);
    engine::Application::SetIsEditor(false);
    {
        engine::test::LogCapture log;
        EXPECT_FALSE(engine::DebugPanel::Show());
        EXPECT_FALSE(engine::DebugPanel::Write("EnableSpeed_HACKS", "true"));
        EXPECT_FALSE(engine::DebugPanel::Press("MarkAllLevelsComplete"));
        // The return value alone would not show that the option was left untouched, so its owner
        // is read as well.
        EXPECT_FALSE(holms::InputManager::EnableSpeedHacks());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "The debug options panel is not open: EnableSpeed_HACKS cannot be used"));
    }

    engine::Application::SetIsDebugBuild(true);
    // The controls registered earlier become usable once the panel opens, with no second
    // registration.
    ASSERT_TRUE(engine::DebugPanel::Show());
    EXPECT_TRUE(engine::DebugPanel::Write("MusicVolume", "0.5"));
    // The text "0.5" has been parsed, passed to the option and handed on to the manager.
    EXPECT_NEAR(audio->musicVolume(), 0.5f, 1e-3f);
    EXPECT_NEAR(std::stof(engine::DebugPanel::Read("MusicVolume")), 0.5f, 1e-3f);
    EXPECT_TRUE(engine::DebugPanel::Press("MuteSFX"));
    EXPECT_EQ(engine::DebugPanel::GetRefreshCount("SFXVolume"), 1) << "the panel reads it again";
    EXPECT_NEAR(std::stof(engine::DebugPanel::Read("SFXVolume")), 0.0f, 1e-3f);
    // This one name stands for both bits: with the stencil switched off afterwards, the mask reads
    // as STACK_POSTFX_HIGHLIGHT.
    engine::DebugPanel::Write("PostProcessingSettings", "STACK_POSTFX_STENCIL_HIGHLGHT");
    EXPECT_TRUE(engine::DebugPanel::Write("ToggleStencil", "false"));
    EXPECT_EQ(engine::DebugPanel::Read("PostProcessingSettings"), "STACK_POSTFX_HIGHLIGHT");
    // One refresh comes from writing the mask directly, the other from the stencil toggle that
    // changes it.
    EXPECT_EQ(engine::DebugPanel::GetRefreshCount("PostProcessingSettings"), 2);
    {
        // A fresh capture, so the count of four below covers these four refusals: a word for a
        // number, a fraction for a whole number, an unknown enum name and a write to a button.
        engine::test::LogCapture log;
        EXPECT_FALSE(engine::DebugPanel::Write("MusicVolume", "loud"));
        EXPECT_FALSE(engine::DebugPanel::Write("RenderBufferCount", "2.5"));
        EXPECT_FALSE(engine::DebugPanel::Write("PlanarReflections", "SHINY"));
        EXPECT_FALSE(engine::DebugPanel::Write("MuteSFX", "1")) << "a button is pressed, not written";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << log.Describe();
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, "The debug option MusicVolume cannot take \"loud\""));
    }
    EXPECT_NEAR(audio->musicVolume(), 0.5f, 1e-3f) << "a refused text changes nothing";
    EXPECT_TRUE(engine::DebugPanel::Press("Holm_Finale_G_Climax_3"));
    EXPECT_FALSE(engine::DebugPanel::IsShowing()) << "a level jump hides the panel first";
    // The jump has closed the panel, so a button that exists and would have worked before is now
    // refused.
    EXPECT_FALSE(engine::DebugPanel::Press("MuteMusic"));
}

namespace
{
// Adds nothing to its base but a suite name. There is no audio manager here, and each test creates
// the components it needs.
class DebugOptionsKillSwitchTest : public EngineTest
{
};

TEST_F(DebugOptionsKillSwitchTest, AParticleSwitchHidesWhatLivesAndRestoresWhatIsLeft)
{
    holms::DebugOptions& options = holms::DebugOptions::Current();
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<engine::ParticleSystem>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(options.ToggleParticleSystem());
    options.ToggleParticleSystem(false);
    EXPECT_FALSE(options.ToggleParticleSystem());
    // This switch deactivates the whole game object, unlike the line switches further down, which
    // clear the component's enabled flag.
    EXPECT_FALSE(kept->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(gone->GetGameObject()->GetActiveSelf());
    // Destroyed while hidden, so switching back on has to skip a system that was hidden but no
    // longer exists.
    engine::Object::Destroy(gone->GetGameObject());
    Step();
    auto* later = engine::GameObject::Create("Later")->AddComponent<engine::ParticleSystem>();
    options.ToggleParticleSystem(true);
    EXPECT_TRUE(options.ToggleParticleSystem());
    EXPECT_TRUE(kept->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(later->GetGameObject()->GetActiveSelf()) << "made after the switch went off: never hidden";

    EXPECT_EQ(options.MaxParticlesOnAnySystem(), 1000);
    options.MaxParticlesOnAnySystem(50);
    // The limit is written into the systems in the scene, not just kept by the option.
    EXPECT_EQ(later->main.maxParticles, 50);
    ResetWorld();
    // With no system to ask, the getter falls back to 999, which differs from both the 1000 and
    // the 50 seen before.
    EXPECT_EQ(options.MaxParticlesOnAnySystem(), 999) << "no particle system";
}

TEST_F(DebugOptionsKillSwitchTest, RendererSwitchesFlipTheRenderersAndStatisticsAreLogged)
{
    holms::DebugOptions& options = holms::DebugOptions::Current();
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    options.ToggleLineRenderer(false);
    EXPECT_FALSE(line->GetEnabled());
    // Writing false a second time turns the renderer back on, so the argument does not decide the
    // result.
    options.ToggleLineRenderer(false);
    EXPECT_TRUE(line->GetEnabled()) << "every write flips, whatever is written";

    engine::DevicePerformanceRating::SetMeasuredScores({1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    engine::test::LogCapture log;
    options.GetDeviceStatistics();
    // The expected text is built from the scores the engine reports, so the test does not rely on
    // which of the five numbers means what.
    const auto& s = engine::DevicePerformanceRating::GetScores();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message,
                             engine::Format("GetDeviceStatistics() Avg:{0} CPU:{1} GFX:{2} Total:{3} Mem:{4}",
                                            s.average, s.cpu, s.gpu, s.total, s.memory)))
        << log.Describe();
}

/// A kill switch over components with an enabled flag: off hides every live one, on restores them.
template <class T, bool (DebugOptions::*Read)() const, void (DebugOptions::*Write)(bool)>
void ExpectEnabledFlagKillSwitch(const char* name)
{
    // Names the switch in a failure message, since three switches run through this same body.
    SCOPED_TRACE(name);
    DebugOptions& options = DebugOptions::Current();
    auto* first = engine::GameObject::Create("First")->AddComponent<T>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<T>();
    EXPECT_TRUE((options.*Read)());
    (options.*Write)(false);
    EXPECT_FALSE((options.*Read)());
    EXPECT_FALSE(first->GetEnabled());
    EXPECT_FALSE(second->GetEnabled());
    // Takes effect at once, without a step, so the switch is turned back on when one of the two
    // hidden components is already gone.
    engine::Object::DestroyImmediate(second->GetGameObject());
    (options.*Write)(true);
    EXPECT_TRUE((options.*Read)());
    EXPECT_TRUE(first->GetEnabled()) << "the survivor is shown again";
    // Removes the last object so that the next switch tested starts without leftovers from this
    // one.
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_TRUE(std::any_of(DebugOptions::Options().begin(), DebugOptions::Options().end(),
                            [name](const DebugOptions::Entry& entry) { return entry.name == name; }));
}

TEST_F(DebugOptionsKillSwitchTest, TheLineSwitchesHideAndRestoreTheirLines)
{
    // Getter and setter share a name. The template's parameter types, a const reader returning
    // bool and a writer taking bool, choose which overload each address means.
    ExpectEnabledFlagKillSwitch<holms::ScreenSpaceLines, &DebugOptions::ToggleScreenSpaceLines,
                                &DebugOptions::ToggleScreenSpaceLines>("ToggleScreenSpaceLines");
    ExpectEnabledFlagKillSwitch<holms::LineRendererCircle, &DebugOptions::ToggleLineRendererCircle,
                                &DebugOptions::ToggleLineRendererCircle>("ToggleLineRendererCircle");
    ExpectEnabledFlagKillSwitch<holms::SimpleVectorLineList, &DebugOptions::ToggleSimpleVectorLineList,
                                &DebugOptions::ToggleSimpleVectorLineList>("ToggleSimpleVectorLineList");
}

TEST_F(DebugOptionsKillSwitchTest, TuningOptionsWriteTheirOwnersAndCarryTheirPanelData)
{
    DebugOptions& options = DebugOptions::Current();
    using holms::iOSKeyboardCustomController;
    // Pairs an option's accessors with the static variable it should write. The two member pointer
    // types also pick the right overload from the shared name in the table below.
    struct Case
    {
        const char* name;
        float (DebugOptions::*read)() const;
        void (DebugOptions::*write)(float);
        float* owner;
    };
    const Case cases[] = {
        {"Key_MaxTime", &DebugOptions::Key_MaxTime, &DebugOptions::Key_MaxTime,
         &iOSKeyboardCustomController::Key_MaxTime},
        {"Key_AddPerRepeat", &DebugOptions::Key_AddPerRepeat, &DebugOptions::Key_AddPerRepeat,
         &iOSKeyboardCustomController::Key_AddPerRepeat},
        {"Key_AddFirstPress", &DebugOptions::Key_AddFirstPress, &DebugOptions::Key_AddFirstPress,
         &iOSKeyboardCustomController::Key_AddFirstPress},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The owner is a static variable, so its value is kept and put back before the ASSERT
        // below, which can leave the test early.
        const float original = *c.owner;
        EXPECT_FLOAT_EQ((options.*c.read)(), original);
        (options.*c.write)(0.25f);
        EXPECT_FLOAT_EQ(*c.owner, 0.25f);
        EXPECT_FLOAT_EQ((options.*c.read)(), 0.25f);
        *c.owner = original;
        const auto entry = std::find_if(DebugOptions::Options().begin(), DebugOptions::Options().end(),
                                        [&](const DebugOptions::Entry& e) { return e.name == c.name; });
        ASSERT_NE(entry, DebugOptions::Options().end());
        EXPECT_EQ(entry->category, "iOS Keyboard");
        // The step is part of the data the panel gets with each option, and these three share the
        // same one.
        EXPECT_DOUBLE_EQ(entry->step, 0.005);
    }

    EXPECT_EQ(options.RenderBufferCount(), 2);
    options.RenderBufferCount(1);
    // The buffer count has no store of its own to check here; it shows up as the engine's limit on
    // queued frames.
    EXPECT_EQ(engine::QualitySettings::GetMaxQueuedFrames(), 1);
}

TEST_F(DebugOptionsKillSwitchTest, PhotoTouchTuningForwardsToTheSceneTouchInput)
{
    DebugOptions& options = DebugOptions::Current();
    EXPECT_FLOAT_EQ(options.pitchWeight(), 0.0f) << "no touch input in the scene";
    EXPECT_FLOAT_EQ(options.deltaZoomScale(), 0.0f);
    options.pitchWeight(0.7f);
    options.deltaZoomScale(3.0f);
    EXPECT_FLOAT_EQ(options.pitchWeight(), 0.0f) << "a write without a touch input goes nowhere";

    engine::GameObject* area = engine::GameObject::Create("TouchArea");
    auto* touch = area->AddComponent<holms::CaptureShareTouchInput>();
    // Reads the component's own 0.1, not the 0.7 written earlier, so the dropped write was not
    // saved up. The failed lookup was not remembered either, or this would still be 0.
    EXPECT_FLOAT_EQ(options.pitchWeight(), 0.1f) << "looked up once one exists";
    EXPECT_FLOAT_EQ(options.deltaZoomScale(), 1.0f);
    options.pitchWeight(0.3f);
    options.deltaZoomScale(2.5f);
    // From here on writes land in the component's fields, which are read directly to bypass the
    // option's getter.
    EXPECT_FLOAT_EQ(touch->pitchWeight, 0.3f);
    EXPECT_FLOAT_EQ(touch->deltaZoomScale, 2.5f);

    for (const char* name : {"pitchWeight", "deltaZoomScale"})
    {
        const auto entry = std::find_if(DebugOptions::Options().begin(), DebugOptions::Options().end(),
                                        [&](const DebugOptions::Entry& e) { return e.name == name; });
        ASSERT_NE(entry, DebugOptions::Options().end()) << name;
        EXPECT_EQ(entry->category, "Capture Touch Controls");
    }
}

TEST_F(DebugOptionsKillSwitchTest, TheCombinerSwitchIsStoredAndWrittenIntoEveryCombiner)
{
    DebugOptions& options = DebugOptions::Current();
    auto* first = engine::GameObject::Create("Houses")->AddComponent<holms::ChildMeshCombiner>();
    // Two combiners, so that a switch which stops at the first one it finds would fail the test.
    auto* second = engine::GameObject::Create("Fences")->AddComponent<holms::ChildMeshCombiner>();
    EXPECT_TRUE(options.EnableChildMeshCombiners());
    options.EnableChildMeshCombiners(false);
    EXPECT_FALSE(options.EnableChildMeshCombiners());
    EXPECT_FALSE(first->SAVE_DRAWCALLS);
    EXPECT_FALSE(second->SAVE_DRAWCALLS);
    options.EnableChildMeshCombiners(true);
    EXPECT_TRUE(first->SAVE_DRAWCALLS);
    // The choice is also kept in a field of the options object, apart from the flags in the
    // combiners.
    EXPECT_TRUE(options.ChildMeshCombinersEnabled);
}

TEST_F(DebugOptionsKillSwitchTest, OpenKeyboardAsksForAnEmptyOneLinePlainKeyboard)
{
    DebugOptions::Current().Open_Keyboard();
    const auto& requests = engine::TouchScreenKeyboard::GetOpenRequests();
    // Stops the test here if there is no request, since the lines below index the first element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "");
    EXPECT_EQ(requests[0].type, engine::TouchScreenKeyboardType::Default);
    EXPECT_FALSE(requests[0].autocorrection);
    EXPECT_FALSE(requests[0].multiline);
    EXPECT_FALSE(requests[0].secure);
    EXPECT_FALSE(requests[0].alert);
}

TEST_F(DebugOptionsKillSwitchTest, DeviceStatisticsAreListedOnceInThePanelsSystemInformation)
{
    engine::DevicePerformanceRating::SetMeasuredScores({1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    auto* rating = engine::GameObject::Create("Rating")->AddComponent<engine::DevicePerformanceRating>();
    // Detection runs before the manager sees the rating, so a quality description exists by the
    // time the statistics are asked for.
    rating->RunDetection();
    engine::GameObject* managerObject = engine::GameObject::Create("GraphicsQualityManager");
    // Kept inactive until the rating is assigned, so the manager does not start without it.
    managerObject->SetActive(false);
    managerObject->AddComponent<holms::GraphicsQualityManager>()->deviceRating.Reset(rating);
    managerObject->SetActive(true);
    engine::test::LogCapture log;
    DebugOptions::Current().GetDeviceStatistics();
    // With a manager that has a rating, the log also carries the rating's own description.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, rating->GetQualityDescription())) << log.Describe();
    // The second call must reuse the first entry; a repeat would make the list below two long.
    DebugOptions::Current().GetDeviceStatistics();
    const auto& info = engine::DebugPanel::GetSystemInfo();
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].name, engine::DevicePerformanceRating::PackageName);
    std::vector<std::string> names;
    for (const auto& [name, value] : info[0].entries)
        names.push_back(name);
    // The order matters as well as the names, since the panel lists the entries as they were
    // added.
    EXPECT_EQ(names, (std::vector<std::string>{"AverageScore", "ProcessorScore", "GFXScore", "TotalScore",
                                               "MemoryScore"}));
    // The first measured score is the average, and 1.0f is shown without decimals.
    EXPECT_EQ(info[0].entries[0].second, "1");
}

}  // namespace
