/*
 * State-machine actions that play sounds, change playlists, blend mixer snapshots and set lantern
 * sounds. Most do their work in OnEnter and finish there. The ones that wait keep a handle, a
 * source or a subscription between calls: two poll their sound in OnUpdate and send an event when
 * it ends, and one listens for the game being unpaused. Both sound bank play actions build their
 * request through the same Read.
 */
#include "audio/fsm/SoundActions.h"

#include "audio/AudioManager.h"
#include "audio/sfx/InteractionZoneSFX.h"
#include "audio/sfx/LanternSFXPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "flow/menus/PauseMenu.h"

namespace holms
{
void SoundBankPlaySoundAdvanced::Reset()
{
    soundGroupName = engine::FsmString(std::string());
    variationName = engine::FsmString(std::string());
}

SoundBankPlaySoundAdvanced::Request SoundBankPlaySoundAdvanced::Read() const
{
    Request request;
    request.group = soundGroupName.Get(Fsm());
    request.variation = variationName.IsNone() ? std::string() : variationName.Get(Fsm());
    request.volume = volume.Get(Fsm());
    request.delay = delaySound.Get(Fsm());
    // Without a fixed pitch the request keeps its initial pitch value.
    if (useFixedPitch.Get(Fsm()))
        request.pitch = fixedPitch.Get(Fsm());
    engine::GameObject* object = GetOwnerDefaultTarget(sceneObject);
    // Falls back to the machine's own object, so the source is null only when neither object
    // exists.
    if (!object)
        object = Owner();
    request.source = object ? object->GetTransform() : nullptr;
    return request;
}

// Attaching wins over a fixed location, and with neither flag the sound plays without a position.
// A fixed location uses the transform or just its current position, which becomes the world origin
// when there is no source.
void SoundBankPlaySoundAdvanced::OnEnter()
{
    const Request r = Read();
    const bool attach = attachToSceneObject.Get(Fsm());
    if (!attach && !useThisLocation.Get(Fsm()))
        engine::SoundBank::PlaySoundAndForget(r.group, r.volume, r.pitch, r.delay, r.variation);
    else if (attach)
        engine::SoundBank::PlaySound3DFollowTransform(r.group, r.source, r.volume, r.pitch, r.delay,
                                                      r.variation);
    else if (playOnTransform.Get(Fsm()))
        engine::SoundBank::PlaySound3DAtTransformAndForget(r.group, r.source, r.volume, r.pitch, r.delay,
                                                           r.variation);
    else
        engine::SoundBank::PlaySound3DAtVector3AndForget(
            r.group, r.source ? r.source->GetPosition() : engine::Vector3(0.0f, 0.0f, 0.0f), r.volume,
            r.pitch, r.delay, r.variation);
    Finish();
}

// Picks the placement by the same priorities as SoundBankPlaySoundAdvanced, but keeps the returned
// handle so that OnUpdate can watch the voice.
void SoundBankPlaySoundWithEventAdvanced::OnEnter()
{
    const Request r = Read();
    if (attachToSceneObject.Get(Fsm()))
        sound = engine::SoundBank::PlaySound3DFollowTransform(r.group, r.source, r.volume, r.pitch, r.delay,
                                                              r.variation);
    else if (useThisLocation.Get(Fsm()) && playOnTransform.Get(Fsm()))
        sound = engine::SoundBank::PlaySound3DAtTransform(r.group, r.source, r.volume, r.pitch, r.delay,
                                                          r.variation);
    else if (useThisLocation.Get(Fsm()))
        sound = engine::SoundBank::PlaySound3DAtVector3(
            r.group, r.source ? r.source->GetPosition() : engine::Vector3(0.0f, 0.0f, 0.0f), r.volume,
            r.pitch, r.delay, r.variation);
    else
        sound = engine::SoundBank::PlaySound(r.group, r.volume, r.pitch, r.delay, r.variation);
    // Nothing started, so the action finishes here without sending `finishedEvent`.
    if (!sound)
        Finish();
}

void SoundBankPlaySoundWithEventAdvanced::OnUpdate()
{
    const engine::SoundGroupVariation* voice = sound ? sound->ActingVariation.Get() : nullptr;
    // A voice that has gone away counts as ended, just like one that has stopped.
    if (voice && voice->IsPlaying())
        return;
    sound.reset();
    Finish();
    SendEvent(finishedEvent);
}

void SoundBankPlaylistChangePlaylist::OnEnter()
{
    if (playlistControllerName.empty() || playlistName.empty())
        engine::LogWarning(engine::Format("Failed to change playlist for controller [{0}] to [{1}]",
                                          playlistControllerName, playlistName),
                           Owner());
    else
        engine::SoundBank::ChangePlaylistByName(playlistControllerName, playlistName, false);
    // Finishes after a warning as well, so missing names do not hold up the state.
    Finish();
}

void TransitionToSnapshot::OnEnter()
{
    if (AudioManager* audio = AudioManager::instance())
        audio->TransitionToSnapshot(audioSnapshot.Get(), transitionTime.Get(Fsm()));
    Finish();
}

// Remembers the snapshot being aimed at on entry. A TransitionToSnapshot action that ran earlier
// in the same state changes what is remembered, because targetSnapshot already reports a snapshot
// that is still coming in.
void GotoPreviousStateWhenUnpaused::OnEnter()
{
    if (AudioManager* audio = AudioManager::instance())
        savedSnapshot = audio->targetSnapshot();
    listening = PauseMenu::OnGameUnpaused.Subscribe([this] { OnUnpaused(); });
}

void GotoPreviousStateWhenUnpaused::OnUnpaused()
{
    // Cancelled first, so a later unpause cannot trigger a second return.
    listening.Cancel();
    if (AudioManager* audio = AudioManager::instance())
        audio->TransitionToSnapshot(savedSnapshot.Get(), transitionOutTime);
    // Back first: a finish outside the machine's step sends FINISHED at once, which could move the
    // machine on before it returns.
    if (engine::StateMachine* machine = Fsm(); machine && machine->GetPreviousActiveState())
        machine->GotoPreviousState();
    Finish();
}

void GotoPreviousStateWhenUnpaused::OnExit()
{
    // Covers a state left by another route than unpausing; after OnUnpaused this is a repeated
    // cancel.
    listening.Cancel();
}

void OverrideLanternSound::Reset()
{
    lanternSFXPlayer = nullptr;
}

// A field set to none leaves the player's current override alone, so one sound can be changed
// without touching the other two. The values are written to the player itself, not held by this
// action.
void OverrideLanternSound::OnEnter()
{
    if (LanternSFXPlayer* player = lanternSFXPlayer.Get())
    {
        if (!lanternLitOverride.IsNone())
            player->lanternLitOverride = lanternLitOverride.Get(Fsm());
        if (!lanternLostLightOverride.IsNone())
            player->lanternLostLightOverride = lanternLostLightOverride.Get(Fsm());
        if (!lanternGotLightOverride.IsNone())
            player->lanternGotLightOverride = lanternGotLightOverride.Get(Fsm());
    }
    Finish();
}

void GetInteractionSound::OnEnter()
{
    if (!soundName.IsNone())
        soundName.Set(Fsm(), InteractionZoneSFX::GetInteractionSFXForCurrentLevel());
    Finish();
}

void QZFsmPlayAudioClipAction::Reset()
{
    volume = engine::FsmFloat(1.0f);
}

// Without an audio source the action finishes at once and sends no event. With a clip it plays a
// one-shot; otherwise it starts the source's own clip. In both playing cases it stays unfinished
// for OnUpdate to watch.
void QZFsmPlayAudioClipAction::OnEnter()
{
    engine::GameObject* object = GetOwnerDefaultTarget(sceneObject);
    engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    // Also stores null, which drops a source kept from an earlier entry.
    audio.Reset(source);
    if (!source)
    {
        Finish();
        return;
    }
    if (is2D.Get(Fsm()))
        source->spatialBlend = 0.0f;
    const engine::Ref<engine::Object> clipObject = oneShotClip.Get(Fsm());
    // The variable holds a general object, so an empty one or one of another type gives null here
    // and falls through to the source's own clip.
    if (auto* clip = dynamic_cast<engine::AudioClip*>(clipObject.Get()))
    {
        source->PlayOneShot(clip, volume.IsNone() ? 1.0f : volume.Get(Fsm()));
        return;
    }
    source->Play();
    if (!volume.IsNone())
        source->SetVolume(volume.Get(Fsm()));
}

void QZFsmPlayAudioClipAction::OnUpdate()
{
    engine::AudioSource* source = audio.Get();
    // One-shots are asked about separately from the source's own clip, as either may be what was
    // started. A source destroyed meanwhile ends the wait.
    if (source && (source->IsPlaying() || source->IsPlayingOneShot()))
    {
        if (!volume.IsNone())
            source->SetVolume(volume.Get(Fsm()));
        return;
    }
    Finish();
    SendEvent(finishedEvent);
}

}  // namespace holms
