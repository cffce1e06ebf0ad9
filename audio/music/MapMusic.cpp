/*
 * Plays one track on the map for the selected Holm, with music and ambience differing in how they
 * pick it. Entering a Holm, selecting a level and the loading of the sound content are the
 * occasions to choose again; PlayMusic then compares the wanted track with the current name, where
 * an empty name stands for silence. Where silence fades out, a routine lowers the volume and then
 * stops the playlist, and a new track has to cancel that routine first.
 */
#include "audio/music/MapMusic.h"

#include <algorithm>

#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"

namespace holms
{
using engine::PlaylistController;
using engine::SoundBank;

namespace
{
template <class Set>
bool Lists(const Set& set, HolmID id)
{
    return std::find(set.holmsEnabledIn.begin(), set.holmsEnabledIn.end(), id) != set.holmsEnabledIn.end();
}
}  // namespace

void MapPlaylistDirector::Awake()
{
    currentTrackName.clear();
    HolmReferenceObject::OnEnteredHolm.Add(this, &MapPlaylistDirector::OnEnteredHolm);
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &MapPlaylistDirector::OnSelectionChanged);
    RegisterReceiver();
}

void MapPlaylistDirector::OnDestroy()
{
    HolmReferenceObject::OnEnteredHolm.Remove(this, &MapPlaylistDirector::OnEnteredHolm);
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this, &MapPlaylistDirector::OnSelectionChanged);
    // Stopped before the controller is cleared, so that no pending fade goes on to act on it
    // afterwards.
    StopRoutine(fadeOutTask);
    fadeOutTask = {};
    UnregisterReceiver();
    if (!arePlaylistsAssigned)
        return;
    arePlaylistsAssigned = false;
    if (PlaylistController* controller = PlaylistController::InstanceByName(ControllerName()))
    {
        controller->StopPlaylist();
        controller->ChangePlaylist(SoundBank::NoPlaylistName, false);
    }
}

HolmID MapPlaylistDirector::SelectedHolmId()
{
    const HolmReferenceObject* selected = GameLevelsManager::GetSelectedHolm();
    const HolmData* level = selected ? selected->holm.Get() : nullptr;
    // NONE covers both no selection and a selection without level data; the track rules then
    // decide what plays.
    return level ? level->holmId : HolmID::NONE;
}

void MapPlaylistDirector::OnSoundGroupLoaded()
{
    _isSoundGroupLoaded = true;
    AssignPlaylists();
    PlayMusic();
}

void MapPlaylistDirector::AssignPlaylists()
{
    if (arePlaylistsAssigned)
        return;
    arePlaylistsAssigned = true;
    if (PlaylistController* controller = PlaylistController::InstanceByName(ControllerName()))
    {
        controller->ChangePlaylist(PlaylistName(), false);
        // Starts silent so that the first track rises over FADE_IN_DURATION.
        controller->FadeToVolume(0.0f, 0.0f);
    }
}

void MapPlaylistDirector::PlayMusic()
{
    const std::string clip = WantedTrack(SelectedHolmId());
    if (!_isSoundGroupLoaded && SoundBank::GrabPlaylist(PlaylistName(), false))
    {
        _isSoundGroupLoaded = true;
        AssignPlaylists();
    }
    // Selecting another Holm with the same track lets it play on. Before the first track the name
    // is empty, so a wish for silence also ends here.
    if (!_isSoundGroupLoaded || clip == currentTrackName)
        return;
    if (clip.empty() && SilenceFadesOut())
    {
        // The fade does nothing once the name is empty, so it has to start before the empty clip
        // is recorded.
        FadeOutCurrentTrack();
        currentTrackName = clip;
        return;
    }
    if (SilenceFadesOut())
    {
        // A fade-out still waiting would stop the playlist at its end and cut off the track
        // started below.
        StopRoutine(fadeOutTask);
        fadeOutTask = {};
    }
    if (PlaylistController* controller = PlaylistController::InstanceByName(ControllerName()))
    {
        controller->FadeToVolume(1.0f, FADE_IN_DURATION);
        controller->TriggerPlaylistClip(clip);
    }
    currentTrackName = clip;
}

void MapPlaylistDirector::FadeOutCurrentTrack()
{
    if (fadeOutTask.IsRunning())
        return;
    engine::RoutineHandle started = StartRoutine(FadeOut());
    // With no track to fade the routine ends at once, and storing its finished handle would undo
    // the reset it has just made.
    if (started.IsRunning())
        fadeOutTask = started;
}

engine::Routine MapPlaylistDirector::FadeOut()
{
    if (!currentTrackName.empty())
    {
        currentTrackName.clear();
        if (PlaylistController* controller = PlaylistController::InstanceByName(ControllerName()))
            controller->FadeToVolume(0.0f, FADE_OUT_DURATION);
        co_await engine::WaitForSeconds(FADE_OUT_DURATION);
        // Looked up again because the controller may have gone during the wait.
        if (PlaylistController* controller = PlaylistController::InstanceByName(ControllerName()))
            controller->StopPlaylist();
    }
    fadeOutTask = {};
}

// A set listing the selected Holm wins even when its track is empty, which means silence. Only an
// unlisted Holm gets the fallback, the first track with a name: with sets A = "" and B = "X", Holm
// A yields "" and an unlisted Holm yields "X".
std::string MapMusic::WantedTrack(HolmID selected) const
{
    std::string clip;
    for (const MapMusicSet& set : musicSets)
        if (!set.musicTrackName.empty())
        {
            clip = set.musicTrackName;
            break;
        }
    for (const MapMusicSet& set : musicSets)
        if (Lists(set, selected))
            return set.musicTrackName;
    return clip;
}

std::string MapAmbience::WantedTrack(HolmID selected) const
{
    for (const MapAmbienceSet& set : ambienceSets)
        if (Lists(set, selected))
            return set.ambienceTrackName;
    // Unlike the music there is no fallback, so an unlisted Holm has no ambience.
    return {};
}

}  // namespace holms
