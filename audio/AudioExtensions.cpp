/*
 * Reads and writes mixer parameters held in decibels as linear volumes, converting through
 * AudioUtility. The group overloads use the parameter "Volume" of the group's mixer: writing goes
 * through the mixer overload and its clamp, while reading asks the mixer directly so that each
 * outcome can be logged.
 */
#include "audio/AudioExtensions.h"

#include "audio/AudioUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/log/LogFormat.h"

namespace holms
{
namespace
{
const std::string kGroupVolume = "Volume";
}  // namespace

float AudioExtensions::GetVolume(const engine::AudioMixer* mixer, const std::string& parameterName)
{
    float decibels = 0.0f;
    if (!mixer || !mixer->GetFloat(parameterName, decibels))
        return 0.0f;
    return AudioUtility::DecibelsToLinearVolume(decibels);
}

void AudioExtensions::SetVolume(engine::AudioMixer* mixer, const std::string& parameterName, float linear)
{
    if (!mixer)
        return;
    // The clamp applies after conversion, in decibels: a result of 30 is stored as 20, and one of
    // -100 as -80.
    mixer->SetFloat(parameterName, clampDBs.ClampValue(AudioUtility::LinearToDecibelsVolume(linear)));
}

float AudioExtensions::GetVolume(const engine::AudioMixerGroup* group)
{
    // A null group also gives a null mixer, so past the next test the group is known to exist.
    const engine::AudioMixer* mixer = group ? group->GetAudioMixer() : nullptr;
    if (!mixer)
    {
        engine::LogMessageFormat(group, "Could not find group:{0}", group ? group->GetName() : std::string());
        return 0.0f;
    }
    float decibels = 0.0f;
    if (!mixer->GetFloat(kGroupVolume, decibels))
    {
        engine::LogMessageFormat(group, "{0} no paramater 'Volume'", group->GetName());
        return 0.0f;
    }
    engine::LogMessageFormat(group, "{0}.Volume = {1}", group->GetName(), decibels);
    return AudioUtility::DecibelsToLinearVolume(decibels);
}

void AudioExtensions::SetVolume(const engine::AudioMixerGroup* group, float linear)
{
    if (group)
        SetVolume(group->GetAudioMixer(), kGroupVolume, linear);
}

}  // namespace holms
