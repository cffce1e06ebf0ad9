#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Takes the constellation's world pose when it starts.
class HolmConstellationMirror : public engine::Behaviour
{
public:
    void Start() override;
};

}  // namespace holms
