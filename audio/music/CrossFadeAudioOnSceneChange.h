#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioClip;
class AudioSource;
}  // namespace engine

namespace holms
{
/// Cross-fades between two audio sources through their mixer groups' "VolumeA" and "VolumeB" when a
/// scene event asks for a new clip: the next source starts the clip and rises as the current one falls,
/// with an equal-power curve from -40 dB to 0 dB.
class CrossFadeAudioOnSceneChange : public engine::Behaviour
{
public:
    void Update() override;

    /// The next source takes the clip and starts; the fade runs from the next frame.
    void CrossFadeIntoAudioClip(engine::AudioClip* clip);

    /// `musicSideB` while `musicSideA` is heard, else `musicSideA`.
    engine::AudioSource* nextSource() const;
    /// "VolumeA" while `musicSideA` is heard, else "VolumeB"; the next source's is the other.
    const char* currentParameter() const;
    const char* nextParameter() const;

    template <class V>
    void Fields(V& v)
    {
        v("musicSideA", musicSideA);
        v("musicSideB", musicSideB);
        v("fadeSpeed", fadeSpeed);
    }

    static constexpr float LOWEST_LEVEL = -40.0f;
    static constexpr float HIGHEST_LEVEL = 0.0f;

    engine::Ref<engine::AudioSource> musicSideA;
    engine::Ref<engine::AudioSource> musicSideB;
    bool isCrossFading = false;
    /// The source now heard; none before the first fade.
    engine::Ref<engine::AudioSource> currentSource;
    /// Fraction of the remaining volume lost per second.
    float fadeSpeed = 1.0f;
    /// The current source's linear level during a fade.
    float currentVolume = 1.0f;
};

}  // namespace holms
