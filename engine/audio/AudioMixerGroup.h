#pragma once

#include <string>
#include <utility>

#include "engine/content/Asset.h"
#include "engine/core/Object.h"

namespace engine
{
class AudioMixer;

/// A group (bus) of an audio mixer. Owned by its mixer, which outlives it. Content names it as a part of
/// its mixer: "<mixer's path>#<group name>".
class AudioMixerGroup : public Object, public AssetPart
{
public:
    AudioMixerGroup(std::string groupName, AudioMixer* owner)
        : Object(std::move(groupName)), audioMixer(owner)
    {
    }

    AudioMixer* GetAudioMixer() const { return audioMixer; }
    const Asset* GetOwnerAsset() const override;

private:
    AudioMixer* audioMixer = nullptr;
};

}  // namespace engine
