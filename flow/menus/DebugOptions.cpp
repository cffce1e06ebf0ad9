/*
 * Fills the debug panel with switches, numbers, choices and buttons that act on the running game.
 * ShowInDebugPanel joins the name tables with getter and setter pairs into controls whose closures
 * convert values to and from text. The getters and setters mostly pass straight through to the
 * system that owns the value and use a fallback when that object is absent, while the kill
 * switches keep lists of what they hid. A change made outside a control's own row is announced
 * through PropertyChanged, which makes the panel refresh that row. The closures refer to the
 * options object, so it has to outlive the controls.
 */
#include "flow/menus/DebugOptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "camera/tools/TrailerTimeManager.h"
#include "characters/animation/BigHairCheat.h"
#include "engine/content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/log/LogFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/TrailRenderer.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "flow/controls/iOSKeyboardCustomController.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/menus/CaptureShareTouchInput.h"
#include "flow/menus/ISoundVolumes.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/game/GlobalGameSettings.h"
#include "input/InputManager.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "interaction/lightphobic/TransformPhobicVines.h"
#include "rendering/MeshTools.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "rendering/lines/SimpleVectorLineList.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "stagetime/characters/Character.h"
#include "ui/hud/UIRectAvoidSafeArea.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/options/AddOptionsDropdown.h"

namespace holms
{
namespace
{
// Name, category, sort priority and step of each option. The name is the key by which
// ShowInDebugPanel finds the row, so it must be spelled the same in both places; the compiler does
// not check this. The array size has to grow with the list.
constexpr std::array<DebugOptions::Entry, 35> kOptions{{
    {"SFXVolume", "Audio", 0, 0.1},
    {"MusicVolume", "Audio", 0, 0.1},
    {"SecondaryMotionEnabled", "Optimizations", 1, 0.0},
    {"CharacterIKEnabled", "Optimizations", 1, 0.0},
    {"ToggleMassiveHair", "", 0, 0.0},
    {"EnableChildMeshCombiners", "", 0, 0.0},
    {"ShowJoystick", "", 0, 0.0},
    {"EnableSpeed_HACKS", "", 0, 0.0},
    {"Key_MaxTime", "iOS Keyboard", 0, 0.005},
    {"Key_AddPerRepeat", "iOS Keyboard", 0, 0.005},
    {"Key_AddFirstPress", "iOS Keyboard", 0, 0.005},
    {"HideTutorials", "", 0, 0.0},
    {"SustainedPerformanceMode", "", 0, 0.0},
    {"RenderBufferCount", "", 0, 0.0},
    {"screenResolutionScaling", "", 0, 0.0},
    {"ShowTimeDisplay", "Trailer", 21, 0.0},
    {"pitchWeight", "Capture Touch Controls", 0, 0.0},
    {"deltaZoomScale", "Capture Touch Controls", 0, 0.0},
    {"DemoTimeoutEnabled", "Debug", 3, 0.0},
    {"SafeArea", "", 0, 0.0},
    {"ToggleHighlights", "Graphics", 1, 0.0},
    {"TogglePostFX", "Graphics", 1, 0.0},
    {"ToggleStencil", "Graphics", 1, 0.0},
    {"ToggleStackEffects", "Graphics", 1, 0.0},
    {"PostProcessingSettings", "Graphics", 2, 0.0},
    {"ToggleScreenSpaceLines", "", 0, 0.0},
    {"ToggleTransformPhobicVines", "", 0, 0.0},
    {"ToggleLightPhobicVines", "", 0, 0.0},
    {"ToggleLineRendererCircle", "", 0, 0.0},
    {"ToggleSimpleVectorLineList", "", 0, 0.0},
    {"ToggleParticleSystem", "", 0, 0.0},
    {"ToggleLineRenderer", "", 0, 0.0},
    {"ToggleTrailRenderer", "", 0, 0.0},
    {"MaxParticlesOnAnySystem", "", 0, 0.0},
    {"PlanarReflections", "", 0, 0.0},
}};

// The buttons' counterpart of the table above, looked up by Button. Their place in the control
// list comes from ShowInDebugPanel, which adds the last four after the level jumps.
constexpr std::array<DebugOptions::Entry, 8> kButtons{{
    {"MuteSFX", "Audio", 1, 0.0},
    {"MuteMusic", "Audio", 1, 0.0},
    {"MarkAllLevelsComplete", "Debug", 1, 0.0},
    {"ClearAndResetProgress", "Debug", 1, 0.0},
    {"ShowSafeArea", "", 0, 0.0},
    {"RelayoutAllTexts", "", 0, 0.0},
    {"GetDeviceStatistics", "", 0, 0.0},
    {"Open_Keyboard", "", 0, 0.0},
}};

// Button label, category, sort priority and the scene to load. Label and scene name differ, so one
// cannot stand in for the other: "Holm_Backyard_S_Snapshot_3" loads "Holm_Backyard_S2_Snapshot".
// The number at the end of each label repeats its sort priority.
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
using Control = engine::DebugPanel::Control;

// Linear search for an exact name. An unknown name gives a default entry instead of an error, so a
// misspelled option turns up in the panel without its name and category. That entry is static
// because the function returns a reference.
const DebugOptions::Entry& EntryNamed(std::span<const DebugOptions::Entry> entries, std::string_view name)
{
    for (const DebugOptions::Entry& entry : entries)
    {
        if (entry.name == name)
            return entry;
    }
    static const DebugOptions::Entry none;
    return none;
}

// Copies what the table knows; the caller still has to set read and write.
Control MakeControl(const DebugOptions::Entry& entry, Control::Kind kind)
{
    Control control;
    control.name = std::string(entry.name);
    control.category = std::string(entry.category);
    control.sortPriority = entry.sortPriority;
    control.step = entry.step;
    control.kind = kind;
    return control;
}

// Accepts exactly these four spellings. Anything else, such as "True" or "on", gives no value, and
// Property then rejects the write without calling the setter.
std::optional<bool> ParseSwitch(const std::string& text)
{
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

// The whole text has to be one number: "12" parses, while "12px" leaves characters over and fails.
// from_chars also refuses leading blanks and a plus sign, and reports an integer too large for the
// type as an error.
template <class T>
std::optional<T> ParseNumber(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    // from_chars reads "inf" and "nan" as valid floating-point numbers; they are turned away here
    // so that no setter receives them.
    if constexpr (std::is_floating_point_v<T>)
    {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

/// A property control of the options object: read and written through its getter and setter, the
/// text converted by `parse` and `show`.
template <class T, class Parse, class Show>
Control Property(DebugOptions& options, std::string_view name, Control::Kind kind,
                 T (DebugOptions::*get)() const, void (DebugOptions::*set)(T), Parse parse, Show show)
{
    Control control = MakeControl(EntryNamed(DebugOptions::Options(), name), kind);
    // The closure runs long after this function has returned. It keeps the options object by
    // reference and the getter pointer and converter by value.
    control.read = [&options, get, show] { return show((options.*get)()); };
    control.write = [&options, set, parse](const std::string& text)
    {
        const std::optional<T> value = parse(text);
        if (value)
            (options.*set)(*value);
        // The result says whether the text could be parsed, not whether the setter took effect;
        // some setters ignore the value when their target is absent.
        return value.has_value();
    };
    return control;
}

// Shows "true" or "false", both of which ParseSwitch reads back.
Control Switch(DebugOptions& options, std::string_view name, bool (DebugOptions::*get)() const,
               void (DebugOptions::*set)(bool))
{
    return Property<bool>(options, name, Control::Kind::Switch, get, set, ParseSwitch,
                          [](bool on) { return std::string(on ? "true" : "false"); });
}

// Callers name T explicitly because getter and setter share one overloaded name, from which T
// cannot be deduced. The default format writes the shortest text that parses back to the same
// number, so 0.1f is shown as "0.1".
template <class T>
Control Number(DebugOptions& options, std::string_view name, T (DebugOptions::*get)() const,
               void (DebugOptions::*set)(T))
{
    return Property<T>(options, name,
                       std::is_floating_point_v<T> ? Control::Kind::Number : Control::Kind::Integer, get, set,
                       ParseNumber<T>, [](T value) { return fmt::format("{}", value); });
}

// The text is the name registered for the enum value, in both directions.
template <class E>
Control Choice(DebugOptions& options, std::string_view name, E (DebugOptions::*get)() const,
               void (DebugOptions::*set)(E))
{
    return Property<E>(
        options, name, Control::Kind::Choice, get, set,
        [](const std::string& text) { return engine::EnumFromName<E>(text); },
        [](E value) { return std::string(engine::EnumToName(value)); });
}

// A button is a control with a write and no read. The text it is given is ignored and each press
// counts as accepted.
Control Button(std::string_view name, std::function<void()> press)
{
    Control control = MakeControl(EntryNamed(DebugOptions::Buttons(), name), Control::Kind::Button);
    control.write = [press = std::move(press)](const std::string&)
    {
        press();
        return true;
    };
    return control;
}

// A plain function, not a lambda, so that ShowInDebugPanel can remove the same handler again by
// its address.
void RefreshPanel(DebugOptions*, std::string name)
{
    engine::DebugPanel::Refresh(name);
}

/// A kill switch's flip: shows again what it hid (what still exists) and forgets it, or hides every
/// live instance of the kind and remembers it.
template <class T, class Show>
void FlipKillSwitch(std::vector<engine::Ref<T>>& hidden, Show show)
{
    // The list itself is the switch's state: filled means hidden, empty means shown. If a flip
    // finds nothing to hide, the list stays empty and the next flip searches again.
    if (!hidden.empty())
    {
        for (const engine::Ref<T>& entry : hidden)
        {
            // Items destroyed since they were hidden, for example with their scene, no longer
            // resolve and are passed over.
            if (T* item = entry.Get())
                show(*item, true);
        }
        hidden.clear();
        return;
    }
    // Only what exists now is hidden. Instances created later stay visible, and the next flip does
    // not touch them because it just works through the list.
    for (T* item : engine::FindComponentsInLoadedScenes<T>())
    {
        // As the engine's object search, only what is active in the hierarchy is found.
        if (!item->GetGameObject()->GetActiveInHierarchy())
            continue;
        show(*item, false);
        hidden.emplace_back(item);
    }
}

/// The kill switch of a kind with an enabled flag.
template <class T>
void ToggleAll(std::vector<engine::Ref<T>>& hidden)
{
    FlipKillSwitch(hidden, [](T& item, bool shown) { item.SetEnabled(shown); });
}

/// The kill switch of a renderer kind, by the renderer's own switch.
template <class T>
void ToggleAllR(std::vector<engine::Ref<T>>& hidden)
{
    // Goes through the common Renderer base, so one lambda serves line and trail renderers.
    FlipKillSwitch(hidden, [](engine::Renderer& renderer, bool shown) { renderer.SetEnabled(shown); });
}
}  // namespace

DebugOptions& DebugOptions::Current()
{
    // Created on first use and kept until the program ends, which keeps the references held by the
    // panel's closures valid.
    static DebugOptions current;
    return current;
}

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

// Reads 0 when no sound system is registered, the same as a muted one; the setter then drops its
// value.
float DebugOptions::SFXVolume() const
{
    const ISoundVolumes* audio = ISoundVolumes::registered();
    return audio ? audio->sfxVolume() : 0.0f;
}

void DebugOptions::SFXVolume(float value)
{
    if (ISoundVolumes* audio = ISoundVolumes::registered())
        audio->sfxVolume(value);
}

float DebugOptions::MusicVolume() const
{
    const ISoundVolumes* audio = ISoundVolumes::registered();
    return audio ? audio->musicVolume() : 0.0f;
}

void DebugOptions::MusicVolume(float value)
{
    if (ISoundVolumes* audio = ISoundVolumes::registered())
        audio->musicVolume(value);
}

// The switch belongs to the Character class, not to one character, and no copy is kept here. The
// same goes for the IK switch below.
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

void DebugOptions::EnableChildMeshCombiners(bool value)
{
    // The choice is stored here as well as passed on. The loop reaches only combiners in scenes
    // that are loaded now.
    ChildMeshCombinersEnabled = value;
    std::vector<ChildMeshCombiner*> combiners = engine::FindComponentsInLoadedScenes<ChildMeshCombiner>();
    for (auto it = combiners.rbegin(); it != combiners.rend(); ++it)
        (*it)->SAVE_DRAWCALLS = value;
}

float DebugOptions::Key_MaxTime() const
{
    // These three key timings are static values of the keyboard controller, so a write needs no
    // instance and applies to all of them.
    return iOSKeyboardCustomController::Key_MaxTime;
}

void DebugOptions::Key_MaxTime(float value)
{
    iOSKeyboardCustomController::Key_MaxTime = value;
}

float DebugOptions::Key_AddPerRepeat() const
{
    return iOSKeyboardCustomController::Key_AddPerRepeat;
}

void DebugOptions::Key_AddPerRepeat(float value)
{
    iOSKeyboardCustomController::Key_AddPerRepeat = value;
}

float DebugOptions::Key_AddFirstPress() const
{
    return iOSKeyboardCustomController::Key_AddFirstPress;
}

void DebugOptions::Key_AddFirstPress(float value)
{
    iOSKeyboardCustomController::Key_AddFirstPress = value;
}

int32_t DebugOptions::RenderBufferCount() const
{
    // The option is the quality setting for queued frames under another name.
    return engine::QualitySettings::GetMaxQueuedFrames();
}

void DebugOptions::RenderBufferCount(int32_t value)
{
    engine::QualitySettings::SetMaxQueuedFrames(value);
}

bool DebugOptions::ShowJoystick() const
{
    // Belongs to the active player's preferences, so the value shown changes with the active
    // player.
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

bool DebugOptions::DemoTimeoutEnabled() const
{
    // The global setting has the last word: when it is off, this reads false whatever was saved. A
    // preference that was never written counts as 1, which is on.
    return GlobalGameSettings::Get().DoPauseTimeout() && engine::PlayerPrefs::GetInt(DemoTimeoutKey, 1) == 1;
}

void DebugOptions::DemoTimeoutEnabled(bool value)
{
    // Without the global setting the write is dropped, with nothing saved and no event raised.
    if (!GlobalGameSettings::Get().DoPauseTimeout())
        return;
    engine::PlayerPrefs::SetInt(DemoTimeoutKey, value ? 1 : 0);
    // Raised after saving, so a listener that asks the getter already sees the new value. It is
    // also raised when the value did not change.
    EventExtensions::CallSafe(OnDemoTimeoutChanged, value);
}

bool DebugOptions::ShowTimeDisplay() const
{
    const TrailerTimeManager* trailer = TrailerTimeManager::instance();
    // Reads as off when no manager is present.
    return trailer && trailer->showTrailerTime();
}

void DebugOptions::ShowTimeDisplay(bool value)
{
    if (const TrailerTimeManager* trailer = TrailerTimeManager::instance())
        trailer->showTrailerTime(value);
}

// Searches the scene on first use and keeps the result; while none is found, each call searches
// again. The const getters call it, so it is static and the kept reference is shared by all
// DebugOptions objects.
CaptureShareTouchInput* DebugOptions::CaptureTouchInput()
{
    if (!captureTouchInput)
        captureTouchInput.Reset(engine::FindObjectOfType<CaptureShareTouchInput>());
    return captureTouchInput.Get();
}

// Reads 0 when no touch input is found. The setter writes to the component itself, so a new weight
// counts from its next drag event.
float DebugOptions::pitchWeight() const
{
    const CaptureShareTouchInput* touch = CaptureTouchInput();
    return touch ? touch->pitchWeight : 0.0f;
}

void DebugOptions::pitchWeight(float value)
{
    if (CaptureShareTouchInput* touch = CaptureTouchInput())
        touch->pitchWeight = value;
}

float DebugOptions::deltaZoomScale() const
{
    const CaptureShareTouchInput* touch = CaptureTouchInput();
    return touch ? touch->deltaZoomScale : 0.0f;
}

void DebugOptions::deltaZoomScale(float value)
{
    if (CaptureShareTouchInput* touch = CaptureTouchInput())
        touch->deltaZoomScale = value;
}

PostProcessingEnum DebugOptions::PostProcessingSettings() const
{
    return PostProcessingEffect::GetEffectsEnabledMask();
}

void DebugOptions::PostProcessingSettings(PostProcessingEnum value)
{
    PostProcessingEffect::SetEffectsEnabledMask(value);
    // Comes after the mask is set, because the refreshed row reads the getter again. This keeps
    // the row right when SetEffect made the change.
    OnPropertyChanged("PostProcessingSettings");
}

// Compares with the full value instead of testing for non-zero, so a value made of several bits
// counts as on only when all of them are set: mask 5 with 6 leaves 4, which is not 6, so the
// answer is false.
bool DebugOptions::HasEffect(PostProcessingEnum bit) const
{
    const auto mask = static_cast<int32_t>(PostProcessingSettings());
    return (mask & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit);
}

// Changes the given bits and leaves the others alone: mask 7 with 2 switched off becomes 5, and
// switched on again becomes 7. It writes through the setter so that the row for the whole mask is
// refreshed too.
void DebugOptions::SetEffect(PostProcessingEnum bit, bool on)
{
    int32_t mask = static_cast<int32_t>(PostProcessingSettings());
    mask = on ? (mask | static_cast<int32_t>(bit)) : (mask & ~static_cast<int32_t>(bit));
    PostProcessingSettings(static_cast<PostProcessingEnum>(mask));
}

float DebugOptions::SafeArea() const
{
    // Reading the option does not bring up the overlay; until there is one, 0.9 is reported.
    if (!DebugSafeArea::IsInitialised())
        return 0.9f;
    const DebugSafeArea* overlay = DebugSafeArea::instance();
    return overlay ? overlay->screenPercentage : 0.9f;
}

void DebugOptions::SafeArea(float value)
{
    // Writing needs an overlay to hold the value, so it is created first if necessary.
    ShowSafeArea();
    if (DebugSafeArea* overlay = DebugSafeArea::instance())
        overlay->screenPercentage = value;
}

void DebugOptions::ShowSafeArea()
{
    // Prevents a second overlay when the button is pressed again or the value is changed
    // repeatedly.
    if (DebugSafeArea::IsInitialised())
        return;
    // A bare overlay of its own, kept across scene loads; the frame it adjusts is content.
    engine::GameObject* object = engine::GameObject::Create("DebugSafeArea");
    object->AddComponent<DebugSafeArea>();
    engine::Object::DontDestroyOnLoad(object);
}

// Sets the volume to 0 and does not remember the old one, so a second press does not bring the
// sound back. The event makes the volume row show the new value, which was set by this button and
// not through that row.
void DebugOptions::MuteSFX()
{
    SFXVolume(0.0f);
    OnPropertyChanged("SFXVolume");
}

void DebugOptions::MuteMusic()
{
    MusicVolume(0.0f);
    OnPropertyChanged("MusicVolume");
}

void DebugOptions::MarkAllLevelsComplete()
{
    // Without a loaded level list the button does nothing.
    if (const LevelSequenceList* levels = LevelSequenceList::instance())
        levels->HackCompleteAllLevels();
}

void DebugOptions::ClearAndResetProgress()
{
    // Acts on the active player's data at once; there is no confirmation step here.
    Progression::activePlayerData().Reset();
}

// Reaches the texts and dropdown rows of the loaded scenes. Dropdown rows are handled separately
// because their entries are filled in by PopulateDropdown.
void DebugOptions::RelayoutAllTexts()
{
    for (LocalisedUIText* text : engine::FindComponentsInLoadedScenes<LocalisedUIText>())
        text->UpdateText();
    for (AddOptionsDropdown* row : engine::FindComponentsInLoadedScenes<AddOptionsDropdown>())
        row->PopulateDropdown();
}

void DebugOptions::Open_Keyboard()
{
    engine::TouchScreenKeyboard::Open("", engine::TouchScreenKeyboardType::Default, false, false, false,
                                      false);
}

// Looks up the label, not the scene name, and loads the scene stored beside it:
// "Holm_Lounge_S_Snapshot_4" loads "Holm_Lounge_S3_Snapshot". An unknown label returns false and
// leaves the panel open.
bool DebugOptions::JumpToLevel(std::string_view button)
{
    for (const LevelJump& jump : kLevelJumps)
    {
        if (jump.button != button)
            continue;
        engine::DebugPanel::Hide();
        if (const LevelSequenceList* levels = LevelSequenceList::instance())
            levels->LoadSceneWithName(jump.scene);
        // Reports that the label was known, even if there was no level list to load the scene.
        return true;
    }
    return false;
}

// Builds the full list of controls and hands it to the panel in one go. It can be called again:
// the controls are built anew and the refresh handler is still registered just once.
void DebugOptions::ShowInDebugPanel()
{
    DebugOptions& o = *this;
    using D = DebugOptions;
    // Each row names its member twice; the parameter types of Number, Switch and Choice pick the
    // getter for the first and the setter for the second. To add an option, add a row here and an
    // entry of the same name in kOptions.
    std::vector<Control> controls{
        Number<float>(o, "SFXVolume", &D::SFXVolume, &D::SFXVolume),
        Number<float>(o, "MusicVolume", &D::MusicVolume, &D::MusicVolume),
        Switch(o, "SecondaryMotionEnabled", &D::SecondaryMotionEnabled, &D::SecondaryMotionEnabled),
        Switch(o, "CharacterIKEnabled", &D::CharacterIKEnabled, &D::CharacterIKEnabled),
        Switch(o, "ToggleMassiveHair", &D::ToggleMassiveHair, &D::ToggleMassiveHair),
        Switch(o, "EnableChildMeshCombiners", &D::EnableChildMeshCombiners, &D::EnableChildMeshCombiners),
        Switch(o, "ShowJoystick", &D::ShowJoystick, &D::ShowJoystick),
        Switch(o, "EnableSpeed_HACKS", &D::EnableSpeed_HACKS, &D::EnableSpeed_HACKS),
        Number<float>(o, "Key_MaxTime", &D::Key_MaxTime, &D::Key_MaxTime),
        Number<float>(o, "Key_AddPerRepeat", &D::Key_AddPerRepeat, &D::Key_AddPerRepeat),
        Number<float>(o, "Key_AddFirstPress", &D::Key_AddFirstPress, &D::Key_AddFirstPress),
        Switch(o, "HideTutorials", &D::HideTutorials, &D::HideTutorials),
        Switch(o, "SustainedPerformanceMode", &D::SustainedPerformanceMode, &D::SustainedPerformanceMode),
        Number<int32_t>(o, "RenderBufferCount", &D::RenderBufferCount, &D::RenderBufferCount),
        Choice<FixedResScaling>(o, "screenResolutionScaling", &D::screenResolutionScaling,
                                &D::screenResolutionScaling),
        Switch(o, "ShowTimeDisplay", &D::ShowTimeDisplay, &D::ShowTimeDisplay),
        Number<float>(o, "pitchWeight", &D::pitchWeight, &D::pitchWeight),
        Number<float>(o, "deltaZoomScale", &D::deltaZoomScale, &D::deltaZoomScale),
        Switch(o, "DemoTimeoutEnabled", &D::DemoTimeoutEnabled, &D::DemoTimeoutEnabled),
        Number<float>(o, "SafeArea", &D::SafeArea, &D::SafeArea),
        Switch(o, "ToggleHighlights", &D::ToggleHighlights, &D::ToggleHighlights),
        Switch(o, "TogglePostFX", &D::TogglePostFX, &D::TogglePostFX),
        Switch(o, "ToggleStencil", &D::ToggleStencil, &D::ToggleStencil),
        Switch(o, "ToggleStackEffects", &D::ToggleStackEffects, &D::ToggleStackEffects),
        Choice<PostProcessingEnum>(o, "PostProcessingSettings", &D::PostProcessingSettings,
                                   &D::PostProcessingSettings),
        Switch(o, "ToggleScreenSpaceLines", &D::ToggleScreenSpaceLines, &D::ToggleScreenSpaceLines),
        Switch(o, "ToggleTransformPhobicVines", &D::ToggleTransformPhobicVines,
               &D::ToggleTransformPhobicVines),
        Switch(o, "ToggleLightPhobicVines", &D::ToggleLightPhobicVines, &D::ToggleLightPhobicVines),
        Switch(o, "ToggleLineRendererCircle", &D::ToggleLineRendererCircle, &D::ToggleLineRendererCircle),
        Switch(o, "ToggleSimpleVectorLineList", &D::ToggleSimpleVectorLineList,
               &D::ToggleSimpleVectorLineList),
        Switch(o, "ToggleParticleSystem", &D::ToggleParticleSystem, &D::ToggleParticleSystem),
        Switch(o, "ToggleLineRenderer", &D::ToggleLineRenderer, &D::ToggleLineRenderer),
        Switch(o, "ToggleTrailRenderer", &D::ToggleTrailRenderer, &D::ToggleTrailRenderer),
        Number<int32_t>(o, "MaxParticlesOnAnySystem", &D::MaxParticlesOnAnySystem,
                        &D::MaxParticlesOnAnySystem),
        Choice<ToonPlanarReflection::ReflectionQuality>(o, "PlanarReflections", &D::PlanarReflections,
                                                        &D::PlanarReflections),
        Button("MuteSFX", [&o] { o.MuteSFX(); }),
        Button("MuteMusic", [&o] { o.MuteMusic(); }),
        Button("MarkAllLevelsComplete", [&o] { o.MarkAllLevelsComplete(); }),
        Button("ClearAndResetProgress", [&o] { o.ClearAndResetProgress(); }),
    };
    // Level jumps come from their own table, which has no step, so the controls are filled in by
    // hand. Step and kind keep the defaults of Control, and there is no read.
    for (const LevelJump& jump : kLevelJumps)
    {
        Control control;
        control.name = std::string(jump.button);
        control.category = std::string(jump.category);
        control.sortPriority = jump.sortPriority;
        // The captured label refers to the static table, so it stays valid after the loop. The
        // write returns false if the label is not found.
        control.write = [&o, name = jump.button](const std::string&) { return o.JumpToLevel(name); };
        controls.push_back(std::move(control));
    }
    controls.push_back(Button("ShowSafeArea", [&o] { o.ShowSafeArea(); }));
    controls.push_back(Button("RelayoutAllTexts", [&o] { o.RelayoutAllTexts(); }));
    controls.push_back(Button("GetDeviceStatistics", [&o] { o.GetDeviceStatistics(); }));
    controls.push_back(Button("Open_Keyboard", [&o] { o.Open_Keyboard(); }));
    engine::DebugPanel::SetOptions(std::move(controls));
    // Removing first keeps a second call from registering the handler twice, which would refresh
    // the panel twice for each change. On the first call there is nothing to remove.
    PropertyChanged.Remove(&RefreshPanel);
    PropertyChanged.Add(&RefreshPanel);
}

void DebugOptions::OnPropertyChanged(std::string_view name)
{
    // The name has to be the option's name in the tables, since RefreshPanel passes it on to the
    // panel as it is.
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

bool DebugOptions::SustainedPerformanceMode() const
{
    const GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    // Without a quality manager the mode reads as off and a write is dropped.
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
    // The value reported when there is no manager; it says nothing about the resolution in use.
    return manager ? manager->GetScreenResolutionScaling() : FixedResScaling::_1440p;
}

void DebugOptions::screenResolutionScaling(FixedResScaling value)
{
    if (GraphicsQualityManager* manager = GraphicsQualityManager::instance())
        manager->SetScreenResolutionScaling(value);
}

// The value is not looked at: each write flips the state, which follows from whether the list is
// empty. The other kill switches below work the same way, each with its own list, so one does not
// bring back what another hid.
void DebugOptions::ToggleScreenSpaceLines(bool /*value*/)
{
    ToggleAll(lines);
}

void DebugOptions::ToggleLineRendererCircle(bool /*value*/)
{
    ToggleAll(circles);
}

void DebugOptions::ToggleSimpleVectorLineList(bool /*value*/)
{
    ToggleAll(simpleLines);
}

void DebugOptions::ToggleTransformPhobicVines(bool /*value*/)
{
    ToggleAll(vines);
}

void DebugOptions::ToggleLightPhobicVines(bool /*value*/)
{
    ToggleAll(vines2);
}

void DebugOptions::ToggleParticleSystem(bool /*value*/)
{
    // Switches off the whole object, not just the component, so its children go with it. A
    // particle system below one that was just hidden is then inactive in the hierarchy, is skipped
    // by the search and comes back together with its parent.
    FlipKillSwitch(pss,
                   [](engine::ParticleSystem& item, bool shown) { item.GetGameObject()->SetActive(shown); });
}

void DebugOptions::ToggleLineRenderer(bool /*value*/)
{
    // Switches the renderers alone; their objects and other components keep running.
    ToggleAllR(lineRs);
}

void DebugOptions::ToggleTrailRenderer(bool /*value*/)
{
    ToggleAllR(trailRs);
}

int32_t DebugOptions::MaxParticlesOnAnySystem() const
{
    const std::vector<engine::ParticleSystem*> systems =
        engine::FindComponentsInLoadedScenes<engine::ParticleSystem>();
    // Shows the limit of the first system found, though the others may differ, or 999 when there
    // is none. The setter writes every system found, and after that they agree.
    return systems.empty() ? 999 : systems.front()->main.maxParticles;
}

void DebugOptions::MaxParticlesOnAnySystem(int32_t value)
{
    for (engine::ParticleSystem* system : engine::FindComponentsInLoadedScenes<engine::ParticleSystem>())
        system->main.maxParticles = value;
}

ToonPlanarReflection::ReflectionQuality DebugOptions::PlanarReflections() const
{
    // A setting of the reflection class itself, so no instance is needed and no copy is kept here.
    return ToonPlanarReflection::reflectionsEnabled();
}

void DebugOptions::PlanarReflections(ToonPlanarReflection::ReflectionQuality value)
{
    ToonPlanarReflection::reflectionsEnabled(value);
}

void DebugOptions::GetDeviceStatistics()
{
    const engine::DevicePerformanceRating::Scores& scores = engine::DevicePerformanceRating::GetScores();
    // The description needs the manager and its rating object. The scores do not, so the rest of
    // the function works without them.
    if (const GraphicsQualityManager* manager = GraphicsQualityManager::instance())
    {
        if (const engine::DevicePerformanceRating* rating = manager->deviceRating.Get())
            engine::LogMessage(rating->GetQualityDescription());
    }
    // The category is added once. A later press leaves the panel's figures as they are and only
    // writes the scores to the log again.
    if (!engine::DebugPanel::HasSystemInfoCategory(engine::DevicePerformanceRating::PackageName))
    {
        const auto text = [](float score) { return fmt::format("{}", score); };
        engine::DebugPanel::AddSystemInfoCategory({engine::DevicePerformanceRating::PackageName,
                                                   {{"AverageScore", text(scores.average)},
                                                    {"ProcessorScore", text(scores.cpu)},
                                                    {"GFXScore", text(scores.gpu)},
                                                    {"TotalScore", text(scores.total)},
                                                    {"MemoryScore", text(scores.memory)}}});
    }
    engine::LogMessageFormat("GetDeviceStatistics() Avg:{0} CPU:{1} GFX:{2} Total:{3} Mem:{4}",
                             scores.average, scores.cpu, scores.gpu, scores.total, scores.memory);
}

}  // namespace holms
