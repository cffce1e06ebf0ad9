#pragma once

#include <string>

#include "audio/SoundGroupLoadedReceiver.h"
#include "audio/sfx/HeldVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "flow/GameStateManager.h"

namespace holms
{
class PressAndHoldButton;

/// The constellation playlist: the transition track while the constellation sequence runs between
/// Holms, the snapshot track in a snapshot level, and a fade-out on any other state and when a snapshot
/// is resolved.
class ConstellationMusic : public SoundGroupLoadedReceiver
{
public:
    void Awake() override;
    void OnDestroy() override;

    /// Triggers the track (even the current one) at full volume; tracks change with the playlist's
    /// crossfade.
    void PlayMusic(const std::string& track);
    void FadeOutCurrentTrack();
    bool isSoundGroupLoaded() const { return _isSoundGroupLoaded; }
    bool IsFadingOut() const { return fadeOutTask.IsRunning(); }

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
    }

    static constexpr const char* MUSIC_PLAYLIST_NAME = "Constellation";
    static constexpr const char* MUSIC_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerConstellationMusic";
    static constexpr const char* TRANSITION_TRACK_NAME = "Transition";
    static constexpr const char* SNAPSHOT_TRACK_NAME = "Snapshot";
    static constexpr float TRANSITION_FADE_OUT_DURATION = 10.0f;
    static constexpr float SNAPSHOT_FADE_OUT_DURATION = 4.0f;
    static constexpr float CROSSFADE_TIME = 4.0f;

    bool arePlaylistsAssigned = false;
    std::string currentTrackName;
    engine::RoutineHandle fadeOutTask;

protected:
    void OnSoundGroupLoaded() override;

private:
    void AssignPlaylists();
    engine::Routine FadeOut();
    void OnStateChanged(GameStateManager::State state);
    void OnSnapshotResolve() { FadeOutCurrentTrack(); }

    bool _isSoundGroupLoaded = false;
};

/// Voices the hold-to-resolve button of a snapshot: a rising sound while it is held with the
/// constellation music ducking under it, and an end sound on completion.
class ConstellationResolveSounds : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    void OnHeld(PressAndHoldButton* button, float heldSeconds);
    void OnComplete(PressAndHoldButton* button, float heldSeconds);

    template <class V>
    void Fields(V& v)
    {
        v("snapshotResolveSound", snapshotResolveSound);
        v("snapshotResolveEndSound", snapshotResolveEndSound);
        v("fadeOutPlaylistWithResolve", fadeOutPlaylistWithResolve);
        v("pressAndHoldButton", pressAndHoldButton);
    }

    static constexpr float SNAPSHOT_RESOLVE_FADE_OUT_DURATION = 2.0f;
    static constexpr float SNAPSHOT_RESOLVE_PITCH_SHIFT = 3.0f;

    std::string snapshotResolveSound = "Snapshot_Resolve";
    std::string snapshotResolveEndSound = "Snapshot_Resolve_End";
    /// The controller that ducks while the button is held.
    std::string fadeOutPlaylistWithResolve = "PlaylistControllerConstellationMusic";
    engine::Ref<PressAndHoldButton> pressAndHoldButton;
    HeldVoice SnapshotResolveSoundResult;
    engine::RoutineHandle fadeOutResolveSoundTask;
    bool listenersAdded = false;

private:
    void RemoveListeners();
};

}  // namespace holms
