#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine
{
class SoundGroupVariation;

/// A sound group of the sound bank: its scene object is named after the group and holds the group's
/// voices (`SoundGroupVariation`) as children. It registers with the sound bank while it is awake, so
/// the sound content's groups are known by name once they exist.
class SoundGroup : public Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    /// The voices, in child order.
    std::vector<SoundGroupVariation*> GetVariations() const;
};

}  // namespace engine
