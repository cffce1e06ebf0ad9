#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The overworld map's input and selection controller. What is here so far is its announcement that a
/// map visit began, heard by the game state; the controller itself completes it.
class GameLevelsInputController : public engine::Behaviour
{
public:
    /// The controller has started: the player is on the map.
    static inline engine::Event<> OnEnteredWorldMap;
};

}  // namespace holms
