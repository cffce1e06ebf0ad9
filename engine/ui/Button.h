#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{
/// A pressable UI control. A submit on it while selected, or a pointer click released over it, raises
/// `onClick` (`Press`).
class Button : public Selectable
{
public:
    /// Raises `onClick` when the button is active, enabled and interactable; false when it refused.
    bool Press();

    Event<> onClick;
};

}  // namespace engine
