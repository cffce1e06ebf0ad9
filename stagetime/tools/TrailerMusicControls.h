#pragma once

#include <vector>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Keeps a trailer's soundtrack in step with the trailer clock: pauses when the operator takes over
/// the time axis (when asked to) and, when auto-play resumes, jumps every track to the clock's time
/// within its clip and plays it.
class TrailerMusicControls : public engine::Behaviour
{
public:
    /// Listens to the trailer input and switches to its mixer snapshot at once.
    void Start() override;
    void OnDestroy() override;

    void PauseAudio(float time);
    void SyncAudioToTime(float time);

    template <class V>
    void Fields(V& v)
    {
        v("tracks", tracks);
        v("loadWithSnapshot", loadWithSnapshot);
        v("pauseOnInputStart", pauseOnInputStart);
        v("debugTrackTimes", debugTrackTimes);
    }

    std::vector<engine::Ref<engine::AudioSource>> tracks;
    engine::Ref<engine::AudioMixerSnapshot> loadWithSnapshot;
    bool pauseOnInputStart = false;
    bool debugTrackTimes = false;
};

}  // namespace holms
