#pragma once

#include <string>
#include <vector>

#include "engine/audio/Playlist.h"
#include "engine/core/Behaviour.h"

namespace engine
{
/// Playlists as sound content: when it wakes, each of its playlists is added to the sound bank (one of
/// the same name is replaced). The bank keeps them after the component is gone, until `Engine::Reset`,
/// as the sound package keeps the playlists it has loaded.
///
/// Like the sound package's group creator, it can announce that its scene's sound content exists: it
/// defines the custom event `customEventOnCreated` when it wakes and fires it, from its own transform,
/// when it starts, after every object of its scene (the sound groups, and the receivers that register
/// when they wake) has woken.
class SoundBankPlaylists : public Behaviour
{
public:
    void Awake() override;
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("playlists", playlists);
        v("customEventOnCreated", customEventOnCreated);
    }

    std::vector<Playlist> playlists;
    /// None when empty.
    std::string customEventOnCreated;
};

}  // namespace engine
