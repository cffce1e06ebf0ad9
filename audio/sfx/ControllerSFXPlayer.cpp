#include "audio/sfx/ControllerSFXPlayer.h"

namespace holms
{
void ControllerSFXPlayer::PlayControllerSound(const std::string& /*soundName*/)
{
    // No platform of this build has a controller speaker (`IsSupportedOnPlatform`).
}

}  // namespace holms
