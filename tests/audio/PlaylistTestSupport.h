#pragma once

// Playlists of the sound bank made in code, each track with a clip of its own (a minute at 1 kHz)
// that `clips` keeps alive.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundBank.h"

namespace audiotest
{
inline void MakePlaylist(std::vector<std::unique_ptr<engine::AudioClip>>& clips, const std::string& name,
                         const std::vector<std::string>& tracks)
{
    engine::Playlist playlist;
    playlist.playlistName = name;
    for (const std::string& track : tracks)
    {
        clips.push_back(std::make_unique<engine::AudioClip>(track, 60000, 1000));
        playlist.MusicSettings.push_back({track, engine::Ref<engine::AudioClip>(clips.back().get())});
    }
    engine::SoundBank::CreatePlaylist(playlist);
}

}  // namespace audiotest
