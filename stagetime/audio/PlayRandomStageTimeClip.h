#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/collections/ShuffledList.h"

namespace engine
{
class AudioClip;
class AudioSource;
}  // namespace engine

namespace holms
{
/// Plays a random clip from a shuffled bag on one of a small pool of audio sources, at most once per
/// `minStageTime` of stage time. When every source is busy it drops the sound or takes over the oldest
/// or the newest playing one.
class PlayRandomStageTimeClip : public engine::Behaviour
{
public:
    enum class OverrideType : int32_t
    {
        DontPlay = 0,
        StopOldest = 1,
        StopNewest = 2,
    };

    /// Builds the bag from `clips`; clips added later are not seen.
    void Start() override;

    /// Plays the next clip of the bag when the stage clock is far enough from the last play; the bag
    /// moves on even when no source is free.
    void PlayAudio();
    /// The first source that is not playing; when all play, by `overrideMethod` (none for `DontPlay`).
    engine::AudioSource* GetBestSource() const;

    template <class V>
    void Fields(V& v)
    {
        v("clips", clips);
        v("audioSources", audioSources);
        v("overrideMethod", overrideMethod);
        v("minStageTime", minStageTime);
    }

    std::vector<engine::Ref<engine::AudioClip>> clips;
    /// In priority order.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    OverrideType overrideMethod = OverrideType::DontPlay;
    std::optional<ShuffledList<engine::Ref<engine::AudioClip>>> queue;
    /// Stage seconds.
    float minStageTime = 0.1f;
    float lastPlayTime = -999.0f;
};
ENUM_NAMES(PlayRandomStageTimeClip::OverrideType, DontPlay, StopOldest, StopNewest)

}  // namespace holms
