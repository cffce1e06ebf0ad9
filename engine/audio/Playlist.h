#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioClip;

/// Where a newly triggered track of a playlist starts.
enum class SongFadeInPosition
{
    NewClipFromBeginning = 0,
    /// Where that track last stopped (its beginning the first time).
    NewClipFromLastKnownPosition = 1,
    /// At the position of the track that was playing.
    SynchronizeClips = 2,
};
ENUM_NAMES(SongFadeInPosition, NewClipFromBeginning, NewClipFromLastKnownPosition, SynchronizeClips)

/// How a playlist's crossfade time is chosen.
enum class CrossfadeTimeMode
{
    UseMasterSetting = 0,
    UseOwnTime = 1,
};
ENUM_NAMES(CrossfadeTimeMode, UseMasterSetting, UseOwnTime)

/// One track of a playlist.
struct MusicSetting
{
    template <class V>
    void Fields(V& v)
    {
        v("songName", songName);
        v("clip", clip);
    }

    std::string songName;
    Ref<AudioClip> clip;
};

/// A named list of tracks that a playlist controller plays.
struct Playlist
{
    template <class V>
    void Fields(V& v)
    {
        v("playlistName", playlistName);
        v("MusicSettings", MusicSettings);
        v("songTransitionType", songTransitionType);
        v("crossfadeMode", crossfadeMode);
        v("crossFadeTime", crossFadeTime);
    }

    std::string playlistName;
    std::vector<MusicSetting> MusicSettings;
    SongFadeInPosition songTransitionType = SongFadeInPosition::NewClipFromBeginning;
    CrossfadeTimeMode crossfadeMode = CrossfadeTimeMode::UseMasterSetting;
    /// Seconds, when `crossfadeMode` is `UseOwnTime`.
    float crossFadeTime = 1.0f;

    /// The track of that name, or null.
    const MusicSetting* FindSong(const std::string& name) const
    {
        for (const MusicSetting& song : MusicSettings)
        {
            if (song.songName == name)
                return &song;
        }
        return nullptr;
    }
};

}  // namespace engine
