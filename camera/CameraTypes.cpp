#include "camera/CameraTypes.h"

#include "camera/CameraController.h"
#include "camera/CameraControllerSettings.h"
#include "camera/CameraTargetWeight.h"
#include "camera/GlobalCameraControllerSettings.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCameraTypes()
{
    REGISTER_COMPONENT(CameraController);
    REGISTER_COMPONENT(CameraTargetWeight);
    REGISTER_DATA_ASSET(CameraControllerSettings);
    REGISTER_DATA_ASSET(GlobalCameraControllerSettings);
}

}  // namespace holms
