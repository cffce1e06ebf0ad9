#pragma once

namespace holms
{
/// A camera-settings asset as stage time names it. A focus takeover carries one to the camera without
/// reading it; the camera's settings asset implements it, so a stored reference still resolves to that
/// asset and refuses any other.
class ICameraSettingsAsset
{
public:
    virtual ~ICameraSettingsAsset() = default;
};

}  // namespace holms
