#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine
{
/// Sound data of the audio stand-in: only its name, its length in samples and its sample rate, which is
/// all the game reads. Owned by whoever made it (a test, the sound-bank content); refer to it by `Ref`.
class AudioClip : public Object
{
public:
    /// A clip of `samples` samples (per channel) at `frequency` samples a second. Negative sizes become
    /// 0, and a rate below 1 becomes 44100.
    AudioClip(std::string clipName, int samples, int frequency = kDefaultFrequency);

    int GetSamples() const { return samples; }
    int GetFrequency() const { return frequency; }
    /// Seconds at pitch 1.
    float GetLength() const { return static_cast<float>(samples) / static_cast<float>(frequency); }

    static constexpr int kDefaultFrequency = 44100;

private:
    int samples = 0;
    int frequency = kDefaultFrequency;
};

}  // namespace engine
