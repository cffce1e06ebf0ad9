#pragma once

#include <string>

#include "foundation/collections/EnumList.h"
#include "platform/DeviceUtils.h"
#include "ui/localisation/LocalisedString.h"

namespace holms
{
/// A text that differs by platform: one key per platform, the active platform's key in use.
class PlatformLocalisedString : public EnumList<DeviceUtils::Platforms, LocalisedString>
{
public:
    /// The key stored for the active platform (an empty key when it has none).
    LocalisedString key() const { return Get(DeviceUtils::ActivePlatform()); }
    std::string ToString() const { return key().ToString(); }
    operator std::string() const { return ToString(); }
    bool IsValid() const { return key().IsValid(); }
};

}  // namespace holms
