#pragma once

#include <string>

#include "audio/VolumeType.h"
#include "foundation/math/FloatRange.h"

namespace engine
{
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace holms
{
/// Linear volumes on mixer parameters that hold decibels, and the `VolumeType` bit tests.
struct AudioExtensions
{
    /// The decibels a volume write may reach.
    static inline const FloatRange clampDBs{-80.0f, 20.0f};

    /// The parameter as a linear volume; 0 without a mixer or when the parameter is not exposed.
    static float GetVolume(const engine::AudioMixer* mixer, const std::string& parameterName);
    /// Writes the linear volume in decibels clamped to `clampDBs`; nothing without a mixer.
    static void SetVolume(engine::AudioMixer* mixer, const std::string& parameterName, float linear);
    /// The parameter "Volume" of the group's mixer, logged at message level (with the group as context).
    static float GetVolume(const engine::AudioMixerGroup* group);
    static void SetVolume(const engine::AudioMixerGroup* group, float linear);

    static bool IsSet(VolumeType volume, VolumeType mask)
    {
        return (Bits(volume) & Bits(mask)) == Bits(mask);
    }
    static VolumeType Set(VolumeType volume, VolumeType mask)
    {
        return static_cast<VolumeType>(Bits(volume) | Bits(mask));
    }
    static VolumeType Clear(VolumeType volume, VolumeType mask)
    {
        return static_cast<VolumeType>(Bits(volume) & ~Bits(mask));
    }

private:
    static int32_t Bits(VolumeType volume) { return static_cast<int32_t>(volume); }
};

}  // namespace holms
