#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine
{
AudioClip::AudioClip(std::string clipName, int samples, int frequency)
    : Object(std::move(clipName)),
      samples(samples > 0 ? samples : 0),
      frequency(frequency > 0 ? frequency : kDefaultFrequency)
{
}

}  // namespace engine
