#pragma once

#include <string>
#include <vector>

#include "audio/SoundGroupLoadedReceiver.h"
#include "engine/routine/Routine.h"
#include "flow/levels/HolmID.h"

namespace holms
{
class HolmReferenceObject;

/// What the map's music and ambience directors share: one playlist on one controller, the track of the
/// Holm selected on the map, and a fade-out when a Holm is entered. They live with the map scene.
class MapPlaylistDirector : public SoundGroupLoadedReceiver
{
public:
    void Awake() override;
    void OnDestroy() override;

    /// Brings the controller to the selected Holm's track.
    void PlayMusic();
    /// Fades the controller out and stops its playlist; one fade at a time.
    void FadeOutCurrentTrack();
    bool isSoundGroupLoaded() const { return _isSoundGroupLoaded; }
    bool IsFadingOut() const { return fadeOutTask.IsRunning(); }

    static constexpr float FADE_IN_DURATION = 3.0f;
    static constexpr float FADE_OUT_DURATION = 2.0f;

    bool arePlaylistsAssigned = false;
    std::string currentTrackName;
    engine::RoutineHandle fadeOutTask;

protected:
    /// The id of the Holm selected on the map; `NONE` without one.
    static HolmID SelectedHolmId();
    virtual const char* PlaylistName() const = 0;
    virtual const char* ControllerName() const = 0;
    /// The track for the selected Holm; empty for silence.
    virtual std::string WantedTrack(HolmID selected) const = 0;
    /// Whether an empty track fades the playlist out (otherwise it changes nothing).
    virtual bool SilenceFadesOut() const = 0;
    void OnSoundGroupLoaded() override;

private:
    void AssignPlaylists();
    engine::Routine FadeOut();
    void OnSelectionChanged(HolmReferenceObject*, HolmReferenceObject*) { PlayMusic(); }
    void OnEnteredHolm(HolmReferenceObject*) { FadeOutCurrentTrack(); }

    bool _isSoundGroupLoaded = false;
};

/// The map's music: the first set's track, or the track of the first set that lists the selected Holm.
class MapMusic : public MapPlaylistDirector
{
public:
    struct MapMusicSet
    {
        template <class V>
        void Fields(V& v)
        {
            v("holmsEnabledIn", holmsEnabledIn);
            v("musicTrackName", musicTrackName);
        }
        std::vector<HolmID> holmsEnabledIn;
        std::string musicTrackName;
    };

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
        v("musicSets", musicSets);
    }

    static constexpr const char* MUSIC_PLAYLIST_NAME = "Map";
    static constexpr const char* MUSIC_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerMusic";

    std::vector<MapMusicSet> musicSets;

protected:
    const char* PlaylistName() const override { return MUSIC_PLAYLIST_NAME; }
    const char* ControllerName() const override { return MUSIC_PLAYLIST_CONTROLLER_NAME; }
    std::string WantedTrack(HolmID selected) const override;
    bool SilenceFadesOut() const override { return false; }
};

/// The map's ambience: only a set that lists the selected Holm plays; otherwise the ambience fades out.
class MapAmbience : public MapPlaylistDirector
{
public:
    struct MapAmbienceSet
    {
        template <class V>
        void Fields(V& v)
        {
            v("holmsEnabledIn", holmsEnabledIn);
            v("ambienceTrackName", ambienceTrackName);
        }
        std::vector<HolmID> holmsEnabledIn;
        std::string ambienceTrackName;
    };

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
        v("ambienceSets", ambienceSets);
    }

    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "Ambience";
    static constexpr const char* AMBIENCE_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerAmbience";

    std::vector<MapAmbienceSet> ambienceSets;

protected:
    const char* PlaylistName() const override { return AMBIENCE_PLAYLIST_NAME; }
    const char* ControllerName() const override { return AMBIENCE_PLAYLIST_CONTROLLER_NAME; }
    std::string WantedTrack(HolmID selected) const override;
    bool SilenceFadesOut() const override { return true; }
};

}  // namespace holms
