/*
 * Backs a debug panel with tables of options, buttons and level jumps, and with the accessors that
 * carry them out. The accessors mostly hold no value themselves: they read from and write to the
 * manager, static switch or player data that owns the setting, and where a manager is absent a
 * read gives a fallback and a write does nothing. The kill switches differ, since they remember
 * what they hid so that the next flip can restore it. Changes made on behalf of another option are
 * announced through `OnPropertyChanged`.
 */
#include "platform/DebugOptions.h"

#include <array>

#include "audio/AudioManager.h"
#include "characters/BigHairCheat.h"
#include "characters/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/LogFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "flow/GlobalGameSettings.h"
#include "flow/LevelSequenceList.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "foundation/EventExtensions.h"
#include "input/InputManager.h"
#include "interaction/LightPhobicVines.h"
#include "interaction/TransformPhobicVines.h"
#include "rendering/GraphicsQualityManager.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "stagetime/TrailerTimeManager.h"
#include "ui/AddOptionsDropdown.h"
#include "ui/InteractiveTutorialGUI.h"
#include "ui/LocalisedUIText.h"
#include "ui/UIRectAvoidSafeArea.h"

namespace holms
{
namespace
{
// The array size is written out by hand. One row too many fails to compile, but one too few
// compiles and leaves an empty entry at the end, so change the count with the rows. The names
// "SFXVolume", "MusicVolume" and "PostProcessingSettings" are also passed to `OnPropertyChanged`
// below and must be renamed together.
constexpr std::array<DebugOptions::Entry, 25> kOptions{{
    {"SFXVolume", "Audio", 0, 0.1},
    {"MusicVolume", "Audio", 0, 0.1},
    {"SecondaryMotionEnabled", "Optimizations", 1, 0.0},
    {"CharacterIKEnabled", "Optimizations", 1, 0.0},
    {"ToggleMassiveHair", "", 0, 0.0},
    {"ShowJoystick", "", 0, 0.0},
    {"EnableSpeed_HACKS", "", 0, 0.0},
    {"HideTutorials", "", 0, 0.0},
    {"SustainedPerformanceMode", "", 0, 0.0},
    {"screenResolutionScaling", "", 0, 0.0},
    {"ShowTimeDisplay", "Trailer", 21, 0.0},
    {"DemoTimeoutEnabled", "Debug", 3, 0.0},
    {"SafeArea", "", 0, 0.0},
    {"ToggleHighlights", "Graphics", 1, 0.0},
    {"TogglePostFX", "Graphics", 1, 0.0},
    {"ToggleStencil", "Graphics", 1, 0.0},
    {"ToggleStackEffects", "Graphics", 1, 0.0},
    {"PostProcessingSettings", "Graphics", 2, 0.0},
    {"ToggleTransformPhobicVines", "", 0, 0.0},
    {"ToggleLightPhobicVines", "", 0, 0.0},
    {"ToggleParticleSystem", "", 0, 0.0},
    {"ToggleLineRenderer", "", 0, 0.0},
    {"ToggleTrailRenderer", "", 0, 0.0},
    {"MaxParticlesOnAnySystem", "", 0, 0.0},
    {"PlanarReflections", "", 0, 0.0},
}};

constexpr std::array<DebugOptions::Entry, 7> kButtons{{
    {"MuteSFX", "Audio", 1, 0.0},
    {"MuteMusic", "Audio", 1, 0.0},
    {"MarkAllLevelsComplete", "Debug", 1, 0.0},
    {"ClearAndResetProgress", "Debug", 1, 0.0},
    {"ShowSafeArea", "", 0, 0.0},
    {"RelayoutAllTexts", "", 0, 0.0},
    {"GetDeviceStatistics", "", 0, 0.0},
}};

// The first column is what `JumpToLevel` compares and the last is the scene it loads. The two are
// spelled differently, as in "Holm_Lounge_G_Couch_3" and "Holm_Lounge_G3_Couch", so neither can be
// derived from the other by a simple rule. The number repeats the ending of the button name.
constexpr std::array<DebugOptions::LevelJump, 33> kLevelJumps{{
    {"_Intro_0", "NotLevels", 0, "3_Intro"},
    {"_OverworldLevelSelect_1", "NotLevels", 1, "2_OverworldLevelSelect"},
    {"_Outro_2", "NotLevels", 2, "4_Outro"},
    {"Holm_LanternIsland_G_1", "MovingIn", 1, "Holm_LanternIsland_G0"},
    {"Holm_MovingIn_G_FrontDoor_2", "MovingIn", 2, "Holm_MovingIn_G1_FrontDoor"},
    {"Holm_MovingIn_S_Snapshot_3", "MovingIn", 3, "Holm_MovingIn_S1_Snapshot"},
    {"Holm_Backyard_G_JumperIntro_1", "Backyard", 1, "Holm_Backyard_G2_JumperIntro"},
    {"Holm_Backyard_G_hillshoist_2", "Backyard", 2, "Holm_Backyard_G3_hillshoist"},
    {"Holm_Backyard_S_Snapshot_3", "Backyard", 3, "Holm_Backyard_S2_Snapshot"},
    {"Holm_Lounge_G_BoardGames_1", "Lounge", 1, "Holm_Lounge_G1_BoardGames"},
    {"Holm_Lounge_G_Console_2", "Lounge", 2, "Holm_Lounge_G2_Console"},
    {"Holm_Lounge_G_Couch_3", "Lounge", 3, "Holm_Lounge_G3_Couch"},
    {"Holm_Lounge_S_Snapshot_4", "Lounge", 4, "Holm_Lounge_S3_Snapshot"},
    {"Holm_Treehouse_G_Tools_1", "Treehouse", 1, "Holm_Treehouse_G1_Tools"},
    {"Holm_Treehouse_G_JumpTown_2", "Treehouse", 2, "Holm_Treehouse_G2_JumpTown"},
    {"Holm_Treehouse_G_pulley_3", "Treehouse", 3, "Holm_Treehouse_G3_pulley"},
    {"Holm_Treehouse_S_Snapshot_4", "Treehouse", 4, "Holm_Treehouse_S4_Snapshot"},
    {"Holm_Museum_G_Computer_1", "Museum", 1, "Holm_Museum_G2_Computer"},
    {"Holm_Museum_G_Dinosaur_2", "Museum", 2, "Holm_Museum_G3_Dinosaur"},
    {"Holm_Museum_S_Snapshot_3", "Museum", 3, "Holm_Museum_S5_Snapshot"},
    {"Holm_Drain_G_Outer_1", "Drain", 1, "Holm_Drain_G1_Outer"},
    {"Holm_Drain_G_ExposedWires_2", "Drain", 2, "Holm_Drain_G2_ExposedWires"},
    {"Holm_Drain_G_DeepHole_B_3", "Drain", 3, "Holm_Drain_G3_DeepHole_B"},
    {"Holm_Drain_S_Snapshot_4", "Drain", 4, "Holm_Drain_S6_Snapshot"},
    {"Holm_StarGazing_G_Playground_1", "StarGazing", 1, "Holm_StarGazing_G1_Playground"},
    {"Holm_StarGazing_G_Music_2", "StarGazing", 2, "Holm_StarGazing_G2_Music"},
    {"Holm_StarGazing_G_Telescope_3", "StarGazing", 3, "Holm_StarGazing_G3_Telescope"},
    {"Holm_Stargazing_S_Snapshot_4", "StarGazing", 4, "Holm_Stargazing_S7_Snapshot"},
    {"Holm_Finale_G_SaffoldingFall_1", "Finale", 1, "Holm_Finale_G1_SaffoldingFall"},
    {"Holm_Finale_G_SecondClimb_2", "Finale", 2, "Holm_Finale_G2_SecondClimb"},
    {"Holm_Finale_G_Climax_3", "Finale", 3, "Holm_Finale_G3_Climax"},
    {"Cutscene_Finale_OverworldStormDissipate_4", "Finale", 4, "Cutscene_Finale_OverworldStormDissipate"},
    {"Test_BlueprintVilliage_0", "Extra", 0, "Test_BlueprintVilliage"},
}};
/// A kill switch's flip: shows again what it hid (what still exists) and forgets it, or hides every
/// live instance of the kind and remembers it.
template <class T, class Show>
void FlipKillSwitch(std::vector<engine::Ref<T>>& hidden, Show show)
{
    // The list itself is the switch's state: entries in it mean "hidden". If a hiding flip finds
    // nothing, the list stays empty and the next flip tries to hide again.
    if (!hidden.empty())
    {
        for (const engine::Ref<T>& entry : hidden)
        {
            // An entry may have been destroyed since it was hidden, for example by a scene change;
            // its reference then gives null and is skipped.
            if (T* item = entry.Get())
                show(*item, true);
        }
        // Without this the next flip would show the same items again instead of hiding.
        hidden.clear();
        return;
    }
    for (T* item : engine::FindComponentsInLoadedScenes<T>())
    {
        // As the engine's object search, only what is active in the hierarchy is found.
        if (!item->GetGameObject()->GetActiveInHierarchy())
            continue;
        // Recorded as a reference rather than a raw pointer, because the item may not live until
        // the flip back. Instances that appear after this pass are not in the list and stay as
        // they are.
        show(*item, false);
        hidden.emplace_back(item);
    }
}
}  // namespace

// Created on the first call and shared by later callers until the program ends.
DebugOptions& DebugOptions::Current()
{
    static DebugOptions current;
    return current;
}

// The span views a constant array with static lifetime, so callers may keep it. The same goes for
// the two tables below.
std::span<const DebugOptions::Entry> DebugOptions::Options()
{
    return kOptions;
}

std::span<const DebugOptions::Entry> DebugOptions::Buttons()
{
    return kButtons;
}

std::span<const DebugOptions::LevelJump> DebugOptions::LevelJumps()
{
    return kLevelJumps;
}

// Without an audio manager this gives 0, which a caller cannot tell from a muted channel.
float DebugOptions::SFXVolume() const
{
    const AudioManager* audio = AudioManager::instance();
    return audio ? audio->sfxVolume() : 0.0f;
}

// Raises no change notice; `MuteSFX()` adds its own.
void DebugOptions::SFXVolume(float value)
{
    if (AudioManager* audio = AudioManager::instance())
        audio->sfxVolume(value);
}

float DebugOptions::MusicVolume() const
{
    const AudioManager* audio = AudioManager::instance();
    return audio ? audio->musicVolume() : 0.0f;
}

void DebugOptions::MusicVolume(float value)
{
    if (AudioManager* audio = AudioManager::instance())
        audio->musicVolume(value);
}

// The switch belongs to the class, so it is not tied to one character. The IK switch below works
// the same way.
bool DebugOptions::SecondaryMotionEnabled() const
{
    return Character::GetSecondaryMotionEnabled();
}

void DebugOptions::SecondaryMotionEnabled(bool value)
{
    Character::SetSecondaryMotionEnabled(value);
}

bool DebugOptions::CharacterIKEnabled() const
{
    return Character::GetIKEnabled();
}

void DebugOptions::CharacterIKEnabled(bool value)
{
    Character::SetIKEnabled(value);
}

bool DebugOptions::ToggleMassiveHair() const
{
    return BigHairCheat::GetEnableMassiveHair();
}

void DebugOptions::ToggleMassiveHair(bool value)
{
    BigHairCheat::SetEnableMassiveHair(value);
}

// Read from the active player's preferences on each call, so the answer belongs to whichever
// player data is active at that moment.
bool DebugOptions::ShowJoystick() const
{
    return Progression::activePlayerData().gamePreferences.TouchUIVisible();
}

void DebugOptions::ShowJoystick(bool value)
{
    Progression::activePlayerData().gamePreferences.TouchUIVisible(value);
}

bool DebugOptions::EnableSpeed_HACKS() const
{
    return InputManager::EnableSpeedHacks();
}

void DebugOptions::EnableSpeed_HACKS(bool value)
{
    InputManager::EnableSpeedHacks(value);
}

// Both conditions are needed: the game settings must allow the pause timeout, and the stored
// preference must be exactly 1. A preference never written counts as 1, so the timeout starts out
// on where it is allowed.
bool DebugOptions::DemoTimeoutEnabled() const
{
    return GlobalGameSettings::Get().DoPauseTimeout() && engine::PlayerPrefs::GetInt(DemoTimeoutKey, 1) == 1;
}

void DebugOptions::DemoTimeoutEnabled(bool value)
{
    // Where the settings rule the timeout out, the stored preference stays untouched and no event
    // is raised.
    if (!GlobalGameSettings::Get().DoPauseTimeout())
        return;
    // Stored before the event, so a handler that reads `DemoTimeoutEnabled()` already sees the new
    // value.
    engine::PlayerPrefs::SetInt(DemoTimeoutKey, value ? 1 : 0);
    EventExtensions::CallSafe(OnDemoTimeoutChanged, value);
}

bool DebugOptions::ShowTimeDisplay() const
{
    const TrailerTimeManager* trailer = TrailerTimeManager::instance();
    return trailer && trailer->showTrailerTime();
}

void DebugOptions::ShowTimeDisplay(bool value)
{
    if (const TrailerTimeManager* trailer = TrailerTimeManager::instance())
        trailer->showTrailerTime(value);
}

PostProcessingEnum DebugOptions::PostProcessingSettings() const
{
    return PostProcessingEffect::GetEffectsEnabledMask();
}

void DebugOptions::PostProcessingSettings(PostProcessingEnum value)
{
    PostProcessingEffect::SetEffectsEnabledMask(value);
    // Raised on each call, even when the mask is unchanged. `SetEffect` comes through here too, so
    // flipping a single effect also announces the whole mask.
    OnPropertyChanged("PostProcessingSettings");
}

// True only when all bits of the argument are set. With mask 5 (binary 101), asking for 4 is true,
// but asking for 6 (110) is false because only one of its two bits is present. An argument of 0 is
// true for any mask.
bool DebugOptions::HasEffect(PostProcessingEnum bit) const
{
    const auto mask = static_cast<int32_t>(PostProcessingSettings());
    return (mask & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit);
}

// Changes the given bits and keeps the rest: with mask 5, switching 4 off gives 1, and switching 2
// on gives 7. Repeating a call leaves the mask as it was.
void DebugOptions::SetEffect(PostProcessingEnum bit, bool on)
{
    int32_t mask = static_cast<int32_t>(PostProcessingSettings());
    mask = on ? (mask | static_cast<int32_t>(bit)) : (mask & ~static_cast<int32_t>(bit));
    PostProcessingSettings(static_cast<PostProcessingEnum>(mask));
}

// Gives 0.9 while no overlay exists. Unlike the setter, it does not call `ShowSafeArea()`, so
// reading the option does not bring the overlay up.
float DebugOptions::SafeArea() const
{
    if (!DebugSafeArea::IsInitialised())
        return 0.9f;
    const DebugSafeArea* overlay = DebugSafeArea::instance();
    return overlay ? overlay->screenPercentage : 0.9f;
}

void DebugOptions::SafeArea(float value)
{
    // The overlay must exist before the percentage is written, or there would be nothing to hold
    // the value. Setting the option therefore also shows the overlay.
    ShowSafeArea();
    if (DebugSafeArea* overlay = DebugSafeArea::instance())
        overlay->screenPercentage = value;
}

void DebugOptions::ShowSafeArea()
{
    // The setter calls this on each write, so an existing overlay has to end the call here, or
    // each change would add another.
    if (DebugSafeArea::IsInitialised())
        return;
    // A bare overlay of its own, kept across scene loads; the frame it adjusts is content.
    engine::GameObject* object = engine::GameObject::Create("DebugSafeArea");
    object->AddComponent<DebugSafeArea>();
    engine::Object::DontDestroyOnLoad(object);
}

void DebugOptions::MuteSFX()
{
    SFXVolume(0.0f);
    // The volume setter is silent, so the notice is raised here under the option's name, not the
    // button's. It goes out even when there is no audio manager.
    OnPropertyChanged("SFXVolume");
}

void DebugOptions::MuteMusic()
{
    MusicVolume(0.0f);
    OnPropertyChanged("MusicVolume");
}

void DebugOptions::MarkAllLevelsComplete()
{
    // Without a loaded level list there is nothing to complete, and the button does nothing.
    if (const LevelSequenceList* levels = LevelSequenceList::instance())
        levels->HackCompleteAllLevels();
}

// Resets the active player's data in place, at once and without asking for confirmation.
void DebugOptions::ClearAndResetProgress()
{
    Progression::activePlayerData().Reset();
}

// Covers two kinds of text: localised labels refresh their own string, while dropdown rows have to
// rebuild their entries. There is no test for active objects, unlike in `FlipKillSwitch`, so
// whatever the search returns is refreshed.
void DebugOptions::RelayoutAllTexts()
{
    for (LocalisedUIText* text : engine::FindComponentsInLoadedScenes<LocalisedUIText>())
        text->UpdateText();
    for (AddOptionsDropdown* row : engine::FindComponentsInLoadedScenes<AddOptionsDropdown>())
        row->PopulateDropdown();
}

// The result says whether the button name is in the table, not whether a scene began to load: a
// known name returns true even without a level list. The comparison is exact, including case, and
// an unknown name leaves the panel open.
bool DebugOptions::JumpToLevel(std::string_view button)
{
    for (const LevelJump& jump : kLevelJumps)
    {
        if (jump.button != button)
            continue;
        // Hidden before the load is requested, so the panel does not stay over the new level.
        engine::DebugPanel::Hide();
        if (const LevelSequenceList* levels = LevelSequenceList::instance())
            levels->LoadSceneWithName(jump.scene);
        return true;
    }
    return false;
}

// The notice carries this object as its sender and a string copied from the view, so the name does
// not depend on the caller's buffer.
void DebugOptions::OnPropertyChanged(std::string_view name)
{
    PropertyChanged.Raise(this, std::string(name));
}

bool DebugOptions::HideTutorials() const
{
    return InteractiveTutorialGUI::HideTutorials();
}

void DebugOptions::HideTutorials(bool value)
{
    InteractiveTutorialGUI::SetHideTutorials(value);
}

// False both when the mode is off and when there is no graphics manager; the setter drops its
// value in the second case.
bool DebugOptions::SustainedPerformanceMode() const
{
    const GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    return manager && manager->GetSustainedPerformanceMode();
}

void DebugOptions::SustainedPerformanceMode(bool value)
{
    if (GraphicsQualityManager* manager = GraphicsQualityManager::instance())
        manager->SetSustainedPerformanceMode(value);
}

FixedResScaling DebugOptions::screenResolutionScaling() const
{
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    // Without a manager the fallback is `_1440p`, which then says nothing about the resolution
    // really in use.
    return manager ? manager->GetScreenResolutionScaling() : FixedResScaling::_1440p;
}

void DebugOptions::screenResolutionScaling(FixedResScaling value)
{
    if (GraphicsQualityManager* manager = GraphicsQualityManager::instance())
        manager->SetScreenResolutionScaling(value);
}

// The argument is ignored: each call flips, whatever value is passed, and passing the same value
// twice hides and then shows again. The four switches that follow behave alike, each with its own
// list.
void DebugOptions::ToggleTransformPhobicVines(bool /*value*/)
{
    FlipKillSwitch(vines, [](TransformPhobicVines& item, bool shown) { item.SetEnabled(shown); });
}

void DebugOptions::ToggleLightPhobicVines(bool /*value*/)
{
    FlipKillSwitch(vines2, [](LightPhobicVines& item, bool shown) { item.SetEnabled(shown); });
}

void DebugOptions::ToggleParticleSystem(bool /*value*/)
{
    // Acts on the whole game object, while the other kill switches only disable the component.
    FlipKillSwitch(pss,
                   [](engine::ParticleSystem& item, bool shown) { item.GetGameObject()->SetActive(shown); });
}

void DebugOptions::ToggleLineRenderer(bool /*value*/)
{
    FlipKillSwitch(lineRs, [](engine::LineRenderer& item, bool shown) { item.SetEnabled(shown); });
}

void DebugOptions::ToggleTrailRenderer(bool /*value*/)
{
    FlipKillSwitch(trailRs, [](engine::TrailRenderer& item, bool shown) { item.SetEnabled(shown); });
}

// Reports the first system found, or 999 when there is none, so it is a sample and not a maximum.
// With limits of 100 and 50, the answer depends on which comes first.
int32_t DebugOptions::MaxParticlesOnAnySystem() const
{
    const std::vector<engine::ParticleSystem*> systems =
        engine::FindComponentsInLoadedScenes<engine::ParticleSystem>();
    return systems.empty() ? 999 : systems.front()->main.maxParticles;
}

// Overwrites the limit of each system found and keeps no record of the old ones, so they cannot be
// restored from here. Systems created later keep their own limit.
void DebugOptions::MaxParticlesOnAnySystem(int32_t value)
{
    for (engine::ParticleSystem* system : engine::FindComponentsInLoadedScenes<engine::ParticleSystem>())
        system->main.maxParticles = value;
}

ToonPlanarReflection::ReflectionQuality DebugOptions::PlanarReflections() const
{
    return ToonPlanarReflection::reflectionsEnabled();
}

void DebugOptions::PlanarReflections(ToonPlanarReflection::ReflectionQuality value)
{
    ToonPlanarReflection::reflectionsEnabled(value);
}

// Writes the scores to the log as one line and returns nothing. The placeholders are filled by
// position, so the arguments must stay in the order average, CPU, GPU, total, memory.
void DebugOptions::GetDeviceStatistics()
{
    const engine::DevicePerformanceRating::Scores& scores = engine::DevicePerformanceRating::GetScores();
    engine::LogMessageFormat("GetDeviceStatistics() Avg:{0} CPU:{1} GFX:{2} Total:{3} Mem:{4}",
                             scores.average, scores.cpu, scores.gpu, scores.total, scores.memory);
}

}  // namespace holms
