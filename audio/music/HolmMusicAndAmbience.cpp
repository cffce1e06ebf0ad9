/*
 * Chooses a music set and an ambience set from the act and glitch time, and drives one playlist
 * controller for each. Act and glitch events all lead to one lookup, which compares the wanted
 * sets with the current ones and touches a controller only when they differ. The playlists must be
 * assigned before that lookup, because assignment may adopt a track that is already playing as the
 * current set. A level fade-out sets a flag that blocks further lookups, and destruction either
 * clears the controllers or leaves them playing for the next Holm.
 */
#include "audio/music/HolmMusicAndAmbience.h"

#include <algorithm>

#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "flow/levels/ActManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "interaction/beacons/EndBeacon.h"
#include "stagetime/clock/AltTimeManager.h"

namespace holms
{
namespace
{
using engine::PlaylistController;
using engine::SoundBank;

bool Lists(const std::vector<Act>& acts, Act act)
{
    return std::find(acts.begin(), acts.end(), act) != acts.end();
}

// The first set listing the act wins, so table order is priority when two sets share an act. The
// result points into the table and stays valid only while the table is not resized.
template <class Set>
const Set* FirstFor(const std::vector<Set>& sets, Act act)
{
    for (const Set& set : sets)
    {
        if (Lists(set.actsEnabledIn, act))
            return &set;
    }
    return nullptr;
}

/// Switches a controller to `playlist` unless it already plays it; true when it already did (a track
/// carried over from the previous Holm).
bool TakeOver(PlaylistController& controller, const std::string& playlist)
{
    if (controller.HasPlaylist() && controller.PlaylistName() == playlist)
        return true;
    if (controller.HasPlaylist() && controller.PlaylistName() != SoundBank::NoPlaylistName)
        controller.StopPlaylist();
    controller.ChangePlaylist(playlist, false);
    // Starts the new playlist silent, which is the state Bring looks for when it decides to fade
    // the first track in.
    controller.FadeToVolume(0.0f, 0.0f);
    return false;
}

/// Plays the wanted set's track on the controller (or stops it for none); the first track after none
/// fades in from silence when the controller is silent.
void Bring(PlaylistController* controller, const std::string* track, bool fromNone, float fadeIn)
{
    if (!controller)
        return;
    if (!track)
    {
        controller->StopPlaylist();
        return;
    }
    controller->TriggerPlaylistClip(*track);
    // The fade needs both conditions: a change between two sets keeps the present volume, and a
    // controller that is already audible is not dropped to silence first.
    if (fromNone && controller->GetPlaylistVolume() <= 0.0f)
    {
        controller->FadeToVolume(0.0f, 0.0f);
        controller->FadeToVolume(1.0f, fadeIn);
    }
}
}  // namespace

void HolmMusicAndAmbience::Awake()
{
    RegisterReceiver();
    ActManager::OnActChanged.Add(this, &HolmMusicAndAmbience::OnActChanged);
    AltTimeManager::OnEnabledGlitchTime.Add(this, &HolmMusicAndAmbience::OnEnabledGlitchTime);
    AltTimeManager::OnDisabledGlitchTime.Add(this, &HolmMusicAndAmbience::OnDisabledGlitchTime);
    EndBeacon::OnEndBeaconSequenceStarted.Add(this, &HolmMusicAndAmbience::OnEndBeaconSequenceStarted);
}

void HolmMusicAndAmbience::OnDestroy()
{
    ActManager::OnActChanged.Remove(this, &HolmMusicAndAmbience::OnActChanged);
    AltTimeManager::OnEnabledGlitchTime.Remove(this, &HolmMusicAndAmbience::OnEnabledGlitchTime);
    AltTimeManager::OnDisabledGlitchTime.Remove(this, &HolmMusicAndAmbience::OnDisabledGlitchTime);
    EndBeacon::OnEndBeaconSequenceStarted.Remove(this, &HolmMusicAndAmbience::OnEndBeaconSequenceStarted);
    UnregisterReceiver();
    // Without an assignment this director never took the controllers, so it must not stop what
    // another may be playing on them.
    if (!arePlaylistsAssigned)
        return;
    arePlaylistsAssigned = false;
    // Music carries over only from Holm to Holm; a load into the overworld stops it even when
    // dontStopOnDestroy is set.
    if (dontStopOnDestroy && !GameLoadingScreen::IsLoadingIntoOverworld())
        return;
    for (const std::string& name : {MusicPlaylistControllerName(), AmbiencePlaylistControllerName()})
    {
        if (PlaylistController* controller = PlaylistController::InstanceByName(name))
        {
            controller->StopPlaylist();
            controller->ChangePlaylist(SoundBank::NoPlaylistName, false);
        }
    }
}

void HolmMusicAndAmbience::OnSoundGroupLoaded()
{
    _isSoundGroupLoaded = true;
    AssignPlaylists();
    FindAndPlayCorrectMusicAndAmbience();
}

const HolmMusicAndAmbience::HolmMusicSet* HolmMusicAndAmbience::GetWantedMusicSet()
{
    const Act act = CurrentAct();
    if (!inGlitchTime)
        return FirstFor(musicSets, act);
    // The Holm's own glitch sets come first; the shared default fills in for acts they do not
    // list, so glitch time always has a set here.
    if (const HolmMusicSet* glitch = FirstFor(glitchSets, act))
        return glitch;
    return &defaultGlitchMusicSet();
}

const HolmMusicAndAmbience::HolmAmbienceSet* HolmMusicAndAmbience::GetWantedAmbienceSet()
{
    return FirstFor(ambienceSets, CurrentAct());
}

std::string HolmMusicAndAmbience::MusicPlaylistControllerName() const
{
    return musicPlaylistControllerNameOverride.empty() ? MUSIC_PLAYLIST_CONTROLLER_NAME
                                                       : musicPlaylistControllerNameOverride;
}

std::string HolmMusicAndAmbience::AmbiencePlaylistControllerName() const
{
    return ambiencePlaylistControllerNameOverride.empty() ? AMBIENCE_PLAYLIST_CONTROLLER_NAME
                                                          : ambiencePlaylistControllerNameOverride;
}

void HolmMusicAndAmbience::FindAndPlayCorrectMusicAndAmbience()
{
    // Lets the sound start without the custom event once both playlists can be found. One alone is
    // not enough, since the assignment below happens only once and covers both controllers.
    if (!_isSoundGroupLoaded && SoundBank::GrabPlaylist(MUSIC_PLAYLIST_NAME, false) &&
        SoundBank::GrabPlaylist(AMBIENCE_PLAYLIST_NAME, false))
    {
        _isSoundGroupLoaded = true;
        AssignPlaylists();
    }
    if (!_isSoundGroupLoaded || hasFadedOutAudio)
        return;

    const HolmMusicSet* wantedMusic = GetWantedMusicSet();
    const HolmAmbienceSet* wantedAmbience = GetWantedAmbienceSet();
    // This compares addresses, not names: two sets with the same track still count as a change and
    // trigger the track again, while two acts listed in one set let it play on.
    if (wantedAmbience != currentAmbienceSet)
    {
        Bring(PlaylistController::InstanceByName(AmbiencePlaylistControllerName()),
              wantedAmbience ? &wantedAmbience->ambienceTrackName : nullptr, currentAmbienceSet == nullptr,
              AMBIENCE_INITIAL_FADEIN_DURATION);
        currentAmbienceSet = wantedAmbience;
    }
    if (wantedMusic != currentMusicSet)
    {
        Bring(PlaylistController::InstanceByName(MusicPlaylistControllerName()),
              wantedMusic ? &wantedMusic->musicTrackName : nullptr, currentMusicSet == nullptr,
              musicFadeInTime);
        // Recorded even if the controller was not found, so the next lookup does not try this set
        // again.
        currentMusicSet = wantedMusic;
    }
}

void HolmMusicAndAmbience::FadeOutAudio(float duration)
{
    if (hasFadedOutAudio)
        return;
    for (const std::string& group : SoundBank::RuntimeSoundGroupNames())
        SoundBank::FadeOutAllOfSound(group, duration);
    // No current set means this director has nothing playing on the controller, so its volume is
    // left alone.
    if (currentMusicSet)
    {
        if (PlaylistController* music = PlaylistController::InstanceByName(MusicPlaylistControllerName()))
            music->FadeToVolume(0.0f, duration);
    }
    if (currentAmbienceSet)
    {
        if (PlaylistController* ambience =
                PlaylistController::InstanceByName(AmbiencePlaylistControllerName()))
            ambience->FadeToVolume(0.0f, duration);
    }
    OnFadeOutSound.Raise(duration);
    // From here on act and glitch changes no longer start tracks, which would otherwise play on
    // controllers faded to silence.
    hasFadedOutAudio = true;
}

// The same object is returned on each call, so the address comparison sees an unchanged set and
// does not restart the track.
const HolmMusicAndAmbience::HolmMusicSet& HolmMusicAndAmbience::defaultGlitchMusicSet()
{
    if (!_glitchMusicSet)
    {
        _glitchMusicSet = std::make_unique<HolmMusicSet>();
        // Covers the acts by their integer values, both ends included, so an act added between the
        // two is picked up without a change here.
        for (int act = static_cast<int>(Act::LevelIntro); act <= static_cast<int>(Act::LevelOuttro); ++act)
            _glitchMusicSet->actsEnabledIn.push_back(static_cast<Act>(act));
        _glitchMusicSet->musicTrackName = GLITCH_MUSIC_TRACK_NAME;
    }
    return *_glitchMusicSet;
}

void HolmMusicAndAmbience::OnActChanged(Act act)
{
    // The lookup has to precede the fade: once FadeOutAudio has set its flag, the outro's own set
    // would no longer be chosen.
    FindAndPlayCorrectMusicAndAmbience();
    if (act == Act::LevelOuttro && fadeOnLevelOutro)
        FadeOutAudio(levelOutroFadeDuration);
}

void HolmMusicAndAmbience::OnEnabledGlitchTime()
{
    inGlitchTime = true;
    FindAndPlayCorrectMusicAndAmbience();
}

void HolmMusicAndAmbience::OnDisabledGlitchTime(float /*glitchTime*/, float& /*endTime*/)
{
    // Cleared before the lookup, so that it reads the normal sets; the music then returns to the
    // set for the act at this moment, which may differ from the one before the glitch.
    inGlitchTime = false;
    FindAndPlayCorrectMusicAndAmbience();
}

void HolmMusicAndAmbience::OnEndBeaconSequenceStarted()
{
    FadeOutAudio(levelEndBeaconFadeDuration);
}

Act HolmMusicAndAmbience::CurrentAct()
{
    const ActManager* acts = ActManager::instance();
    return acts ? acts->currentAct() : Act::LevelIntro;
}

void HolmMusicAndAmbience::AssignPlaylists()
{
    if (arePlaylistsAssigned)
        return;
    // Both the loaded event and the lookup by name can lead here; the flag keeps the second from
    // silencing a playlist that is already in use. It also tells OnDestroy that there is something
    // to clear.
    arePlaylistsAssigned = true;
    if (PlaylistController* music = PlaylistController::InstanceByName(MusicPlaylistControllerName()))
    {
        // True means the previous Holm left this playlist on the controller. Matching its track to
        // a set here makes the lookup that follows see no change: if the set for the current act
        // is the first one naming that track, nothing is triggered and the music runs on. With no
        // match the current set stays null and the wanted track is triggered as a first one.
        if (TakeOver(*music, MUSIC_PLAYLIST_NAME))
        {
            for (const HolmMusicSet& set : musicSets)
            {
                if (set.musicTrackName == music->CurrentTrackName())
                {
                    currentMusicSet = &set;
                    break;
                }
            }
        }
        // Set after the takeover, so that it applies to the playlist just assigned and not to the
        // one it replaced. It is also set on an adopted playlist, since this Holm may want a
        // different transition.
        if (engine::Playlist* playlist = music->CurrentPlaylist())
        {
            playlist->songTransitionType = syncMusicTimes
                                               ? engine::SongFadeInPosition::SynchronizeClips
                                               : engine::SongFadeInPosition::NewClipFromLastKnownPosition;
        }
    }
    if (PlaylistController* ambience = PlaylistController::InstanceByName(AmbiencePlaylistControllerName()))
    {
        if (TakeOver(*ambience, AMBIENCE_PLAYLIST_NAME))
        {
            for (const HolmAmbienceSet& set : ambienceSets)
            {
                if (set.ambienceTrackName == ambience->CurrentTrackName())
                {
                    currentAmbienceSet = &set;
                    break;
                }
            }
        }
    }
}

}  // namespace holms
