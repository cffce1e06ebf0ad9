#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundGroupLoadedReceiver.h"
#include "engine/event/Event.h"
#include "flow/levels/Act.h"

namespace holms
{
/// The director of a Holm's music and ambience: two playlists of the sound bank, each played by a named
/// playlist controller. Once the scene's sound content has loaded (its custom event, or both playlists
/// found by name) it assigns the playlists, then plays the track sets that match the level's act and
/// glitch time, and fades all level audio out once when the level ends. Tracks left playing by the
/// previous Holm's director are adopted rather than restarted.
///
/// Sets are compared by identity: the director keeps pointers into its own set tables, which content
/// fills before play and nothing changes during it.
class HolmMusicAndAmbience : public SoundGroupLoadedReceiver
{
public:
    struct HolmMusicSet
    {
        template <class V>
        void Fields(V& v)
        {
            v("actsEnabledIn", actsEnabledIn);
            v("musicTrackName", musicTrackName);
        }

        std::vector<Act> actsEnabledIn;
        std::string musicTrackName;
    };

    struct HolmAmbienceSet
    {
        template <class V>
        void Fields(V& v)
        {
            v("actsEnabledIn", actsEnabledIn);
            v("ambienceTrackName", ambienceTrackName);
        }

        std::vector<Act> actsEnabledIn;
        std::string ambienceTrackName;
    };

    /// Variants override these and call the base.
    void Awake() override;
    void OnDestroy() override;

    /// The sets for the present moment; null for none (silence on that controller).
    virtual const HolmMusicSet* GetWantedMusicSet();
    virtual const HolmAmbienceSet* GetWantedAmbienceSet();

    bool isSoundGroupLoaded() const { return _isSoundGroupLoaded; }
    /// The override when not empty, else the default controller name.
    std::string MusicPlaylistControllerName() const;
    std::string AmbiencePlaylistControllerName() const;
    /// Brings both playlists to the wanted sets, ambience first; nothing before the sound content has
    /// loaded or after the fade-out.
    void FindAndPlayCorrectMusicAndAmbience();
    /// Fades every loaded sound group and the playing playlists out over `duration` seconds and raises
    /// `OnFadeOutSound`, once.
    void FadeOutAudio(float duration);
    /// Every act, the track "Glitch"; made on first use and kept.
    const HolmMusicSet& defaultGlitchMusicSet();

    void OnActChanged(Act act);
    void OnEnabledGlitchTime();
    /// Leaves the end time the glitch end offers as it is.
    void OnDisabledGlitchTime(float glitchTime, float& endTime);
    void OnEndBeaconSequenceStarted();

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
        v("musicSets", musicSets);
        v("ambienceSets", ambienceSets);
        v("glitchSets", glitchSets);
        v("musicPlaylistControllerNameOverride", musicPlaylistControllerNameOverride);
        v("ambiencePlaylistControllerNameOverride", ambiencePlaylistControllerNameOverride);
        v("dontStopOnDestroy", dontStopOnDestroy);
        v("fadeOnLevelOutro", fadeOnLevelOutro);
        v("levelOutroFadeDuration", levelOutroFadeDuration);
        v("levelEndBeaconFadeDuration", levelEndBeaconFadeDuration);
        v("musicFadeInTime", musicFadeInTime);
        v("syncMusicTimes", syncMusicTimes);
    }

    /// The fade duration in seconds, after every sound group and playlist has started fading.
    static inline engine::Event<float> OnFadeOutSound;

    static constexpr float AMBIENCE_INITIAL_FADEIN_DURATION = 6.0f;
    static constexpr const char* MUSIC_PLAYLIST_NAME = "HolmMusic";
    static constexpr const char* MUSIC_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerHolmMusic";
    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "HolmAmbience";
    static constexpr const char* AMBIENCE_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerHolmAmbience";
    static constexpr const char* GLITCH_MUSIC_TRACK_NAME = "Glitch";

    std::vector<HolmMusicSet> musicSets;
    std::vector<HolmAmbienceSet> ambienceSets;
    /// Used while glitch time runs.
    std::vector<HolmMusicSet> glitchSets;
    std::string musicPlaylistControllerNameOverride;
    std::string ambiencePlaylistControllerNameOverride;
    /// Leave the playlists playing into the next Holm.
    bool dontStopOnDestroy = false;
    bool fadeOnLevelOutro = false;
    float levelOutroFadeDuration = 0.0f;
    float levelEndBeaconFadeDuration = 3.0f;
    /// Fade-in of the first music track, in seconds.
    float musicFadeInTime = 0.0f;
    /// A new music track starts at the playing track's position; otherwise where it last stopped.
    bool syncMusicTimes = false;

    bool inGlitchTime = false;
    bool arePlaylistsAssigned = false;
    const HolmMusicSet* currentMusicSet = nullptr;
    bool hasFadedOutAudio = false;
    const HolmAmbienceSet* currentAmbienceSet = nullptr;

protected:
    /// Assigns the playlists and plays the sets for the moment.
    void OnSoundGroupLoaded() override;
    /// The act of the level's act manager (the first act without one).
    static Act CurrentAct();

private:
    void AssignPlaylists();

    bool _isSoundGroupLoaded = false;
    std::unique_ptr<HolmMusicSet> _glitchMusicSet;
};

}  // namespace holms
