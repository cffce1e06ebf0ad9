#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Application.h"

namespace engine
{
/// The platform names scene data uses for lists of platforms.
ENUM_NAMES(RuntimePlatform, Android, IPhonePlayer, OSXPlayer, WindowsPlayer, LinuxPlayer, PS4, XboxOne,
           Switch, OSXEditor, WindowsEditor, LinuxEditor)
}  // namespace engine
