#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class AudioSource;
class Transform;

/// One voice of a sound group: a child object of the group with an audio source. The sound bank starts
/// it; it then plays until its clip ends or it is stopped, and the bank may hand it out again. Its
/// per-frame step runs the start delay, follows the transform it was played for (when asked to) and
/// runs a fade-out in real time.
class SoundGroupVariation : public Behaviour
{
public:
    void Update() override;
    /// A voice torn down while it plays has ended.
    void OnDestroy() override;

    /// The voice's audio source (on the same object); null when it has none.
    AudioSource* VarAudio() const;
    GameObject* GameObj() const { return GetGameObject(); }

    /// Started and not yet ended: waiting out its delay, or its source is playing.
    bool IsPlaying() const;
    /// Stops at once.
    void Stop();
    void Pause();
    void Unpause();
    /// Fades the voice out over real seconds, then stops it; 0 or less stops it at once.
    void FadeOut(float seconds);
    /// The voice's volume becomes `fraction` times the volume it was started with. Only while playing.
    void AdjustVolume(float fraction);
    /// Jumps to a time of the clip, in seconds. Only while playing.
    void JumpToTime(float seconds);

    /// The volume the voice was last started with.
    float GetPlayVolume() const { return playVolume; }
    /// The fraction of the start volume it now plays at.
    float GetVolumeFraction() const { return volumeFraction; }
    /// The pitch the voice is configured with (its source's pitch when it is started without a pitch).
    float GetOriginalPitch() const { return originalPitch; }
    /// Also the pitch it plays at from its next start.
    void SetOriginalPitch(float pitch) { originalPitch = pitch; }

    /// The transform it was played for (none for 2D and point sounds), and whether it follows it.
    Transform* GetPlayedFor() const { return playedFor.Get(); }
    bool IsFollowing() const { return following; }
    bool Is3D() const { return is3D; }
    /// Seconds of delay it was started with.
    float GetDelay() const { return delay; }

    /// Settings of a start; the sound bank fills them.
    struct Start
    {
        float volume = 1.0f;
        /// The configured pitch when none.
        const float* pitch = nullptr;
        float delay = 0.0f;
        bool is3D = false;
        Vector3 position = {0.0f, 0.0f, 0.0f};
        Transform* playedFor = nullptr;
        bool follow = false;
    };
    /// Starts (or restarts) the voice; the sound bank's play calls use it.
    void Begin(const Start& start);
    /// Applies the bank's mute to the source's volume.
    void ApplyVolume();

    template <class V>
    void Fields(V& v)
    {
        v("volume", volume);
        v("originalPitch", originalPitch);
    }

    /// The variation's own volume, multiplied into every start.
    float volume = 1.0f;

private:
    void StartSource();
    /// No longer started; recorded in the voice log.
    void End();

    Ref<Transform> playedFor;
    float originalPitch = 1.0f;
    float playVolume = 1.0f;
    float volumeFraction = 1.0f;
    float delay = 0.0f;
    /// Real times at which the delay ends and the fade began.
    double delayEnds = 0.0;
    bool delaying = false;
    float fadeDuration = 0.0f;
    double fadeBegan = 0.0;
    float fadeFrom = 1.0f;
    bool started = false;
    bool fading = false;
    bool following = false;
    bool is3D = false;
};

}  // namespace engine
