#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The in-game pause menu. What is here so far are its two announcements, heard by the game state and
/// others; the menu itself (opening, closing, its panels) completes it.
class PauseMenu : public engine::Behaviour
{
public:
    static inline engine::Event<> OnGamePaused;
    static inline engine::Event<> OnGameUnpaused;
};

}  // namespace holms
