#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/content/Asset.h"
#include "engine/core/Object.h"

namespace engine
{
class AudioMixer;

/// A stored state of an audio mixer: values of some of its exposed parameters. Owned by its mixer, which
/// outlives it. Content names it as a part of its mixer: "<mixer's path>#<snapshot name>".
class AudioMixerSnapshot : public Object, public AssetPart
{
public:
    AudioMixerSnapshot(std::string snapshotName, AudioMixer* owner)
        : Object(std::move(snapshotName)), audioMixer(owner)
    {
    }

    AudioMixer* GetAudioMixer() const { return audioMixer; }
    const Asset* GetOwnerAsset() const override;
    /// Blends the mixer to this snapshot alone over `timeToReach` seconds.
    void TransitionTo(float timeToReach);

    /// The parameter values this snapshot holds; parameters it does not name keep the mixer's default.
    std::map<std::string, float> values;

private:
    AudioMixer* audioMixer = nullptr;
};

}  // namespace engine
