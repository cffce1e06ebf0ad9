#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;

/// The animation-clip stand-in: an asset that can be asked to pose a scene object at a time. It holds
/// no curves; every pose it is asked for is recorded, in order, for tests and tools to read.
class AnimationClip final : public Object
{
public:
    struct Sample
    {
        Ref<GameObject> target;
        /// Seconds from the clip's start.
        float time = 0.0f;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName) : Object(std::move(clipName)) {}

    /// Poses `target` (and its children) from the clip at `time` seconds.
    void SampleAnimation(GameObject* target, float time);

    const std::vector<Sample>& GetSamples() const { return samples; }

private:
    std::vector<Sample> samples;
};

}  // namespace engine
