#pragma once

// The level gadgets' sound players that hold a running voice: the keypad, lamps, sparking wires, the
// in-level computer and the finale's hose; the saw, which switches between three stage-time sounds; and
// the light-phobic vines, which sound as they grow back or recede.
// A player stops the voice it holds when it is destroyed, so no loop outlives its scene.

#include <string>
#include <vector>

#include "audio/sfx/HeldVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
class LightPhobicControlArea;
class StageTimeAudioEventPlayer;

/// A keypad key: pressed while activated (the key-down sound and a held hum), released when not.
class KeyboardSFXPlayer : public engine::Behaviour, public IActivated
{
public:
    void OnDestroy() override;

    bool isActivated() const override { return _isActivated; }
    /// Presses or releases the key, then raises `OnActivated` or `OnDeactivated`; nothing when unchanged.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    template <class V>
    void Fields(V& v)
    {
        v("keyDownSound", keyDownSound);
        v("keyUpSound", keyUpSound);
        v("keyHoldSound", keyHoldSound);
    }

    std::string keyDownSound = "Keypad_KeyDown";
    std::string keyUpSound = "Keypad_KeyUp";
    std::string keyHoldSound = "Keypad_KeyHold";
    HeldVoice holdSound;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool keyIsDown = false;

private:
    void Press();
    void Release();

    // Starts as the key does, up: the first activation presses it.
    bool _isActivated = false;
};

/// Lamps on a wire: a glow while the wire is on, a click at each lamp on switching.
class LampSFXPlayer : public engine::Behaviour
{
public:
    void OnDestroy() override;

    void WireOn();
    void WireOff();

    template <class V>
    void Fields(V& v)
    {
        v("lampGlowSound", lampGlowSound);
        v("lampOnSound", lampOnSound);
        v("lampOffSound", lampOffSound);
        v("lamps", lamps);
    }

    std::string lampGlowSound = "Lamp_Glow";
    std::string lampOnSound = "Lamp_TurnOn";
    std::string lampOffSound = "Lamp_TurnOff";
    std::vector<engine::Ref<engine::Transform>> lamps;
    HeldVoice glowSound;
};

/// A wire charging with sparks: a loop that swells over the charge, and a connect crackle.
class WireSpark : public engine::Behaviour
{
public:
    void Update() override;
    void OnDestroy() override;

    /// `chargeDuration` in seconds of unscaled time.
    void SparkStarted(float chargeDuration);
    void WireOn();
    void WireOff();

    template <class V>
    void Fields(V& v)
    {
        v("wireConnectSound", wireConnectSound);
        v("wireLoopSound", wireLoopSound);
    }

    std::string wireConnectSound = "Wire_Sparks_Connect";
    std::string wireLoopSound = "Wire_Sparks_Loop";
    float chargeDuration = 0.0f;
    float currentChargeDuration = 0.0f;
    HeldVoice wireLoopSoundResult;
};

/// The in-level computer: start-up, loading, selection and code answers, all at `soundPosition`.
class ComputerSFXPlayer : public engine::Behaviour
{
public:
    /// Listens to the symbol code panel's answers.
    void Awake() override;
    void OnDestroy() override;

    void ApplicationLoad();
    void ApplicationStart();
    /// Silent while loading.
    void ChangeSelection();
    /// The symbol code panel's answers.
    void OnSuccessfulCode();
    void OnFailedCode();

    template <class V>
    void Fields(V& v)
    {
        v("applicationStartSound", applicationStartSound);
        v("correctCodeSound", correctCodeSound);
        v("wrongCodeSound", wrongCodeSound);
        v("selectionChangeSound", selectionChangeSound);
        v("loadingSound", loadingSound);
        v("soundPosition", soundPosition);
    }

    std::string applicationStartSound = "Apple_ApplicationStart";
    std::string correctCodeSound = "Apple_CorrectCode";
    std::string wrongCodeSound = "Apple_WrongCode";
    std::string selectionChangeSound = "Apple_SelectionChange";
    std::string loadingSound = "Apple_Loading";
    HeldVoice loadingSoundResult;
    engine::Ref<engine::Transform> soundPosition;
};

/// A saw with three sound sets: the one asked for takes over once the current one has finished.
class SawSFXPlayer : public engine::Behaviour
{
public:
    /// Switches all three sounds off.
    void Awake() override;
    void Update() override;

    void Saw1();
    void Saw2();
    void Saw3();

    template <class V>
    void Fields(V& v)
    {
        v("saw1Player", saw1Player);
        v("saw2Player", saw2Player);
        v("saw3Player", saw3Player);
    }

    engine::Ref<StageTimeAudioEventPlayer> saw1Player;
    engine::Ref<StageTimeAudioEventPlayer> saw2Player;
    engine::Ref<StageTimeAudioEventPlayer> saw3Player;
    engine::Ref<StageTimeAudioEventPlayer> currentPlayer;
    engine::Ref<StageTimeAudioEventPlayer> wantedPlayer;
};

/// The finale's hose: the water starting, and a loop at the volume the scene animates.
class HoseFinaleSFXPlayer : public engine::Behaviour
{
public:
    void Update() override;
    void OnDestroy() override;

    void PlayWaterStartSFX();
    void StartWaterLoopSFX();
    void StopWaterLoopSFX();

    template <class V>
    void Fields(V& v)
    {
        v("waterStartSound", waterStartSound);
        v("waterLoopSound", waterLoopSound);
        v("hoseTransform", hoseTransform);
        v("loopVolume", loopVolume);
    }

    std::string waterStartSound;
    std::string waterLoopSound;
    engine::Ref<engine::Transform> hoseTransform;
    /// Animated by the scene.
    float loopVolume = 1.0f;
    HeldVoice waterLoop;
};

/// A patch of light-phobic vines: expands when every vine of the area is (nearly) grown, contracts as soon
/// as one recedes beyond `visibleStrengthRange`.
class LightPhobicSFXPlayer : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// True without an area; else whether every vine's `visibleStrength` lies in `visibleStrengthRange`.
    bool IsVisible() const;

    template <class V>
    void Fields(V& v)
    {
        v("lightPhobicControlArea", lightPhobicControlArea);
        v("contractSound", contractSound);
        v("expandSound", expandSound);
        v("visibleStrengthRange", visibleStrengthRange);
        v("visibleState", visibleState);
    }

    engine::Ref<LightPhobicControlArea> lightPhobicControlArea;
    std::string contractSound = "LightPhobic_Contract";
    std::string expandSound = "LightPhobic_Expand";
    FloatRange visibleStrengthRange{0.0f, 0.2f};
    bool visibleState = false;
};

}  // namespace holms
