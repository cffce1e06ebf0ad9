/*
 * Keeps a clip's sample count at 0 or more and its rate at 1 or more, both when built in code and
 * after loading, so that working out its length does not divide by zero.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/log/LogFormat.h"

namespace engine
{
// Bad sizes are replaced silently here; only loading logs them.
AudioClip::AudioClip(std::string clipName, int samples, int frequency)
    : samples(samples > 0 ? samples : 0), frequency(frequency > 0 ? frequency : kDefaultFrequency)
{
    SetName(std::move(clipName));
}

void AudioClip::OnAfterDeserialize()
{
    if (samples < 0)
    {
        LogError(Format("Audio clip {0}: {1} samples is no length; it is taken as empty", GetName(), samples),
                 this);
        samples = 0;
    }
    if (frequency < 1)
    {
        LogError(Format("Audio clip {0}: a rate of {1} samples a second is taken as {2}", GetName(),
                        frequency, kDefaultFrequency),
                 this);
        frequency = kDefaultFrequency;
    }
}

}  // namespace engine
