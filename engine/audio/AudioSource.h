#pragma once

#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioClip;

/// A voice of the audio stand-in. It plays its clip in real time (the engine's real-time clock, whatever
/// the time scale), at its pitch: the play position is worked out from the clock when asked, so a test
/// reads where a sound would be. A negative pitch plays backwards; started from the beginning at a
/// negative pitch, a clip starts from its end. A source that is not looping stops at either end of its
/// clip. Volume, routing (the mixer group it sends to) and 3D placement (its scene object's position) are
/// only kept.
class AudioSource : public Behaviour
{
public:
    AudioClip* GetClip() const { return clip.Get(); }
    /// Stops the source when the clip changes.
    void SetClip(AudioClip* value);

    float GetVolume() const { return volume; }
    void SetVolume(float value);
    float GetPitch() const { return pitch; }
    /// Takes effect from now: the position so far is kept. A pitch that is not a number is ignored.
    void SetPitch(float value);
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    AudioMixerGroup* GetOutputAudioMixerGroup() const { return outputAudioMixerGroup.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    /// Starts the clip from the position last set while stopped (the beginning otherwise); a source
    /// that is already playing restarts from the beginning. Nothing without a clip.
    void Play();
    /// Stops and goes back to the beginning.
    void Stop();
    void Pause();
    void UnPause();

    /// Playing, not paused, and not past either end of a clip that does not loop.
    bool IsPlaying() const;
    bool IsPaused() const { return playing && paused; }

    /// The play position in samples of the clip, 0 without one.
    int GetTimeSamples() const;
    /// Clamped into the clip; nothing without a clip.
    void SetTimeSamples(int samples);
    /// The play position in seconds.
    float GetTime() const;
    void SetTime(float seconds);

    /// Times `Play` has been called with a clip, for tests.
    int GetPlayCount() const { return playCount; }

    /// The stored settings of a voice in the sound content, with the mixer group it sends to.
    template <class V>
    void Fields(V& v)
    {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("outputAudioMixerGroup", outputAudioMixerGroup);
    }

private:
    double PositionNow() const;
    void Anchor(double position);

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    int playCount = 0;
    /// Position in samples at `anchorTime` (real seconds).
    double anchorPosition = 0.0;
    double anchorTime = 0.0;

public:
    /// How far the source is placed in 3D: 0 fully 2D, 1 fully 3D. Only kept.
    float spatialBlend = 0.0f;

    /// One clip played over whatever the source plays, without changing its own clip.
    struct OneShot
    {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        /// Real seconds since start-up when it started.
        double startTime = 0.0;
    };
    /// Plays `oneShot` once from its beginning at `volumeScale` (times the source's volume). Nothing
    /// without a clip.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    /// Some one-shot of this source has not reached the end of its clip (in real time, at pitch 1).
    bool IsPlayingOneShot() const;
    /// Every one-shot started on this source, for tests.
    const std::vector<OneShot>& GetOneShots() const { return oneShots; }

private:
    std::vector<OneShot> oneShots;
};

}  // namespace engine
