#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// A position that counts as a light for every light-phobic control that lists it.
class LightPhobicInvisibleLight : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
