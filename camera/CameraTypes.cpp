/*
 * Registers the one component of the camera root, then hands over to one function per sub-folder,
 * so start-up code needs a single call. A new sub-folder takes part once its own function is
 * called from here.
 */
#include "camera/CameraTypes.h"

#include "camera/CameraMain.h"
#include "camera/aspect/CameraAspectTypes.h"
#include "camera/director/CameraDirectorTypes.h"
#include "camera/followers/CameraFollowersTypes.h"
#include "camera/rig/CameraRigTypes.h"
#include "camera/settings/CameraSettingsTypes.h"
#include "camera/shots/CameraShotsTypes.h"
#include "camera/tools/CameraToolsTypes.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCameraTypes()
{
    REGISTER_COMPONENT(CameraMain);
    RegisterCameraAspectTypes();
    RegisterCameraDirectorTypes();
    RegisterCameraFollowersTypes();
    RegisterCameraRigTypes();
    RegisterCameraSettingsTypes();
    RegisterCameraShotsTypes();
    RegisterCameraToolsTypes();
}

}  // namespace holms
