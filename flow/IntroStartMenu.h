#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The start menu over the game's intro. What is here so far are its two announcements, heard by the
/// game state; the menu itself completes it.
class IntroStartMenu : public engine::Behaviour
{
public:
    /// The start menu is shown.
    static inline engine::Event<> OnEnableStartMenu;
    /// A game begins from the menu and the intro cinematic goes on.
    static inline engine::Event<> OnStartIntroCinematic;
};

}  // namespace holms
