/*
 * Starts, positions and stops the forward and backward voices of one sound through the sound bank.
 * Both play methods go through Play, which reuses that direction's voice while it is still playing
 * or asks the bank for a new one, then turns the offset in seconds into a sample position. The
 * stop, volume and query methods reach a voice through VoiceOf, so a direction without one is
 * skipped. Starting one direction does not stop the other; that is left to the caller.
 */
#include "stagetime/audio/StageTimeAudioEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
namespace
{
// Null both when nothing was started and when the result has no variation, so callers need a
// single check.
engine::SoundGroupVariation* VoiceOf(const std::optional<engine::PlaySoundResult>& result)
{
    return result ? result->ActingVariation.Get() : nullptr;
}

void Stop(std::optional<engine::PlaySoundResult>& result)
{
    if (engine::SoundGroupVariation* voice = VoiceOf(result))
        voice->Stop();
    // The bank recycles voices, so a kept result could later reach one that is playing another
    // sound.
    result.reset();
}

/// The sample nearest to `position` seconds of the clip (a half to the even neighbour), inside the clip.
int SampleAt(float position, const engine::AudioClip& clip)
{
    const int samples = clip.GetSamples();
    const float length = clip.GetLength();
    if (samples <= 0 || length <= 0.0f)
        return 0;
    const float ratio = position / length;
    // An offset that is not a number (a scrub speed of 0) starts the sound at its beginning.
    const float fraction =
        std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 1.0f) : (ratio > 0.0f ? 1.0f : 0.0f);
    // The product is taken in double because a float holds every whole number only up to 16777216,
    // which a long clip's sample count can pass. Half of 44101 samples is 22050.5, which rounds to
    // 22050.
    const int nearest = static_cast<int>(std::nearbyint(static_cast<double>(fraction) * samples));
    // A fraction of 1 gives the sample count itself, one past the last sample: 48000 is cut to
    // 47999.
    return std::clamp(nearest, 0, std::max(0, samples - 1));
}
}  // namespace

void StageTimeAudioEvent::Start()
{
    if (!trackingTransform)
        trackingTransform.Reset(GetTransform());
}

void StageTimeAudioEvent::OnDisable()
{
    // The voices belong to the bank, so while the application closes they are left to it.
    if (engine::SoundBank::AppIsShuttingDown())
        return;
    StopForwards();
    StopBackwards();
}

float StageTimeAudioEvent::clipDuration() const
{
    const engine::SoundGroup* group = engine::SoundBank::GrabGroup(forwardsSoundGroup);
    if (!group)
        return 0.0f;
    // Reads the source under the group's own object rather than a started voice, so the length is
    // known before anything has played.
    const auto* source = group->GetComponentInChildren<engine::AudioSource>();
    const engine::AudioClip* clip = source ? source->GetClip() : nullptr;
    if (!clip || source->GetPitch() == 0.0f)
        return 0.0f;
    // A negative pitch plays the clip in reverse but takes as long, hence the absolute value: a 6
    // second clip at pitch -2 lasts 3 seconds.
    return clip->GetLength() / std::fabs(source->GetPitch());
}

void StageTimeAudioEvent::PlayForwards(float offset)
{
    Play(Voice::Forwards, offset);
}

void StageTimeAudioEvent::PlayBackwards(float offset)
{
    Play(Voice::Backwards, offset);
}

void StageTimeAudioEvent::StopForwards()
{
    Stop(forwardsResult);
}

void StageTimeAudioEvent::StopBackwards()
{
    Stop(backwardsResult);
}

void StageTimeAudioEvent::SetForwardsSamplePosition(int samplePosition)
{
    SetSamplePosition(forwardsResult, samplePosition);
}

void StageTimeAudioEvent::SetBackwardsSamplePosition(int samplePosition)
{
    SetSamplePosition(backwardsResult, samplePosition);
}

void StageTimeAudioEvent::SetVolume(float volume)
{
    if (engine::SoundGroupVariation* voice = VoiceOf(backwardsResult))
        voice->AdjustVolume(volume);
    if (engine::SoundGroupVariation* voice = VoiceOf(forwardsResult))
        voice->AdjustVolume(volume);
}

bool StageTimeAudioEvent::IsPlaying() const
{
    const engine::SoundGroupVariation* backwards = VoiceOf(backwardsResult);
    const engine::SoundGroupVariation* forwards = VoiceOf(forwardsResult);
    // A result stays set after its sound has run out, so holding a voice is not enough; the voice
    // itself is asked.
    return (backwards && backwards->IsPlaying()) || (forwards && forwards->IsPlaying());
}

void StageTimeAudioEvent::Play(Voice which, float offset)
{
    const bool forwards = which == Voice::Forwards;
    const std::string& group = forwards ? forwardsSoundGroup : backwardsSoundGroup;
    std::optional<engine::PlaySoundResult>& result = forwards ? forwardsResult : backwardsResult;
    // A disabled component or an unknown group starts nothing, and a voice already held is left as
    // it was.
    if (!IsActiveAndEnabled() || !engine::SoundBank::SoundGroupExists(group))
        return;

    engine::SoundGroupVariation* voice = VoiceOf(result);
    // Only a voice that is still playing is re-positioned. One that has finished may have been
    // recycled, so a new one is requested and its result replaces the old.
    if (!voice || !voice->IsPlaying())
    {
        result = engine::SoundBank::PlaySound3DAtTransform(group, trackingTransform.Get());
        voice = VoiceOf(result);
        if (!voice)
            return;
    }
    engine::AudioSource* source = voice->VarAudio();
    const engine::AudioClip* clip = source ? source->GetClip() : nullptr;
    if (!clip)
        return;

    // A voice whose clip runs the other way round plays from the mirrored point. A voice at a negative
    // pitch is re-positioned a frame late: the source takes the position only once it is playing.
    const float pitch = voice->GetOriginalPitch();
    // The offset is measured in the forward sound, so the start point depends on which way the
    // clip runs. Take a 4 second clip and PlayBackwards(1): at pitch 1 the clip is a reversed
    // recording and starts at 4 - 1 = 3, leaving 1 second to play; at pitch -1 it starts at 1 and
    // runs down to 0.
    const bool mirrored = forwards ? pitch < 0.0f : pitch > 0.0f;
    const bool deferred = forwards ? pitch < 0.0f : pitch <= 0.0f;
    const float position = mirrored ? clip->GetLength() - offset : offset;
    const int sample = SampleAt(position, *clip);
    if (!deferred)
    {
        source->SetTimeSamples(sample);
        return;
    }
    // The callback runs a frame later, when the component may be gone, so it holds a checked
    // reference instead of a bare `this`. It goes through the setters, which look the voice up
    // again, so a voice stopped in the meantime is not touched.
    const engine::Ref<StageTimeAudioEvent> self(this);
    TaskRunner::CallbackInXFrames(
        this,
        [self, forwards, sample]
        {
            if (StageTimeAudioEvent* event = self.Get())
            {
                if (forwards)
                    event->SetForwardsSamplePosition(sample);
                else
                    event->SetBackwardsSamplePosition(sample);
            }
        },
        1);
}

void StageTimeAudioEvent::SetSamplePosition(const std::optional<engine::PlaySoundResult>& result,
                                            int samplePosition)
{
    engine::SoundGroupVariation* voice = VoiceOf(result);
    if (engine::AudioSource* source = voice ? voice->VarAudio() : nullptr)
        source->SetTimeSamples(samplePosition);
}

}  // namespace holms
