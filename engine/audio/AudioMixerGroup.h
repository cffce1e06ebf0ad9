#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine
{
class AudioMixer;

/// A group (bus) of an audio mixer. Owned by its mixer, which outlives it.
class AudioMixerGroup : public Object
{
public:
    AudioMixerGroup(std::string groupName, AudioMixer* owner)
        : Object(std::move(groupName)), audioMixer(owner)
    {
    }

    AudioMixer* GetAudioMixer() const { return audioMixer; }

private:
    AudioMixer* audioMixer = nullptr;
};

}  // namespace engine
