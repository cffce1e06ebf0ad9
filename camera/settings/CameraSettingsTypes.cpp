#include "camera/settings/CameraSettingsTypes.h"

#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraIntroData.h"
#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCameraSettingsTypes()
{
    REGISTER_DATA_ASSET(CameraControllerSettings);
    REGISTER_DATA_ASSET(CameraIntroData);
    REGISTER_DATA_ASSET(GlobalCameraControllerSettings);
}

}  // namespace holms
