#pragma once

#include "audio/music/HolmMusicAndAmbience.h"

namespace holms
{
/// A Holm director that switches to snapshot music when told (`OutroStartSnapshotMusic`), after the end
/// beacon has faded the level out: the music comes back over `snapshotFadeInDuration`, whatever the act.
class HolmWithSnapshotMusicAndAmbience : public HolmMusicAndAmbience
{
public:
    HolmWithSnapshotMusicAndAmbience() { levelEndBeaconFadeDuration = 3.0f; }

    void Awake() override;
    void OnDestroy() override;
    const HolmMusicSet* GetWantedMusicSet() override;

    void OnStartSnapshotMusic();

    template <class V>
    void Fields(V& v)
    {
        HolmMusicAndAmbience::Fields(v);
        v("snapshotMusic", snapshotMusic);
        v("snapshotFadeInDuration", snapshotFadeInDuration);
    }

    HolmMusicSet snapshotMusic;
    /// Seconds.
    float snapshotFadeInDuration = 2.0f;
    bool isInSnapshot = false;
};

}  // namespace holms
