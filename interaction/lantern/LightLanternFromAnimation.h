#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Lights the level's lantern from a cut-scene animation event.
class LightLanternFromAnimation : public engine::Behaviour
{
public:
    /// With a level lantern that is unlit, lights it; otherwise nothing.
    void LightLantern();

    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
