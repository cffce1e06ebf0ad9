/*
 * Hands the playlists and the optional event to the sound bank. The same emptiness test guards
 * defining the event and firing it.
 */
#include "engine/audio/SoundBankPlaylists.h"

#include "engine/audio/SoundBank.h"

namespace engine
{
void SoundBankPlaylists::Awake()
{
    for (const Playlist& playlist : playlists)
        SoundBank::CreatePlaylist(playlist);
    if (!customEventOnCreated.empty())
        SoundBank::CreateCustomEvent(customEventOnCreated);
}

void SoundBankPlaylists::Start()
{
    if (!customEventOnCreated.empty())
        SoundBank::FireCustomEvent(customEventOnCreated, GetTransform());
}

}  // namespace engine
