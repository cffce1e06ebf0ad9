#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class ElementalContainer;

/// Animation events of a cut-scene that grows a glob in a slot and then sends it into the level's
/// lantern.
class TransferLightToLanternFromAnimation : public engine::Behaviour
{
public:
    /// A new glob in the slot, shown excited on an open flower.
    void SpawnLight();
    /// With a level lantern that is unlit, the slot's glob flies into it.
    void LightLantern();

    template <class V>
    void Fields(V& v)
    {
        v("spawnLightHere", spawnLightHere);
    }

    engine::Ref<ElementalContainer> spawnLightHere;
};

}  // namespace holms
