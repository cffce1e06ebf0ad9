#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include "engine/event/Event.h"
#include "rendering/effects/PostProcessingEnum.h"
#include "rendering/lighting/ToonPlanarReflection.h"
#include "rendering/quality/FixedResScaling.h"

namespace engine
{
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace holms
{
class CaptureShareTouchInput;
class LightPhobicVines;
class LineRendererCircle;
class ScreenSpaceLines;
class SimpleVectorLineList;
class TransformPhobicVines;

/// The testers' options object, shown by the debug panel (a development-build and editor tool: a
/// release build cannot open it). Each option forwards to the store that owns the value; nothing is
/// saved here except the demo time-out switch.
class DebugOptions
{
public:
    static constexpr std::string_view DemoTimeoutKey = "DemoTimeoutEnabled";

    /// What the panel reads of an option or button: its category ("" for the panel's default), its
    /// sort priority and, for numbers, its step.
    struct Entry
    {
        std::string_view name;
        std::string_view category;
        int32_t sortPriority = 0;
        double step = 0.0;
    };

    /// A level jump button and the scene short name it loads.
    struct LevelJump
    {
        std::string_view button;
        std::string_view category;
        int32_t sortPriority = 0;
        std::string_view scene;
    };

    /// The one options object.
    static DebugOptions& Current();

    // --- Options ---------------------------------------------------------------------------------
    /// The audio manager's volumes; 0 and no write without one.
    float SFXVolume() const;
    void SFXVolume(float value);
    float MusicVolume() const;
    void MusicVolume(float value);
    bool SecondaryMotionEnabled() const;
    void SecondaryMotionEnabled(bool value);
    bool CharacterIKEnabled() const;
    void CharacterIKEnabled(bool value);
    /// The big-hair cheat; writing raises its event.
    bool ToggleMassiveHair() const;
    void ToggleMassiveHair(bool value);
    /// Stored here, and written into the draw-call switch of every child-mesh combiner of the loaded
    /// scenes.
    bool EnableChildMeshCombiners() const { return ChildMeshCombinersEnabled; }
    void EnableChildMeshCombiners(bool value);
    /// The touch controls' saved visibility.
    bool ShowJoystick() const;
    void ShowJoystick(bool value);
    bool EnableSpeed_HACKS() const;
    void EnableSpeed_HACKS(bool value);
    /// The on-screen keyboard controller's key-repeat tuning, in seconds.
    float Key_MaxTime() const;
    void Key_MaxTime(float value);
    float Key_AddPerRepeat() const;
    void Key_AddPerRepeat(float value);
    float Key_AddFirstPress() const;
    void Key_AddFirstPress(float value);
    bool HideTutorials() const;
    void HideTutorials(bool value);
    /// The graphics-quality manager's switch; false and no write without one.
    bool SustainedPerformanceMode() const;
    void SustainedPerformanceMode(bool value);
    /// The graphics-quality manager's resolution step; the highest without one.
    /// How many frames the renderer may queue.
    int32_t RenderBufferCount() const;
    void RenderBufferCount(int32_t value);
    FixedResScaling screenResolutionScaling() const;
    void screenResolutionScaling(FixedResScaling value);
    /// The global settings ask for a pause time-out and the saved switch is on (on when never saved).
    bool DemoTimeoutEnabled() const;
    /// Saves the switch and raises `OnDemoTimeoutChanged`; refused (nothing stored, nothing raised) when
    /// the global settings have no pause time-out.
    void DemoTimeoutEnabled(bool value);

    /// The trailer time display's switch: whether a trailer time manager shows its time (false without
    /// one); writing it shows or hides that display, and changes nothing without one.
    bool ShowTimeDisplay() const;
    void ShowTimeDisplay(bool value);

    /// The photo panel's touch tuning: how far a drag tilts and a pinch zooms. 0 and no write while
    /// the scene has no capture-share touch input.
    float pitchWeight() const;
    void pitchWeight(float value);
    float deltaZoomScale() const;
    void deltaZoomScale(float value);

    /// The screen-effects mask; writing tells the panel "PostProcessingSettings" changed.
    PostProcessingEnum PostProcessingSettings() const;
    void PostProcessingSettings(PostProcessingEnum value);
    /// One bit of the mask each, written through `PostProcessingSettings`.
    bool ToggleHighlights() const { return HasEffect(PostProcessingEnum::HIGHLIGHTING); }
    void ToggleHighlights(bool on) { SetEffect(PostProcessingEnum::HIGHLIGHTING, on); }
    bool TogglePostFX() const { return HasEffect(PostProcessingEnum::POSTFX); }
    void TogglePostFX(bool on) { SetEffect(PostProcessingEnum::POSTFX, on); }
    bool ToggleStencil() const { return HasEffect(PostProcessingEnum::STENCIL); }
    void ToggleStencil(bool on) { SetEffect(PostProcessingEnum::STENCIL, on); }
    bool ToggleStackEffects() const { return HasEffect(PostProcessingEnum::EFFECT_STACK); }
    void ToggleStackEffects(bool on) { SetEffect(PostProcessingEnum::EFFECT_STACK, on); }
    /// The safe-area overlay's share of the screen; 0.9 while there is no overlay. Writing makes one.
    float SafeArea() const;
    void SafeArea(float value);

    /// Kill switches: on while nothing of the kind is hidden. Every write flips: it restores what it hid
    /// (what still exists), or hides every live instance of the kind in the loaded scenes and remembers
    /// them; the value written is not consulted.
    bool ToggleScreenSpaceLines() const { return lines.empty(); }
    void ToggleScreenSpaceLines(bool value);
    bool ToggleTransformPhobicVines() const { return vines.empty(); }
    void ToggleTransformPhobicVines(bool value);
    bool ToggleLightPhobicVines() const { return vines2.empty(); }
    void ToggleLightPhobicVines(bool value);
    bool ToggleLineRendererCircle() const { return circles.empty(); }
    void ToggleLineRendererCircle(bool value);
    bool ToggleSimpleVectorLineList() const { return simpleLines.empty(); }
    void ToggleSimpleVectorLineList(bool value);
    bool ToggleParticleSystem() const { return pss.empty(); }
    void ToggleParticleSystem(bool value);
    bool ToggleLineRenderer() const { return lineRs.empty(); }
    void ToggleLineRenderer(bool value);
    bool ToggleTrailRenderer() const { return trailRs.empty(); }
    void ToggleTrailRenderer(bool value);
    /// The first particle system's maximum particle count; 999 without one. Writing sets every system's.
    int32_t MaxParticlesOnAnySystem() const;
    void MaxParticlesOnAnySystem(int32_t value);
    /// The shared planar-reflection quality, `OFF` included.
    ToonPlanarReflection::ReflectionQuality PlanarReflections() const;
    void PlanarReflections(ToonPlanarReflection::ReflectionQuality value);

    // --- Buttons ---------------------------------------------------------------------------------
    void MuteSFX();
    void MuteMusic();
    void MarkAllLevelsComplete();
    void ClearAndResetProgress();
    /// Every localised text of the loaded scenes, then every options dropdown row.
    void RelayoutAllTexts();
    /// Makes the safe-area overlay when there is none.
    void ShowSafeArea();
    /// Logs the device's performance scores and lists them in the panel's system information.
    void GetDeviceStatistics();
    /// Opens the system's on-screen keyboard: empty, default layout, no autocorrection, one line.
    void Open_Keyboard();
    /// Hides the panel and loads the jump's scene; false for a name that is not a jump.
    bool JumpToLevel(std::string_view button);

    static std::span<const Entry> Options();
    static std::span<const Entry> Buttons();
    static std::span<const LevelJump> LevelJumps();

    void OnPropertyChanged(std::string_view name);

    /// Hands this object to the debug panel package: every option as a control and every button (the
    /// level jumps included) in declaration order, with their categories, priorities and steps; the
    /// panel then refreshes a control whenever `PropertyChanged` names it.
    void ShowInDebugPanel();

private:
    /// The remembered touch input, looked up again once it is gone (or was never found).
    static CaptureShareTouchInput* CaptureTouchInput();
    bool HasEffect(PostProcessingEnum bit) const;
    void SetEffect(PostProcessingEnum bit, bool on);

public:
    bool ChildMeshCombinersEnabled = true;

    /// The panel's refresh signal: this object and the property's name.
    engine::Event<DebugOptions*, std::string> PropertyChanged;
    /// Raised with the new value by every write that is not refused.
    static inline engine::Event<bool> OnDemoTimeoutChanged;

    /// What the kill switches hid, kept across scene loads (entries gone with their scene are skipped).
    static inline std::vector<engine::Ref<ScreenSpaceLines>> lines;
    static inline std::vector<engine::Ref<TransformPhobicVines>> vines;
    static inline std::vector<engine::Ref<LightPhobicVines>> vines2;
    static inline std::vector<engine::Ref<LineRendererCircle>> circles;
    static inline std::vector<engine::Ref<SimpleVectorLineList>> simpleLines;
    static inline std::vector<engine::Ref<engine::ParticleSystem>> pss;
    static inline std::vector<engine::Ref<engine::LineRenderer>> lineRs;
    static inline std::vector<engine::Ref<engine::TrailRenderer>> trailRs;
    static inline engine::Ref<CaptureShareTouchInput> captureTouchInput;
};

/// Sets up the debug panel in the editor; nothing of it runs in the game.
class DebugPanelOptionsGenerator : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
