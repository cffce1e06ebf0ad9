#include "camera/settings/CameraSettingsTypes.h"

#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraIntroData.h"
#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/clock/AltTimeManager.h"

namespace holms
{
void RegisterCameraSettingsTypes()
{
    REGISTER_DATA_ASSET(CameraControllerSettings);
    REGISTER_DATA_ASSET(CameraIntroData);
    REGISTER_DATA_ASSET(GlobalCameraControllerSettings);
    // Glitch time reads its game-wide blend settings from this asset, which it cannot name.
    AltTimeManager::globalGlitchSettings = &GlobalCameraControllerSettings::GlobalGlitchSettings;
}

}  // namespace holms
