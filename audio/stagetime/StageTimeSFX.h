#pragma once

#include "audio/sfx/SFXGroupTrigger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/time/TimeType.h"

namespace engine
{
class AudioSource;
}

namespace holms
{
/// Fires a sound-effect trigger (and, optionally, an audio source) whenever its clock crosses
/// `creationTime` in either direction. After firing, the clock must get farther than `timeBuffer` from
/// the time before it can fire again, so jitter around the moment does not fire it twice.
class StageTimeSFX : public engine::Behaviour, public IPlayModeBehaviour
{
public:
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    void PlayMode_Update() override;

    /// The step for a clock time.
    void UpdateStageTime(float stageTime);
    /// Fires now, at this object's transform.
    void Play();

    template <class V>
    void Fields(V& v)
    {
        v("audio", audio);
        v("sfx", sfx);
        v("timeType", timeType);
        v("creationTime", creationTime);
        v("timeBuffer", timeBuffer);
    }

    engine::Ref<engine::AudioSource> audio;
    SFXGroupTrigger sfx;
    TimeType timeType = TimeType::StageTime;
    /// Clock seconds.
    float creationTime = 0.0f;
    /// Seconds of dead band after firing.
    float timeBuffer = 0.1f;
    float lastTime = 0.0f;
    bool didJustPlay = false;
};

}  // namespace holms
