/*
 * Turns changes in gadget state into sound. Short sounds are played and forgotten, while a sound
 * that must be stopped or adjusted later is kept in a HeldVoice member, which also tells some
 * methods whether the gadget is running. Most players act when they are called, but the saw and
 * the vines compare a stored state with the present one in Update and act on a difference.
 */
#include "audio/sfx/GadgetSFXPlayers.h"

#include <algorithm>

#include "engine/audio/SoundBank.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "ui/hud/UIImageCode.h"

namespace holms
{
using engine::SoundBank;

void KeyboardSFXPlayer::OnDestroy()
{
    holdSound.Stop();
}

void KeyboardSFXPlayer::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    // The state is stored before the events are raised, so a listener that reads isActivated sees
    // the new value, and one that sets the same value again stops at the check above.
    _isActivated = value;
    if (value)
    {
        Press();
        EventExtensions::CallSafe(OnActivated);
    }
    else
    {
        Release();
        EventExtensions::CallSafe(OnDeactivated);
    }
}

void KeyboardSFXPlayer::Press()
{
    if (keyIsDown)
        return;
    SoundBank::PlaySound3DAtTransformAndForget(keyDownSound, GetTransform());
    if (!holdSound.IsHeld())
        holdSound.Hold(SoundBank::PlaySound3DAtTransform(keyHoldSound, GetTransform()));
    keyIsDown = true;
}

void KeyboardSFXPlayer::Release()
{
    if (!keyIsDown)
        return;
    SoundBank::PlaySound3DAtTransformAndForget(keyUpSound, GetTransform());
    holdSound.Stop();
    keyIsDown = false;
}

void LampSFXPlayer::OnDestroy()
{
    glowSound.Stop();
}

void LampSFXPlayer::WireOn()
{
    glowSound.Hold(SoundBank::PlaySound(lampGlowSound));
    for (const engine::Ref<engine::Transform>& lamp : lamps)
        SoundBank::PlaySound3DAtTransformAndForget(lampOnSound, lamp.Get());
}

void LampSFXPlayer::WireOff()
{
    // The held glow stands for the lamps being on, so a WireOff without an earlier WireOn makes no
    // clicks.
    if (!glowSound.IsHeld())
        return;
    glowSound.Stop();
    for (const engine::Ref<engine::Transform>& lamp : lamps)
        SoundBank::PlaySound3DAtTransformAndForget(lampOffSound, lamp.Get());
}

void WireSpark::Update()
{
    // The duration check also protects the division below; with a duration of zero or less the
    // loop's volume is left alone.
    if (!wireLoopSoundResult.IsHeld() || chargeDuration <= 0.0f)
        return;
    currentChargeDuration += engine::Time::GetUnscaledDeltaTime();
    // With a chargeDuration of 2 and 0.5 seconds elapsed the volume is 0.25; from 2 seconds on it
    // is held at 1.
    wireLoopSoundResult.SetVolume(std::clamp(currentChargeDuration / chargeDuration, 0.0f, 1.0f));
}

void WireSpark::OnDestroy()
{
    wireLoopSoundResult.Stop();
}

void WireSpark::SparkStarted(float duration)
{
    chargeDuration = duration;
    currentChargeDuration = 0.0f;
    wireLoopSoundResult.Hold(SoundBank::PlaySound3DAtTransform(wireLoopSound, GetTransform()));
    SoundBank::PlaySound3DAtTransformAndForget(wireConnectSound, GetTransform());
}

void WireSpark::WireOn()
{
    SoundBank::PlaySound3DAtTransformAndForget(wireConnectSound, GetTransform());
    wireLoopSoundResult.Stop();
}

void WireSpark::WireOff()
{
    currentChargeDuration = 0.0f;
    wireLoopSoundResult.Stop();
}

void ComputerSFXPlayer::Awake()
{
    UIImageCode::OnSuccessfulCode.Add(this, &ComputerSFXPlayer::OnSuccessfulCode);
    UIImageCode::OnFailedCode.Add(this, &ComputerSFXPlayer::OnFailedCode);
}

void ComputerSFXPlayer::OnDestroy()
{
    UIImageCode::OnSuccessfulCode.Remove(this, &ComputerSFXPlayer::OnSuccessfulCode);
    UIImageCode::OnFailedCode.Remove(this, &ComputerSFXPlayer::OnFailedCode);
    loadingSoundResult.Stop();
}

void ComputerSFXPlayer::ApplicationLoad()
{
    loadingSoundResult.Hold(SoundBank::PlaySound3DAtTransform(loadingSound, soundPosition.Get()));
}

void ComputerSFXPlayer::ApplicationStart()
{
    loadingSoundResult.Stop();
    SoundBank::PlaySound3DAtTransformAndForget(applicationStartSound, soundPosition.Get());
}

void ComputerSFXPlayer::ChangeSelection()
{
    if (!loadingSoundResult.IsHeld())
        SoundBank::PlaySound3DAtTransformAndForget(selectionChangeSound, soundPosition.Get());
}

void ComputerSFXPlayer::OnSuccessfulCode()
{
    SoundBank::PlaySound3DAtTransformAndForget(correctCodeSound, soundPosition.Get());
}

void ComputerSFXPlayer::OnFailedCode()
{
    SoundBank::PlaySound3DAtTransformAndForget(wrongCodeSound, soundPosition.Get());
}

namespace
{
StageTimeAudioEvent* SoundOf(const engine::Ref<StageTimeAudioEventPlayer>& player)
{
    // Null stands both for a missing player and for a player without a sound, so callers need a
    // single test.
    const StageTimeAudioEventPlayer* live = player.Get();
    return live ? live->audioEvent.Get() : nullptr;
}
}  // namespace

void SawSFXPlayer::Awake()
{
    for (const auto* player : {&saw1Player, &saw2Player, &saw3Player})
    {
        if (StageTimeAudioEvent* sound = SoundOf(*player))
            sound->SetEnabled(false);
    }
}

void SawSFXPlayer::Update()
{
    if (wantedPlayer.Get() == currentPlayer.Get())
        return;
    // A sound that is still playing delays the switch, and the check repeats on the next Update.
    // If Saw2 and then Saw3 are requested while the first saw sounds, only Saw3 follows, because
    // wantedPlayer keeps just the latest request.
    const StageTimeAudioEvent* current = SoundOf(currentPlayer);
    if (currentPlayer.Get() && current && current->IsPlaying())
        return;
    // Disabling comes before enabling, so a sound shared by both players would end up enabled.
    if (StageTimeAudioEvent* old = SoundOf(currentPlayer))
        old->SetEnabled(false);
    if (StageTimeAudioEvent* wanted = SoundOf(wantedPlayer))
        wanted->SetEnabled(true);
    currentPlayer = wantedPlayer;
}

void SawSFXPlayer::Saw1()
{
    wantedPlayer = saw1Player;
}

void SawSFXPlayer::Saw2()
{
    wantedPlayer = saw2Player;
}

void SawSFXPlayer::Saw3()
{
    wantedPlayer = saw3Player;
}

void HoseFinaleSFXPlayer::Update()
{
    if (waterLoop.HasVoice())
        waterLoop.SetVolume(loopVolume);
}

void HoseFinaleSFXPlayer::OnDestroy()
{
    waterLoop.Stop();
}

void HoseFinaleSFXPlayer::PlayWaterStartSFX()
{
    SoundBank::PlaySound3DAtTransformAndForget(waterStartSound, hoseTransform.Get());
}

void HoseFinaleSFXPlayer::StartWaterLoopSFX()
{
    waterLoop.Hold(SoundBank::PlaySound3DAtTransform(waterLoopSound, hoseTransform.Get()));
}

void HoseFinaleSFXPlayer::StopWaterLoopSFX()
{
    if (waterLoop.HasVoice())
        waterLoop.Stop();
}

bool LightPhobicSFXPlayer::IsVisible() const
{
    const LightPhobicControlArea* area = lightPhobicControlArea.Get();
    if (!area)
        return true;
    // Unset vines are skipped, so an area without vines counts as visible. With the default range
    // of 0 to 0.2, a single vine at 0.5 makes the result false.
    for (const engine::Ref<LightPhobicVines>& vine : area->vines)
        if (vine && !visibleStrengthRange.Contains(vine->visibleStrength))
            return false;
    return true;
}

void LightPhobicSFXPlayer::Start()
{
    // Takes the starting state from the vines, so the first Update does not sound merely because
    // the loaded visibleState differs.
    if (lightPhobicControlArea)
        visibleState = IsVisible();
}

void LightPhobicSFXPlayer::Update()
{
    if (!lightPhobicControlArea)
        return;
    const bool visible = IsVisible();
    if (visible == visibleState)
        return;
    // Storing the new state limits the sound to one per change, not one per frame.
    visibleState = visible;
    SoundBank::PlaySound3DAtTransformAndForget(visible ? expandSound : contractSound, GetTransform());
}

}  // namespace holms
