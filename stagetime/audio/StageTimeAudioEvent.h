#pragma once

#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// The two voices of a sound that belongs to a moment of stage time: a forward group played while the
/// clock moves forwards and a backward group played while it moves back, both in 3D at a tracking
/// transform, each started at the sample that matches how far the clock already is inside the sound.
/// The voices belong to the sound bank, which recycles them; the component only refers to them.
class StageTimeAudioEvent : public engine::Behaviour
{
public:
    void Start() override;
    void OnDisable() override;

    /// Seconds of the forward sound at its pitch: the clip length of the first audio source under the
    /// forward group's object over the absolute pitch; 0 without such a group, source or clip, or at
    /// pitch 0.
    float clipDuration() const;

    /// Starts (or re-positions the playing) forward voice `offset` seconds into the forward sound.
    void PlayForwards(float offset);
    /// Starts (or re-positions) the backward voice at the moment `offset` seconds into the forward sound.
    void PlayBackwards(float offset);
    /// Stop the voice at once and forget it.
    void StopForwards();
    void StopBackwards();
    /// Set the voice's playback position in samples, when it has a voice with a source.
    void SetForwardsSamplePosition(int samplePosition);
    void SetBackwardsSamplePosition(int samplePosition);
    /// Both voices play at `volume` times the volume they were started with.
    void SetVolume(float volume);
    bool IsPlaying() const;

    template <class V>
    void Fields(V& v)
    {
        v("forwardsSoundGroup", forwardsSoundGroup);
        v("backwardsSoundGroup", backwardsSoundGroup);
        v("trackingTransform", trackingTransform);
    }

    std::string forwardsSoundGroup;
    std::string backwardsSoundGroup;
    std::optional<engine::PlaySoundResult> forwardsResult;
    std::optional<engine::PlaySoundResult> backwardsResult;
    /// Where both voices play; its own transform when empty at start.
    engine::Ref<engine::Transform> trackingTransform;

private:
    enum class Voice
    {
        Forwards,
        Backwards,
    };
    void Play(Voice voice, float offset);
    void SetSamplePosition(const std::optional<engine::PlaySoundResult>& result, int samplePosition);
};

}  // namespace holms
