#pragma once

#include <cstdint>

#include "engine/event/Event.h"

namespace holms
{
/// The pad rumbles that menu widgets ask for as the player moves through the menus. A widget raises a
/// request; the rumble manager, which holds the rumble files and mixes them, plays the matching file
/// once. With no manager listening a request does nothing.
class MenuRumble
{
public:
    enum class Kind : int32_t
    {
        /// The highlight moved to another widget.
        Navigate = 0,
        Cancel = 1,
        /// A toggle switched to an option that plays the toggle-on rumble.
        ToggleOn = 2,
        ToggleOff = 3,
    };

    static void Play(Kind kind) { OnRequested.Raise(kind); }

    static inline engine::Event<Kind> OnRequested;
};

}  // namespace holms
