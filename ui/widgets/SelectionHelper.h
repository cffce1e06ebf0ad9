#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/event/Event.h"

namespace holms
{
class ISelectableAccessor;

/// The selection vocabulary the menu widgets share.
class SelectionHelper
{
public:
    /// The same values as the controls' visual states.
    enum class UISelectionState : int32_t
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Disabled = 3,
    };

    /// The widget whose visual state changed, and its new state.
    using SelectionChangedEvent = engine::Event<ISelectableAccessor*, UISelectionState>;
};
ENUM_NAMES(SelectionHelper::UISelectionState, Normal, Highlighted, Pressed, Disabled)

}  // namespace holms
