#pragma once

#include "engine/content/EnumNames.h"

namespace holms
{
/// The iOS haptic feedback kinds a rumble can ask for. This build plays no haptics; the kinds are
/// carried in content so that it keeps them.
class HapticControl
{
public:
    enum class FeedbackType
    {
        Impact_Light = 0,
        Impact_Medium = 1,
        Impact_Heavy = 2,
        Notification_Error = 3,
        Notification_Warning = 4,
        Notification_Success = 5,
        Selection_Changed = 6,
    };
};

ENUM_NAMES(HapticControl::FeedbackType, Impact_Light, Impact_Medium, Impact_Heavy, Notification_Error,
           Notification_Warning, Notification_Success, Selection_Changed)

}  // namespace holms
