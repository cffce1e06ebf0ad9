#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// Where a looping creature is in its rest-and-wake cycle.
enum class LoopingAnimState : int32_t
{
    Deactivated = 0,
    Activating = 1,
    Activated = 2,
    Deactivating = 3,
};

ENUM_NAMES(LoopingAnimState, Deactivated, Activating, Activated, Deactivating)

}  // namespace holms
