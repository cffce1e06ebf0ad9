/*
 * Drives the constellation playlist from game state changes, and the sounds of the resolve button
 * from its hold progress. ConstellationMusic turns a state into a track or a fade-out, and assigns
 * its playlist once, when the sound group arrives or at the first request that finds it loaded.
 * ConstellationResolveSounds sets the volume of a playlist controller by name, by default the same
 * one the music uses, so both act on one volume. Controllers are looked up at each use and may be
 * absent, in which case that step is skipped.
 */
#include "audio/music/ConstellationMusic.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "flow/constellation/HolmConstellation.h"
#include "foundation/behaviours/TaskRunner.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace holms
{
using engine::PlaylistController;
using engine::SoundBank;

void ConstellationMusic::Awake()
{
    currentTrackName.clear();
    RegisterReceiver();
    GameStateManager::OnStateChanged.Add(this, &ConstellationMusic::OnStateChanged);
    HolmConstellation::OnSnapshotResolve.Add(this, &ConstellationMusic::OnSnapshotResolve);
}

void ConstellationMusic::OnDestroy()
{
    // Stopped first, so that the routine cannot resume on a destroyed object.
    StopRoutine(fadeOutTask);
    fadeOutTask = {};
    GameStateManager::OnStateChanged.Remove(this, &ConstellationMusic::OnStateChanged);
    HolmConstellation::OnSnapshotResolve.Remove(this, &ConstellationMusic::OnSnapshotResolve);
    UnregisterReceiver();
    // The controller is reset only by an instance that assigned the playlist itself.
    if (!arePlaylistsAssigned)
        return;
    arePlaylistsAssigned = false;
    if (PlaylistController* controller = PlaylistController::InstanceByName(MUSIC_PLAYLIST_CONTROLLER_NAME))
    {
        controller->StopPlaylist();
        controller->ChangePlaylist(SoundBank::NoPlaylistName, false);
    }
}

void ConstellationMusic::OnSoundGroupLoaded()
{
    _isSoundGroupLoaded = true;
    AssignPlaylists();
}

void ConstellationMusic::AssignPlaylists()
{
    if (arePlaylistsAssigned)
        return;
    // Set before the lookups, so a missing playlist or controller is not tried again by a later
    // call.
    arePlaylistsAssigned = true;
    if (engine::Playlist* playlist = SoundBank::GrabPlaylist(MUSIC_PLAYLIST_NAME, false))
    {
        playlist->crossfadeMode = engine::CrossfadeTimeMode::UseOwnTime;
        playlist->crossFadeTime = CROSSFADE_TIME;
    }
    if (PlaylistController* controller = PlaylistController::InstanceByName(MUSIC_PLAYLIST_CONTROLLER_NAME))
    {
        controller->ChangePlaylist(MUSIC_PLAYLIST_NAME, false);
        controller->FadeToVolume(1.0f, 0.0f);
    }
}

void ConstellationMusic::PlayMusic(const std::string& track)
{
    if (!_isSoundGroupLoaded)
    {
        // The loaded event may not have reached this object although the group is there. Finding
        // the playlist counts as loaded; otherwise the request is dropped, not queued.
        if (!SoundBank::GrabPlaylist(MUSIC_PLAYLIST_NAME, false))
            return;
        _isSoundGroupLoaded = true;
        AssignPlaylists();
    }
    if (PlaylistController* controller = PlaylistController::InstanceByName(MUSIC_PLAYLIST_CONTROLLER_NAME))
    {
        // A fade-out or the resolve button may have left the controller quiet, so the volume is
        // restored before the clip is triggered.
        controller->FadeToVolume(1.0f, 0.0f);
        controller->TriggerPlaylistClip(track);
    }
    currentTrackName = track;
}

void ConstellationMusic::OnStateChanged(GameStateManager::State state)
{
    if (state == GameStateManager::State::Snapshot)
        PlayMusic(SNAPSHOT_TRACK_NAME);
    else if (state == GameStateManager::State::Constellation)
        PlayMusic(TRANSITION_TRACK_NAME);
    else
        FadeOutCurrentTrack();
}

void ConstellationMusic::FadeOutCurrentTrack()
{
    if (fadeOutTask.IsRunning())
        return;
    engine::RoutineHandle started = StartRoutine(FadeOut());
    // With no current track the routine ends without waiting and clears the task itself. Storing
    // its handle only while it runs keeps a finished one out of the field.
    if (started.IsRunning())
        fadeOutTask = started;
}

engine::Routine ConstellationMusic::FadeOut()
{
    if (!currentTrackName.empty())
    {
        // Chosen before the name is cleared below: "Transition" fades for 10 seconds, another
        // track for 4.
        const float seconds = currentTrackName == TRANSITION_TRACK_NAME ? TRANSITION_FADE_OUT_DURATION
                                                                        : SNAPSHOT_FADE_OUT_DURATION;
        currentTrackName.clear();
        if (PlaylistController* controller =
                PlaylistController::InstanceByName(MUSIC_PLAYLIST_CONTROLLER_NAME))
            controller->FadeToVolume(0.0f, seconds);
        // The playlist is stopped only after the volume fade has had its full time. The controller
        // is looked up again because it may have gone during the wait.
        co_await engine::WaitForSeconds(seconds);
        if (PlaylistController* controller =
                PlaylistController::InstanceByName(MUSIC_PLAYLIST_CONTROLLER_NAME))
            controller->StopPlaylist();
    }
    fadeOutTask = {};
}

void ConstellationResolveSounds::Start()
{
    if (!pressAndHoldButton)
        if (const HolmConstellation* constellation = HolmConstellation::instance())
            pressAndHoldButton.Reset(
                constellation->GetGameObject()->GetComponentInChildren<PressAndHoldButton>());
    if (PressAndHoldButton* button = pressAndHoldButton.Get())
    {
        button->onHeldDown().Add(this, &ConstellationResolveSounds::OnHeld);
        button->onComplete().Add(this, &ConstellationResolveSounds::OnComplete);
        listenersAdded = true;
    }
}

void ConstellationResolveSounds::OnDestroy()
{
    RemoveListeners();
}

void ConstellationResolveSounds::RemoveListeners()
{
    // Runs on completion and again on destruction; the flag makes the second call do nothing.
    if (!listenersAdded)
        return;
    listenersAdded = false;
    if (PressAndHoldButton* button = pressAndHoldButton.Get())
    {
        button->onHeldDown().Remove(this, &ConstellationResolveSounds::OnHeld);
        button->onComplete().Remove(this, &ConstellationResolveSounds::OnComplete);
    }
}

void ConstellationResolveSounds::OnHeld(PressAndHoldButton* button, float heldSeconds)
{
    const float duration = button ? button->holdDuration() : 0.0f;
    // Progress runs from 0 to 1 over the hold duration; without a duration the held seconds stand
    // in for it. Held for 0.5 of 2 seconds, p is 0.25: the music drops to 1 - sqrt(0.25) = 0.5,
    // while the resolve sound gets volume 0.25 and pitch 3 * 0.25 = 0.75.
    const float p = duration > 0.0f ? heldSeconds / duration : heldSeconds;
    if (PlaylistController* controller = PlaylistController::InstanceByName(fadeOutPlaylistWithResolve))
        controller->FadeToVolume(std::clamp(1.0f - std::sqrt(std::max(p, 0.0f)), 0.0f, 1.0f), 0.0f);
    if (p > 0.0f)
    {
        // Called repeatedly during a hold, so the sound is started only when none is held yet.
        if (!SnapshotResolveSoundResult.IsHeld() && !snapshotResolveSound.empty())
            SnapshotResolveSoundResult.Hold(SoundBank::PlaySound(snapshotResolveSound, 1.0f));
        if (SnapshotResolveSoundResult.HasVoice())
        {
            SnapshotResolveSoundResult.SetVolume(p);
            if (engine::AudioSource* source = SnapshotResolveSoundResult.held->ActingVariation->VarAudio())
                source->SetPitch(SNAPSHOT_RESOLVE_PITCH_SHIFT * p);
        }
    }
    else if (SnapshotResolveSoundResult.IsHeld())
        SnapshotResolveSoundResult.Stop();
}

void ConstellationResolveSounds::OnComplete(PressAndHoldButton*, float)
{
    if (PlaylistController* controller = PlaylistController::InstanceByName(fadeOutPlaylistWithResolve))
        controller->FadeToVolume(0.0f, 0.0f);
    if (!snapshotResolveEndSound.empty())
        SoundBank::PlaySoundAndForget(snapshotResolveEndSound, 1.0f);
    RemoveListeners();
    if (fadeOutResolveSoundTask.IsRunning())
        return;
    // The fade belongs to the persistent task runner, so that it outlives the constellation scene.
    auto voice = std::make_shared<HeldVoice>(SnapshotResolveSoundResult);
    // The shared copy now owns the voice, so this component no longer touches it while the fade
    // runs.
    SnapshotResolveSoundResult.held.reset();
    TaskRunner* runner = TaskRunner::instance();
    if (!runner)
    {
        voice->Stop();
        return;
    }
    // The voice is a parameter and not a capture, because parameters are copied into the
    // coroutine's frame while captures would die with the temporary lambda.
    fadeOutResolveSoundTask = runner->StartRoutine(
        [](std::shared_ptr<HeldVoice> held) -> engine::Routine
        {
            if (!held->HasVoice())
                co_return;
            float remaining = SNAPSHOT_RESOLVE_FADE_OUT_DURATION;
            while (remaining > 0.0f)
            {
                remaining -= engine::Time::GetUnscaledDeltaTime();
                // Half the remaining time maps the 2 seconds onto volume 1 to 0, so 1 second left
                // gives 0.5. Unscaled time keeps the fade going while the game's time scale is
                // zero.
                held->SetVolume(std::clamp(remaining * 0.5f, 0.0f, 1.0f));
                co_await engine::NextFrame{};
            }
            held->Stop();
        }(voice));
}

}  // namespace holms
