/*
 * Adds a snapshot state to the Holm director. The start event reopens playback after the level's
 * fade-out, and from then on one fixed set overrides the choice by act and glitch time.
 */
#include "audio/music/HolmWithSnapshotMusicAndAmbience.h"

#include "audio/music/OutroStartSnapshotMusic.h"
#include "engine/audio/PlaylistController.h"

namespace holms
{
void HolmWithSnapshotMusicAndAmbience::Awake()
{
    HolmMusicAndAmbience::Awake();
    OutroStartSnapshotMusic::OnStartSnapshotMusic.Add(
        this, &HolmWithSnapshotMusicAndAmbience::OnStartSnapshotMusic);
}

void HolmWithSnapshotMusicAndAmbience::OnDestroy()
{
    OutroStartSnapshotMusic::OnStartSnapshotMusic.Remove(
        this, &HolmWithSnapshotMusicAndAmbience::OnStartSnapshotMusic);
    HolmMusicAndAmbience::OnDestroy();
}

const HolmMusicAndAmbience::HolmMusicSet* HolmWithSnapshotMusicAndAmbience::GetWantedMusicSet()
{
    return isInSnapshot ? &snapshotMusic : HolmMusicAndAmbience::GetWantedMusicSet();
}

void HolmWithSnapshotMusicAndAmbience::OnStartSnapshotMusic()
{
    // The lookup below returns early while this flag is set, so it must be cleared first.
    hasFadedOutAudio = false;
    isInSnapshot = true;
    // Raised here because Bring fades in only when no set was current; after a level fade-out the
    // old set is still recorded and the controller is at zero.
    if (engine::PlaylistController* music =
            engine::PlaylistController::InstanceByName(MusicPlaylistControllerName()))
        music->FadeToVolume(1.0f, snapshotFadeInDuration);
    FindAndPlayCorrectMusicAndAmbience();
}

}  // namespace holms
