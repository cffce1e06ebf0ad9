#pragma once

#include <string>

#include "engine/content/DataAsset.h"

namespace engine
{
/// Sound data of the audio stand-in: only its name, its length in samples and its sample rate, which is
/// all the game reads. Made by a test or loaded as a data asset of the sound content
/// (`{"type": "AudioClip", "fields": {"samples": 88200, "frequency": 44100}}`); refer to it by `Ref`.
class AudioClip : public DataAsset
{
public:
    AudioClip() = default;
    /// A clip of `samples` samples (per channel) at `frequency` samples a second. Negative sizes become
    /// 0, and a rate below 1 becomes 44100.
    AudioClip(std::string clipName, int samples, int frequency = kDefaultFrequency);

    int GetSamples() const { return samples; }
    int GetFrequency() const { return frequency; }
    /// Seconds at pitch 1.
    float GetLength() const { return static_cast<float>(samples) / static_cast<float>(frequency); }

    template <class V>
    void Fields(V& v)
    {
        v("samples", samples);
        v("frequency", frequency);
    }
    /// A stored size below 0 or a rate below 1 is logged and replaced as the constructor does.
    void OnAfterDeserialize();

    static constexpr int kDefaultFrequency = 44100;

private:
    int samples = 0;
    int frequency = kDefaultFrequency;
};

}  // namespace engine
