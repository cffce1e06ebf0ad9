#pragma once

#include <string>

namespace holms
{
/// Sounds played on a controller's own speaker, where a platform has one; none of this build's do.
class ControllerSFXPlayer
{
public:
    /// Nothing where the platform is not supported.
    static void PlayControllerSound(const std::string& soundName);

    static constexpr bool IsSupportedOnPlatform = false;
};

}  // namespace holms
