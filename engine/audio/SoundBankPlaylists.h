#pragma once

#include <vector>

#include "engine/audio/Playlist.h"
#include "engine/core/Behaviour.h"

namespace engine
{
/// Playlists as sound content: when it wakes, each of its playlists is added to the sound bank (one of
/// the same name is replaced). The bank keeps them after the component is gone, until `Engine::Reset`,
/// as the sound package keeps the playlists it has loaded.
class SoundBankPlaylists : public Behaviour
{
public:
    void Awake() override;

    template <class V>
    void Fields(V& v)
    {
        v("playlists", playlists);
    }

    std::vector<Playlist> playlists;
};

}  // namespace engine
