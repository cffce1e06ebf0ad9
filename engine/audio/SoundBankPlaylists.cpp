#include "engine/audio/SoundBankPlaylists.h"

#include "engine/audio/SoundBank.h"

namespace engine
{
void SoundBankPlaylists::Awake()
{
    for (const Playlist& playlist : playlists)
        SoundBank::CreatePlaylist(playlist);
}

}  // namespace engine
