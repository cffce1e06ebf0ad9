#pragma once

#include "input/InputManager.h"

namespace holms
{
/// The input manager of the overworld map. It adds nothing: the map's stage time is driven by the map's
/// selection controller, not by this manager.
class MapInputManager : public InputManager
{
public:
    /// The input manager when it is the map's, else null.
    static MapInputManager* instance() { return dynamic_cast<MapInputManager*>(InputManager::instance()); }

    // The map's frame is the base's own: it adds no steps and drives no clock.
    void PlayMode_Initialise() override { InputManager::PlayMode_Initialise(); }
    void PlayMode_Update() override { InputManager::PlayMode_Update(); }
};

}  // namespace holms
