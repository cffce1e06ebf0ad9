#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The camera director's priority layers. `MAX` and `Timeline` share the value 9: the timeline's base
/// shot sits outside the table of layer weights.
enum class CameraPriorityLayer : int32_t
{
    Default = 0,
    Focus = 1,
    Holm = 2,
    AltTime = 3,
    Cinematic = 4,
    Transitions = 5,
    Pause = 6,
    FocusOverrideLayer = 7,
    AltFocus = 8,
    MAX = 9,
    Timeline = 9,
};
ENUM_NAMES(CameraPriorityLayer, Default, Focus, Holm, AltTime, Cinematic, Transitions, Pause,
           FocusOverrideLayer, AltFocus, MAX, Timeline)

/// The order in which the layers are blended over the base shot: later entries have the last word, so
/// `Transitions` wins and `Pause` sits under `Cinematic`.
inline constexpr std::array<CameraPriorityLayer, 9> LowToHigh{
    CameraPriorityLayer::Default, CameraPriorityLayer::Focus,     CameraPriorityLayer::Holm,
    CameraPriorityLayer::AltTime, CameraPriorityLayer::AltFocus,  CameraPriorityLayer::FocusOverrideLayer,
    CameraPriorityLayer::Pause,   CameraPriorityLayer::Cinematic, CameraPriorityLayer::Transitions,
};

/// `LowToHigh` reversed.
inline constexpr std::array<CameraPriorityLayer, 9> HighToLow{
    CameraPriorityLayer::Transitions, CameraPriorityLayer::Cinematic,
    CameraPriorityLayer::Pause,       CameraPriorityLayer::FocusOverrideLayer,
    CameraPriorityLayer::AltFocus,    CameraPriorityLayer::AltTime,
    CameraPriorityLayer::Holm,        CameraPriorityLayer::Focus,
    CameraPriorityLayer::Default,
};

}  // namespace holms
