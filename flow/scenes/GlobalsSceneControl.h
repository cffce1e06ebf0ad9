#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Lives in the "Globals" scene and tells the catalogue, when it wakes, that the scene is open.
class GlobalsSceneControl : public engine::Behaviour
{
public:
    void Awake() override;
};

}  // namespace holms
